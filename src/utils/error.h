// How everything above the parser raises an error: at a span, or over the tokens of a node.
#pragma once

#include "tokens/syntax_error.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zilt_derive::utils::error {

struct SpanError {
    static SyntaxError EXPECTED_Span_OR_ToTokens(Span span, std::string message);
};

struct ToTokensError {
    /// Covers the node from its first token to its last, or lies at the call site if it has none.
    template <TokenRender Node>
    static SyntaxError EXPECTED_Span_OR_ToTokens(const Node& node, std::string message) {
        return {TokenStream::of(node).flattened().range().span(), std::move(message)};
    }
};

using Gaps = std::initializer_list<std::string_view>;

/// `pattern` with each `{}` replaced by the next of `gaps`.
std::string fill_gaps(std::string_view pattern, Gaps gaps);

template <class... Texts>
SyntaxError format_error(Span span, std::string_view pattern, const Texts&... gaps) {
    return SpanError::EXPECTED_Span_OR_ToTokens(span, fill_gaps(pattern, {gaps...}));
}

template <TokenRender Node, class... Texts>
SyntaxError format_error(const Node& node, std::string_view pattern, const Texts&... gaps) {
    return ToTokensError::EXPECTED_Span_OR_ToTokens(node, fill_gaps(pattern, {gaps...}));
}

} // namespace zilt_derive::utils::error
