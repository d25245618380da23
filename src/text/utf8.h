// UTF-8, the encoding of all text in the library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zilt_derive::text {

/// A Unicode scalar value and the number of bytes that encode it.
struct Char {
    char32_t value;
    std::size_t size;
};

/// Whether `value` is a code point other than a surrogate.
bool is_scalar_value(char32_t value);

/// The character that `text` starts with; none if the text is empty or malformed there.
std::optional<Char> first_char(std::string_view text);

/// The character that `text` ends with; none if the text is empty or malformed there.
std::optional<Char> last_char(std::string_view text);

bool is_valid_utf8(std::string_view text);

void append_utf8(std::string& out, char32_t value);

} // namespace zilt_derive::text
