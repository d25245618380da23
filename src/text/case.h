// Case conversion of identifiers.
//
// All five conversions split the text into words alike: at every character that is neither a
// letter nor a digit, between lower and upper case (`foo|Bar`, `foo2|Bar`), and before the last
// capital of an acronym (`HTTP|Server`).
#pragma once

#include <string>
#include <string_view>

namespace zilt_derive::text {

std::string to_kebab_case(std::string_view text);
std::string to_snake_case(std::string_view text);
std::string to_screaming_snake_case(std::string_view text);
std::string to_lower_camel_case(std::string_view text);
std::string to_upper_camel_case(std::string_view text);

} // namespace zilt_derive::text
