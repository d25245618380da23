/*
 * Reads paths and generic arguments with a single parser for two uses. parse_path collects the
 * segments, and after each one parse_segment_arguments takes the arguments that the style allows.
 * The skipping functions run the same code and drop the result, while Path::of keeps it, to tell
 * whether a type is a path and nothing else.
 */
#include "syntax/paths.h"

#include "syntax/keywords.h"

namespace zilt_derive {
namespace syntax {
namespace {

/// A constant that cannot be mistaken for a type, as a lone `N` can.
bool at_constant(const Cursor& cursor) {
    // Unwrapped, so that a fragment holding `3` or `-1` is recognized as well.
    const Cursor inner(cursor.unwrapped());
    return inner.at_literal() || inner.at_punct("-") || inner.at_group(Delimiter::Brace);
}

// Only a plain type comes back in the result. Lifetimes, constants and bindings give an empty
// argument, so the list still has one entry for each argument written.
Result<GenericArgument> parse_generic_argument(Cursor& cursor) {
    if (cursor.eat_lifetime()) {
        ZILT_TRY(skip_further_bounds(cursor)); // Before edition 2021, `'a + Trait` needs no `dyn`.
        return GenericArgument{};
    }
    if (at_constant(cursor)) {
        // Only a written-out minus is eaten here. A fragment that holds `-1` is passed whole by
        // the bump.
        if (cursor.eat_punct("-") && !cursor.at_literal())
            return cursor.expected("a literal");
        cursor.bump();
        return GenericArgument{};
    }
    // The `Item<'a>` of a binding reads as a type, and only what follows it tells them apart.
    ZILT_TRY_ASSIGN(const TypeNode type, TypeNode::parse(cursor));
    if (cursor.eat_punct("="))
        ZILT_TRY(skip_type(cursor));
    else if (cursor.at_punct(":"))
        ZILT_TRY(skip_colon_and_bounds(cursor));
    else
        return GenericArgument{type};
    return GenericArgument{};
}

Status parse_generic_arguments(Cursor& cursor, CommaList<GenericArgument>& arguments) {
    ZILT_TRY(cursor.expect_punct("<"));
    // Accepts an empty `<>` and a trailing comma.
    while (!cursor.eat_punct(">")) {
        ZILT_TRY_ASSIGN(const GenericArgument argument, parse_generic_argument(cursor));
        arguments.push_back(argument);
        if (!cursor.at_punct(">") && !cursor.eat_punct(","))
            return cursor.expected("`,` or `>`");
    }
    return {};
}

Status parse_segment_arguments(Cursor& cursor, PathStyle style, PathSegment& segment) {
    // Looks past the `::` on a copy, since it may belong to the next segment: in `a::b` the cursor
    // has to stay before it for the loop of parse_path.
    Cursor arguments = cursor;
    const bool is_turbofish = arguments.eat_punct("::");
    // In an expression, `a < b` is a comparison, so arguments need the `::` there. A type takes
    // them either way.
    if (at_opening_angle(arguments) && (is_turbofish || style == PathStyle::Type)) {
        cursor = arguments;
        segment.arguments = PathSegment::Arguments::AngleBracketed;
        return parse_generic_arguments(cursor, segment.angle_bracketed);
    }
    // `Fn(u8) -> u8` in a type. In an expression the parentheses are a call, which skip_postfixes
    // reads.
    if (arguments.at_group(Delimiter::Parenthesis) && style == PathStyle::Type) {
        cursor = arguments;
        segment.arguments = PathSegment::Arguments::Parenthesized;
        ZILT_TRY(skip_comma_list(cursor.enter_group(), skip_type));
        return skip_return_type(cursor);
    }
    return {};
}

bool at_segment(const Cursor& cursor) {
    const std::optional<Ident> word = cursor.ident();
    return word && can_be_path_segment(word->text());
}

/// `<Type as Trait>::`, after its `<`.
Status skip_qualifier(Cursor& cursor) {
    ZILT_TRY(skip_type(cursor));
    if (cursor.eat_keyword("as"))
        ZILT_TRY(skip_type_without_plus(cursor));
    ZILT_TRY(cursor.expect_punct(">"));
    return cursor.expect_punct("::");
}

Status parse_path(Cursor& cursor, PathStyle style, Path& path) {
    // The fragment stands for a whole type, like the `<T>` of `<T>::NAME`. The path may end with
    // it, and then has no segments although parsing succeeds.
    if (cursor.at_fragment() && !at_segment(cursor)) {
        path.is_qualified = true;
        cursor.bump();
        if (!cursor.eat_punct("::"))
            return {};
    } else if (cursor.eat_punct("<")) {
        path.is_qualified = true;
        ZILT_TRY(skip_qualifier(cursor));
    } else {
        path.has_leading_colon = cursor.eat_punct("::");
    }
    // A segment must follow each `::` that the loop eats. In `Vec::<u8>::new`, the first `::` goes
    // with the arguments of `Vec`, and only the second leads to another turn.
    do {
        if (!at_segment(cursor))
            return cursor.expected("identifier");
        path.segments.push_back({*cursor.ident()});
        cursor.bump();
        ZILT_TRY(parse_segment_arguments(cursor, style, path.segments.back()));
    } while (cursor.eat_punct("::"));
    return {};
}

} // namespace

// `<<` is let through, because two angles can open in a row: `Vec<<T as Trait>::Item>`.
bool at_opening_angle(const Cursor& cursor) {
    return cursor.at_punct("<") && !cursor.at_punct("<=") && !cursor.at_punct("<<=");
}

bool at_path(const Cursor& cursor) {
    return at_segment(cursor) || cursor.at_fragment() || cursor.at_punct("::") ||
           at_opening_angle(cursor);
}

Status skip_path(Cursor& cursor, PathStyle style) {
    Path path;
    return parse_path(cursor, style, path);
}

Status skip_generic_arguments(Cursor& cursor) {
    CommaList<GenericArgument> arguments;
    return parse_generic_arguments(cursor, arguments);
}

Status skip_generic_argument(Cursor& cursor) {
    ZILT_TRY(parse_generic_argument(cursor));
    return {};
}

bool eat_macro_arguments(Cursor& cursor) {
    // In `a != (b)` a `=` follows the `!`, so this is no macro call and nothing is eaten.
    if (!cursor.at_punct("!") || !cursor.next().at_visible_group())
        return false;
    cursor = cursor.next().next();
    return true;
}

} // namespace syntax

std::optional<Path> Path::of(const TypeNode& type) {
    // Unwrapped, so that a type substituted by `macro_rules!` is seen as the path it holds.
    syntax::Cursor cursor(type.tokens().unwrapped());
    Path path;
    // A type may merely start with a path, as `name!(...)` does, so the path has to reach the end.
    if (!syntax::at_path(cursor) || !syntax::parse_path(cursor, syntax::PathStyle::Type, path) ||
        !cursor.at_end())
        return std::nullopt;
    return path;
}

} // namespace zilt_derive
