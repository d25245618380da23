/*
 * Converts names between case styles by cutting them into words and joining these again. convert
 * repeatedly takes a leading_word off the text, drops separators, and applies one style to the
 * first word and another to the rest. `HTTPServer_id` thus becomes `http-server-id` in kebab case
 * and `HttpServerId` in upper camel case. Text made up of separators alone gives an empty string.
 */
#include "text/case.h"

#include "text/unicode.h"
#include "text/utf8.h"

namespace zilt_derive::text {
namespace {

enum class LetterCase { Uncased, Lower, Upper };

LetterCase case_of(std::optional<Char> c) {
    if (c && is_lowercase(c->value))
        return LetterCase::Lower;
    if (c && is_uppercase(c->value))
        return LetterCase::Upper;
    return LetterCase::Uncased;
}

/// Whether a capital starts a new word, given the last cased letter before it and the text after.
bool capital_starts_word(LetterCase previous, std::string_view following) {
    // With no cased letter before it, a capital never splits. A word therefore takes at least its
    // first letter, which keeps convert moving, and `2Bar` stays whole.
    if (previous != LetterCase::Upper)
        return previous == LetterCase::Lower;
    // In `HTTPServer` the `S` is followed by `e` and starts a word, while the second `T` is
    // followed by `P` and does not.
    const auto next = first_char(following);
    return case_of(next) == LetterCase::Lower && is_alphanumeric(next->value);
}

/// The word that `text` starts with; empty if it starts with a separator.
std::string_view leading_word(std::string_view text) {
    std::size_t size = 0;
    LetterCase previous = LetterCase::Uncased;
    while (const auto c = first_char(text.substr(size))) {
        if (!is_alphanumeric(c->value))
            break;
        const LetterCase current = case_of(c);
        if (current == LetterCase::Upper &&
            capital_starts_word(previous, text.substr(size + c->size)))
            break;
        // Digits leave `previous` alone, so in `foo2Bar` the `B` still sees the lower case of `o`
        // and splits.
        if (current != LetterCase::Uncased)
            previous = current;
        size += c->size;
    }
    return text.substr(0, size);
}

/// The tail is lowered as part of the whole word, because a final sigma depends on what precedes.
std::string capitalize(std::string_view word) {
    // The word must not be empty, as the result of first_char is used unchecked; convert skips
    // empty words.
    const std::string_view initial = word.substr(0, first_char(word)->size);
    // The cut is measured on the lowered initial, because lowering can change its length: `İ` has
    // two bytes, its lower case three.
    return to_uppercase(initial) + to_lowercase(word).substr(to_lowercase(initial).size());
}

using WordStyle = std::string(std::string_view);

std::string convert(std::string_view text, WordStyle& first_style, std::string_view separator,
                    WordStyle& later_style) {
    std::string converted;
    while (const auto c = first_char(text)) {
        const std::string_view word = leading_word(text);
        text.remove_prefix(word.empty() ? c->size : word.size());
        if (word.empty())
            continue;
        if (converted.empty())
            converted = first_style(word);
        else
            converted.append(separator).append(later_style(word));
    }
    return converted;
}

} // namespace

std::string to_kebab_case(std::string_view text) {
    return convert(text, to_lowercase, "-", to_lowercase);
}

std::string to_snake_case(std::string_view text) {
    return convert(text, to_lowercase, "_", to_lowercase);
}

std::string to_screaming_snake_case(std::string_view text) {
    return convert(text, to_uppercase, "_", to_uppercase);
}

std::string to_lower_camel_case(std::string_view text) {
    return convert(text, to_lowercase, "", capitalize);
}

std::string to_upper_camel_case(std::string_view text) {
    return convert(text, capitalize, "", capitalize);
}

} // namespace zilt_derive::text
