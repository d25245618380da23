/*
 * Makes a syntax error from a message and a place, and builds messages by filling the `{}` gaps of
 * a pattern from left to right.
 */
#include "utils/error.h"

#include "tokens/invariant.h"

#include <utility>

namespace zilt_derive::utils::error {

SyntaxError SpanError::EXPECTED_Span_OR_ToTokens(Span span, std::string message) {
    return {span, std::move(message)};
}

std::string fill_gaps(std::string_view pattern, Gaps gaps) {
    constexpr std::string_view gap = "{}";
    std::string message;
    std::string_view rest = pattern;
    for (const std::string_view text : gaps) {
        const std::size_t position = rest.find(gap);
        if (position == std::string_view::npos)
            broken_invariant("a message has too few gaps", pattern);
        message.append(rest.substr(0, position)).append(text);
        // The search goes on behind the gap and only in the pattern, so a `{}` inside an inserted
        // text is never filled.
        rest.remove_prefix(position + gap.size());
    }
    if (rest.find(gap) != std::string_view::npos)
        broken_invariant("a message has too many gaps", pattern);
    return message.append(rest);
}

} // namespace zilt_derive::utils::error
