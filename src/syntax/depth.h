// The limit on how deep a syntax tree may grow.
//
// It protects this parser's stack, and also the compiler's: what is accepted here goes back to the
// compiler, and Rust 1.95 overflows on 860 nested blocks, or on a chain of 1,940 `?`.
#pragma once

#include "tokens/token_stream.h"

#include <cstddef>
#include <string_view>

namespace zilt_derive::syntax {

/// In rough units of the compiler's stack.
using Depth = std::size_t;

/// One more link in a chain of operators, casts, calls or `else if`.
inline constexpr Depth link_depth = 2;

/// One more type, bound, expression, pattern, closure, jump or block inside another.
inline constexpr Depth level_depth = 6;

/// 650 levels or 1,950 links: far beyond what people write.
inline constexpr Depth max_depth = 3900;

inline constexpr std::string_view too_deep_message = "this is nested or chained too deeply";

/// The depth of an expression, judged by its tokens alone. Unlike the count that the grammar keeps
/// on its way down, this sees into blocks and macro calls, and adds up chains that start chains.
Depth estimate_depth(TokenRange expression);

} // namespace zilt_derive::syntax
