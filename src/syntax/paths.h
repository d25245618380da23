// Paths and their generic arguments, in types, expressions and patterns.
#pragma once

#include "syntax/cursor.h"
#include "syntax/types.h"

#include <optional>
#include <vector>

namespace zilt_derive {

struct GenericArgument {
    /// Absent for a lifetime, a constant, or a binding or bound of an associated item.
    std::optional<TypeNode> type;
};

struct PathSegment {
    enum class Arguments { None, AngleBracketed, Parenthesized };

    Ident ident;
    Arguments arguments = Arguments::None;
    CommaList<GenericArgument> angle_bracketed = {};
};

struct Path {
    /// The path that `type` consists of, seen through invisible groups; none for other types.
    static std::optional<Path> of(const TypeNode& type);

    /// Whether something precedes the segments: `<T as Trait>::`, or a substituted fragment.
    bool is_qualified = false;
    bool has_leading_colon = false;
    std::vector<PathSegment> segments;
};

namespace syntax {

/// Generic arguments need a turbofish in an expression, where `<` alone compares.
enum class PathStyle { Type, Expression };

/// Whether a `<` comes next that could open generic arguments.
bool at_opening_angle(const Cursor& cursor);

/// Whether a path comes next. A substituted fragment counts as one, whatever it holds.
bool at_path(const Cursor& cursor);
Status skip_path(Cursor& cursor, PathStyle style);

/// `<...>`
Status skip_generic_arguments(Cursor& cursor);
Status skip_generic_argument(Cursor& cursor);

/// Consumes the `!(...)` that makes the path before it a macro call. What is inside is the
/// macro's to judge.
bool eat_macro_arguments(Cursor& cursor);

} // namespace syntax
} // namespace zilt_derive
