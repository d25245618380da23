/*
 * Wraps character queries and case mappings that are implemented behind a C interface, and trims
 * white space with them. Text crosses that interface as a pointer and a size, and results come
 * back in a buffer that map_case provides.
 */
#include "text/unicode.h"

#include "text/utf8.h"

#include <cstdint>

extern "C" {
bool zilt_is_alphanumeric(std::uint32_t value);
bool zilt_is_lowercase(std::uint32_t value);
bool zilt_is_uppercase(std::uint32_t value);
bool zilt_is_whitespace(std::uint32_t value);
std::size_t zilt_to_lowercase(const char* text, std::size_t size, char* out, std::size_t capacity);
std::size_t zilt_to_uppercase(const char* text, std::size_t size, char* out, std::size_t capacity);
}

namespace zilt_derive::text {
namespace {

/// A mapping may lengthen the text; it then asks for more room and is run again.
std::string map_case(std::string_view text, decltype(zilt_to_lowercase)& mapping) {
    std::string mapped;
    // For `İ`, lowered, the buffer starts at 2 bytes, the mapping asks for 3, and a second run
    // fills it. A shorter result also causes another run, in a buffer cut to size. Empty text
    // skips the loop.
    std::size_t needed = text.size();
    while (needed != mapped.size()) {
        mapped.resize(needed);
        needed = mapping(text.data(), text.size(), mapped.data(), mapped.size());
    }
    return mapped;
}

} // namespace

bool is_alphanumeric(char32_t value) {
    return zilt_is_alphanumeric(value);
}

bool is_lowercase(char32_t value) {
    return zilt_is_lowercase(value);
}

bool is_uppercase(char32_t value) {
    return zilt_is_uppercase(value);
}

std::string to_lowercase(std::string_view text) {
    return map_case(text, zilt_to_lowercase);
}

std::string to_uppercase(std::string_view text) {
    return map_case(text, zilt_to_uppercase);
}

std::string_view trim_start(std::string_view text) {
    for (auto c = first_char(text); c && zilt_is_whitespace(c->value); c = first_char(text))
        text.remove_prefix(c->size);
    return text;
}

// The result is a view into the caller's text and must not outlive it. Text of nothing but white
// space is used up by this loop.
std::string_view trim(std::string_view text) {
    for (auto c = last_char(text); c && zilt_is_whitespace(c->value); c = last_char(text))
        text.remove_suffix(c->size);
    return trim_start(text);
}

} // namespace zilt_derive::text
