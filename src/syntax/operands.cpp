/*
 * Steps over one operand without building anything. skip_primary chooses a construct by its first
 * tokens, and skip_postfixes then loops over what is attached to it. The expressions inside go
 * back through skip_expression and skip_condition, so operands and operator chains recurse into
 * each other. Groups that are entered get a cursor of their own, which has to reach the end of the
 * group. The context matters only where a `{` follows a path.
 */
#include "syntax/operands.h"

#include "syntax/attributes.h"
#include "syntax/paths.h"
#include "syntax/patterns.h"

namespace zilt_derive::syntax {
namespace {

Status skip_block(Cursor& cursor) {
    if (!at_block(cursor))
        return cursor.expected("`{`");
    // One bump passes the whole block, whether it is written out or a fragment.
    cursor.bump();
    return {};
}

Status skip_condition_and_block(Cursor& cursor) {
    ZILT_TRY(skip_condition(cursor));
    return skip_block(cursor);
}

/// What follows `if`.
Status skip_if_chain(Cursor& cursor) {
    // Each `else if` is another turn rather than a nested call, but it still counts towards the
    // depth: `if a {} else if b {} else {}` takes two turns, so two links.
    do {
        ZILT_TRY(cursor.deepen(link_depth));
        ZILT_TRY(skip_condition_and_block(cursor));
        if (!cursor.eat_keyword("else"))
            return {};
    } while (cursor.eat_keyword("if"));
    // Here an `else` without `if` has been eaten, so a block must follow.
    return skip_block(cursor);
}

/// What follows `for`.
Status skip_for_loop(Cursor& cursor) {
    ZILT_TRY(skip_pattern(cursor));
    ZILT_TRY(cursor.expect_keyword("in"));
    return skip_condition_and_block(cursor);
}

bool eat_block_keyword(Cursor& cursor) {
    // Both words are eaten without looking for the block; skip_block reports it if it is missing.
    if (cursor.at_keyword("async") && cursor.next().at_keyword("move")) {
        cursor = cursor.next().next();
        return true;
    }
    // `async` can be a name in some editions, so it is eaten only before a block and otherwise
    // read as a path. The other three words can never be names.
    return cursor.eat_keyword("loop") || cursor.eat_keyword("unsafe") ||
           cursor.eat_keyword("const") || (at_block(cursor.next()) && cursor.eat_keyword("async"));
}

Status skip_array(Cursor contents) {
    if (contents.at_end())
        return {};
    // Only what follows the first expression tells `[0; 4]` from `[1, 2]`.
    ZILT_TRY(skip_expression(contents));
    if (contents.eat_punct(";")) {
        ZILT_TRY(skip_expression(contents));
    } else if (contents.eat_punct(",")) {
        return skip_comma_list(contents, skip_expression);
    }
    return contents.expect_end("`]`");
}

/// The name of a field or method, or a tuple index. The `0.1` of `t.0.1` is one float literal, and
/// so is the `0.` of `t.0. 1`.
Status skip_member(Cursor& cursor) {
    while (cursor.at_literal()) {
        // In `t.0. 1`, the `0.` ends with a dot, so the loop goes on to the `1`. In `t.0. name` it
        // stops after the `0.`, and the name is read below.
        const bool is_last = !cursor.token().text().ends_with('.');
        cursor.bump();
        if (is_last)
            return {};
    }
    ZILT_TRY(cursor.parse_name());
    return {};
}

Status skip_field_value(Cursor& cursor) {
    ZILT_TRY(AttributeNode::parse_outer(cursor));
    // Nothing needs to follow the `..` of a destructuring assignment, as in `S { a, .. } = s`.
    if (cursor.eat_punct(".."))
        return cursor.at_end() ? Status() : skip_expression(cursor);
    ZILT_TRY(skip_member(cursor));
    // Without a colon this is the shorthand `S { a }`.
    return cursor.eat_punct(":") ? skip_expression(cursor) : Status();
}

/// A path, and the macro call or struct literal that it may start.
Status skip_path_expression(Cursor& cursor, ExpressionContext context) {
    ZILT_TRY(skip_path(cursor, PathStyle::Expression));
    // In a condition the brace is left where it is, for skip_condition_and_block to take as the
    // block: `if x == y {}`.
    if (!eat_macro_arguments(cursor) && context == ExpressionContext::Value &&
        cursor.at_group(Delimiter::Brace))
        return skip_comma_list(cursor.enter_group(), skip_field_value);
    return {};
}

Status skip_primary(Cursor& cursor, ExpressionContext context) {
    if (cursor.eat_lifetime())
        ZILT_TRY(cursor.expect_punct(":"));
    if (cursor.at_group(Delimiter::Parenthesis))
        return skip_comma_list(cursor.enter_group(), skip_expression);
    if (cursor.at_group(Delimiter::Bracket))
        return skip_array(cursor.enter_group());
    if (cursor.at_group(Delimiter::Brace) || eat_block_keyword(cursor))
        return skip_block(cursor);
    if (cursor.eat_keyword("if"))
        return skip_if_chain(cursor);
    if (cursor.eat_keyword("match") || cursor.eat_keyword("while"))
        return skip_condition_and_block(cursor);
    if (cursor.eat_keyword("for"))
        return skip_for_loop(cursor);
    if (cursor.eat_keyword("continue")) {
        cursor.eat_lifetime();
        return {};
    }
    // `_` is the target of an assignment such as `_ = f()`. It has to be caught here, since
    // at_segment refuses it.
    if (cursor.at_literal() || cursor.at_keyword("_")) {
        cursor.bump();
        return {};
    }
    // A fragment counts as a path too, and parse_path can step over it whole.
    if (!at_path(cursor))
        return cursor.expected("an expression");
    return skip_path_expression(cursor, context);
}

Status skip_index(Cursor contents) {
    ZILT_TRY(skip_expression(contents));
    return contents.expect_end("`]`");
}

Status skip_postfixes(Cursor& cursor) {
    // `..` is ruled out before `.` is eaten, or `a..b` would be read as a field of `a`.
    for (;;) {
        if (cursor.at_group(Delimiter::Parenthesis)) {
            ZILT_TRY(skip_comma_list(cursor.enter_group(), skip_expression));
        } else if (cursor.at_group(Delimiter::Bracket)) {
            ZILT_TRY(skip_index(cursor.enter_group()));
        } else if (!cursor.at_punct("..") && cursor.eat_punct(".")) {
            ZILT_TRY(skip_member(cursor));
            // In `x.parse::<u8>()` the arguments are read here, and the parentheses on the next
            // turn.
            if (cursor.eat_punct("::"))
                ZILT_TRY(skip_generic_arguments(cursor));
        } else if (!cursor.eat_punct("?")) {
            return {};
        }
        // Reached once for each postfix, so `a.b(c)?` counts as three links. A long chain takes no
        // recursion, and this is what limits it.
        ZILT_TRY(cursor.deepen(link_depth));
    }
}

} // namespace

bool at_block(const Cursor& cursor) {
    return Cursor(cursor.unwrapped()).at_group(Delimiter::Brace);
}

Status skip_operand(Cursor& cursor, ExpressionContext context) {
    ZILT_TRY(skip_primary(cursor, context));
    return skip_postfixes(cursor);
}

} // namespace zilt_derive::syntax
