#include "tokens/syntax_error.h"

#include "tokens/quote.h"
#include "tokens/token_tree.h"

#include <utility>

namespace zilt_derive {

SyntaxError::SyntaxError(Span span, std::string message)
    : span_(span), message_(std::move(message)) {}

SyntaxError::SyntaxError(SyntaxError&& other) noexcept = default;
SyntaxError::~SyntaxError() = default;

// The compiler underlines an invocation from its path to its closing brace. Placing those at the
// two ends of the span is the only way to underline several tokens on stable Rust.
TokenStream SyntaxError::to_compile_error() const {
    const Span last = Span::of(span_.last);
    const TokenStream braces =
        quote(last, "{ #message }", {{"message", Literal::string(message_, last)}});
    return quote(span_, "::std::compile_error! #braces", {{"braces", braces}});
}

} // namespace zilt_derive
