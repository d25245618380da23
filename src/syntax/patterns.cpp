/*
 * Moves a cursor past one pattern, checking its shape but building no tree. After any prefixes,
 * skip_pattern_here settles on a wildcard, a range, a bracketed list, or a literal or path with
 * its tail. List elements come back through skip_pattern, and each inner pattern passes through
 * `cursor.nest`.
 */
#include "syntax/patterns.h"

#include "syntax/paths.h"

namespace zilt_derive::syntax {
namespace {

// The longest spellings go first: `..` also begins `..=` and `...`, and would leave their last
// character behind.
bool eat_range_operator(Cursor& cursor) {
    return cursor.eat_punct("..=") || cursor.eat_punct("...") || cursor.eat_punct("..");
}

bool at_literal_or_path(const Cursor& cursor) {
    return cursor.at_punct("-") || cursor.at_literal() || at_path(cursor);
}

Status skip_literal_or_path(Cursor& cursor) {
    cursor.eat_punct("-");
    if (!cursor.at_literal())
        return skip_path(cursor, PathStyle::Expression);
    cursor.bump();
    return {};
}

Status skip_range_end(Cursor& cursor) {
    // The end is optional, so `1..` and a bare `..` both pass.
    return at_literal_or_path(cursor) ? skip_literal_or_path(cursor) : Status();
}

/// What may follow a literal or a path: the rest of a range, a binding, or the fields of a value.
Status skip_pattern_tail(Cursor& cursor) {
    if (eat_range_operator(cursor))
        return skip_range_end(cursor);
    // Only one alternative belongs to the binding: in `n @ 1 | 2` the `| 2` is left to the caller.
    if (cursor.eat_punct("@"))
        return skip_pattern_without_alternatives(cursor);
    if (cursor.at_group(Delimiter::Parenthesis))
        return skip_comma_list(cursor.enter_group(), skip_pattern);
    if (cursor.at_group(Delimiter::Brace))
        cursor.bump();
    else
        eat_macro_arguments(cursor);
    return {};
}

Status skip_pattern_here(Cursor& cursor) {
    // Prefixes are eaten in a loop instead of by recursion, so each must add its own depth.
    while (cursor.eat_punct("&") || cursor.eat_keyword("ref") || cursor.eat_keyword("mut"))
        ZILT_TRY(cursor.deepen(level_depth));
    if (cursor.eat_keyword("_"))
        return {};
    if (eat_range_operator(cursor))
        return skip_range_end(cursor);
    if (cursor.at_group(Delimiter::Parenthesis) || cursor.at_group(Delimiter::Bracket))
        return skip_comma_list(cursor.enter_group(), skip_pattern);
    if (!at_literal_or_path(cursor))
        return cursor.expected("a pattern");
    ZILT_TRY(skip_literal_or_path(cursor));
    return skip_pattern_tail(cursor);
}

} // namespace

Status skip_pattern_without_alternatives(Cursor& cursor) {
    return cursor.nest(skip_pattern_here);
}

Status skip_pattern(Cursor& cursor) {
    cursor.eat_punct("|");
    do {
        ZILT_TRY(skip_pattern_without_alternatives(cursor));
    } while (cursor.eat_punct("|"));
    return {};
}

} // namespace zilt_derive::syntax
