// Tokens as text, for people and for comparison.
#pragma once

#include "tokens/token_stream.h"

#include <string>
#include <string_view>

namespace zilt_derive::support {

/// A string or character literal with this value.
std::string spell_literal(std::string_view value, char quote);

/// Any token but a splice.
std::string spell(const Token& token);

/// Source text that lexes to the same tokens: one space after each that is not joint.
std::string print(const TokenStream& stream);

} // namespace zilt_derive::support
