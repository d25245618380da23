/*
 * Decodes and encodes UTF-8 with one table of the four encoded lengths. first_char finds the
 * length from the lead byte and lets decode check the rest; last_char and is_valid_utf8 build on
 * it, while append_utf8 reads the same table in the other direction.
 */
#include "text/utf8.h"

#include <array>

namespace zilt_derive::text {
namespace {

/// One of the four lengths that an encoded character can have.
struct Encoding {
    // The fixed high bits of the lead byte.
    unsigned lead_marker;
    // Mask of the lead byte's bits that belong to the value; the bits outside it must equal the
    // marker.
    unsigned lead_payload;
    // The lowest value that needs this length; anything below it would be an overlong form.
    char32_t smallest;
};

// Index plus one is the length in bytes, which first_char and append_utf8 both rely on.
constexpr std::array<Encoding, 4> encodings{{
    {0x00, 0x7F, 0x0},
    {0xC0, 0x1F, 0x80},
    {0xE0, 0x0F, 0x800},
    {0xF0, 0x07, 0x10000},
}};

constexpr unsigned continuation_marker = 0x80;
constexpr unsigned continuation_payload = 0x3F;
constexpr unsigned continuation_bits = 6;

bool is_continuation(unsigned char byte) {
    return (byte & ~continuation_payload) == continuation_marker;
}

std::optional<Char> decode(std::string_view bytes, const Encoding& encoding) {
    // For `é`, bytes C3 A9, the lead gives 3, and 3 shifted by 6 with 0x29 added gives 0xE9.
    char32_t value = static_cast<unsigned char>(bytes.front()) & encoding.lead_payload;
    for (const unsigned char byte : bytes.substr(1)) {
        if (!is_continuation(byte))
            return std::nullopt;
        value = (value << continuation_bits) | (byte & continuation_payload);
    }
    // Turns down overlong forms such as C0 80, surrogates, and values above 0x10FFFF.
    if (value < encoding.smallest || !is_scalar_value(value))
        return std::nullopt;
    return Char{value, bytes.size()};
}

} // namespace

bool is_scalar_value(char32_t value) {
    return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
}

std::optional<Char> first_char(std::string_view text) {
    // A character cut off by the end of the text yields none, since lengths beyond the text are
    // not tried.
    for (std::size_t size = 1; size <= encodings.size() && size <= text.size(); ++size) {
        const Encoding& encoding = encodings[size - 1];
        const auto lead = static_cast<unsigned char>(text.front());
        if ((lead & ~encoding.lead_payload) == encoding.lead_marker)
            return decode(text.substr(0, size), encoding);
    }
    return std::nullopt;
}

std::optional<Char> last_char(std::string_view text) {
    for (std::size_t size = 1; size <= encodings.size() && size <= text.size(); ++size) {
        const auto last = first_char(text.substr(text.size() - size));
        // For `a` followed by a stray continuation byte, two bytes back first_char finds the
        // one-byte `a`; the size test keeps that from passing as the last character.
        if (last && last->size == size)
            return last;
    }
    return std::nullopt;
}

bool is_valid_utf8(std::string_view text) {
    while (const auto first = first_char(text))
        text.remove_prefix(first->size);
    return text.empty();
}

void append_utf8(std::string& out, char32_t value) {
    std::size_t continuations = encodings.size() - 1;
    // Stops at index 0 at the latest, where the smallest value is 0.
    while (value < encodings[continuations].smallest)
        --continuations;
    const unsigned marker = encodings[continuations].lead_marker;
    // U+20AC has two continuations: the lead is E0 | 2 = E2, then the loop adds 82 and AC.
    out += static_cast<char>(marker | (value >> (continuations * continuation_bits)));
    while (continuations-- > 0) {
        const char32_t payload = value >> (continuations * continuation_bits);
        out += static_cast<char>(continuation_marker | (payload & continuation_payload));
    }
}

} // namespace zilt_derive::text
