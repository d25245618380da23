// Unicode character properties and full case mappings.
//
// The data is that of Rust's standard library (see `unicode.rs`), so the names that users see
// follow the Unicode version of their own compiler. All text is valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zilt_derive::text {

bool is_alphanumeric(char32_t value);
bool is_lowercase(char32_t value);
bool is_uppercase(char32_t value);

std::string to_lowercase(std::string_view text);
std::string to_uppercase(std::string_view text);

/// `text` without its leading Unicode white space.
std::string_view trim_start(std::string_view text);

/// `text` without its leading and trailing Unicode white space.
std::string_view trim(std::string_view text);

} // namespace zilt_derive::text
