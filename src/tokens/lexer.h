// Finds the tokens of Rust source text.
//
// The compiler hands over its input as tokens, so an expansion lexes nothing but its templates.
// The tests, the fuzzer and the benchmarks lex whole definitions.
#pragma once

#include "tokens/token.h"

#include <optional>
#include <string_view>

namespace zilt_derive {

/// The token that `text` starts with, borrowing its text from there; none if no token starts
/// there. White space and comments are the caller's to skip.
std::optional<Token> lex_token(std::string_view text);

} // namespace zilt_derive
