/*
 * Recognizes types by walking a cursor over them; TypeNode::parse then keeps the tokens that were
 * passed as the type. skip_type_here picks the form from the next tokens, and inner types and
 * bounds recurse through `cursor.nest`. skip_type differs from skip_type_without_plus only in
 * going on to take `+ Bound`, so the choice between them decides who owns a following `+`.
 */
#include "syntax/types.h"

#include "syntax/attributes.h"
#include "syntax/expressions.h"
#include "syntax/generics.h"
#include "syntax/paths.h"

namespace zilt_derive {
namespace syntax {
namespace {

// A path that opens with `<` is a qualified type, which cannot name a trait, so it is ruled out
// here although at_path accepts it.
bool at_bound(const Cursor& cursor) {
    return cursor.at_lifetime() || cursor.at_group(Delimiter::Parenthesis) ||
           cursor.at_punct("?") || cursor.at_keyword("for") || cursor.at_keyword("use") ||
           (at_path(cursor) && !cursor.at_punct("<"));
}

// Declared ahead because a parenthesized bound holds another bound, so the two functions call each
// other.
Status skip_bound(Cursor& cursor);

Status skip_bound_here(Cursor& cursor) {
    if (cursor.eat_lifetime())
        return {};
    if (cursor.at_group(Delimiter::Parenthesis)) {
        Cursor contents = cursor.enter_group();
        ZILT_TRY(skip_bound(contents));
        return contents.expect_end("`)`");
    }
    // `use<'a, T>` lists captured parameters and has no path, only the argument list.
    if (cursor.eat_keyword("use"))
        return skip_generic_arguments(cursor);
    ZILT_TRY(skip_binder(cursor));
    cursor.eat_punct("?");
    return skip_path(cursor, PathStyle::Type);
}

Status skip_bound(Cursor& cursor) {
    return cursor.nest(skip_bound_here);
}

// Takes the cursor by value, since it walks the inside of the group; the caller's own cursor is
// not moved here.
Status skip_array_or_slice(Cursor contents) {
    ZILT_TRY(skip_type(contents));
    if (contents.eat_punct(";"))
        ZILT_TRY(skip_expression(contents));
    return contents.expect_end("`]`");
}

// `:` alone also matches the start of `::`, hence the second test.
bool at_single_colon(const Cursor& cursor) {
    return cursor.at_punct(":") && !cursor.at_punct("::");
}

Status skip_function_parameter(Cursor& cursor) {
    if (cursor.at_punct(",")) // The compiler leaves the comma of a parameter that `cfg` removes.
        return {};
    ZILT_TRY(AttributeNode::parse_outer(cursor));
    // In `x: u8` the name and colon are dropped; in `a::B` the identifier begins the type and has
    // to stay.
    if (cursor.ident() && at_single_colon(cursor.next()))
        cursor = cursor.next().next();
    return cursor.eat_punct("...") ? Status() : skip_type(cursor);
}

bool at_function_pointer(const Cursor& cursor) {
    return cursor.at_keyword("fn") || cursor.at_keyword("unsafe") || cursor.at_keyword("extern");
}

Status skip_function_pointer(Cursor& cursor) {
    cursor.eat_keyword("unsafe");
    // The ABI string is optional: both `extern fn()` and `extern "C" fn()` pass.
    if (cursor.eat_keyword("extern") && cursor.at_literal())
        cursor.bump();
    ZILT_TRY(cursor.expect_keyword("fn"));
    if (!cursor.at_group(Delimiter::Parenthesis))
        return cursor.expected("`(`");
    ZILT_TRY(skip_comma_list(cursor.enter_group(), skip_function_parameter));
    return skip_return_type(cursor);
}

Status skip_reference_or_pointer(Cursor& cursor) {
    // For `&&T` one `&` is eaten here, and the recursion below takes the other.
    if (cursor.eat_punct("&")) {
        cursor.eat_lifetime();
        cursor.eat_keyword("mut");
    } else if (cursor.eat_punct("*") && !cursor.eat_keyword("const") &&
               !cursor.eat_keyword("mut")) {
        return cursor.expected("`const` or `mut`");
    }
    return skip_type_without_plus(cursor);
}

Status skip_type_here(Cursor& cursor) {
    ZILT_TRY(skip_binder(cursor));
    // `()`, `(T)` and `(A, B)` all pass as comma lists; nothing here tells a tuple from a
    // parenthesized type.
    if (cursor.at_group(Delimiter::Parenthesis))
        return skip_comma_list(cursor.enter_group(), skip_type);
    if (cursor.at_group(Delimiter::Bracket))
        return skip_array_or_slice(cursor.enter_group());
    if (cursor.at_punct("&") || cursor.at_punct("*"))
        return skip_reference_or_pointer(cursor);
    if (cursor.eat_punct("!") || cursor.eat_keyword("_"))
        return {};
    if (at_function_pointer(cursor))
        return skip_function_pointer(cursor);
    // `dyn` can be an ordinary name in the 2015 edition, so without a bound after it, it falls
    // through to the path below. Just the first bound is read here; skip_type takes the others.
    if (cursor.at_keyword("impl") || (cursor.at_keyword("dyn") && at_bound(cursor.next()))) {
        cursor.bump();
        return skip_bound(cursor);
    }
    if (!at_path(cursor))
        return cursor.expected("a type");
    ZILT_TRY(skip_path(cursor, PathStyle::Type));
    eat_macro_arguments(cursor);
    return {};
}

} // namespace

Status skip_further_bounds(Cursor& cursor) {
    // The `+` is eaten before the test for a bound, so a trailing `+` is consumed and ends the
    // loop without an error.
    while (cursor.eat_punct("+") && at_bound(cursor))
        ZILT_TRY(skip_bound(cursor));
    return {};
}

Status skip_type_without_plus(Cursor& cursor) {
    return cursor.nest(skip_type_here);
}

// Bounds may follow any form of type, which also admits a trait object without `dyn`, such as `A +
// Send`.
Status skip_type(Cursor& cursor) {
    ZILT_TRY(skip_type_without_plus(cursor));
    return skip_further_bounds(cursor);
}

Status skip_return_type(Cursor& cursor) {
    return cursor.eat_punct("->") ? skip_type_without_plus(cursor) : Status();
}

Status skip_colon_and_bounds(Cursor& cursor) {
    if (!cursor.eat_punct(":") || !at_bound(cursor))
        return {};
    ZILT_TRY(skip_bound(cursor));
    return skip_further_bounds(cursor);
}

} // namespace syntax

Result<TypeNode> TypeNode::parse(syntax::Cursor& cursor) {
    // A copy of the cursor marks where the type begins. If skipping fails, the caller's cursor is
    // not put back.
    const syntax::Cursor start = cursor;
    ZILT_TRY(syntax::skip_type(cursor));
    return TypeNode(cursor.since(start));
}

// The range is one whole type with balanced delimiters, so two tokens of which the first opens a
// parenthesis can only be `()`.
bool TypeNode::is_empty_tuple() const {
    return tokens_.size() == 2 && tokens_.begin()->opens(Delimiter::Parenthesis);
}

} // namespace zilt_derive
