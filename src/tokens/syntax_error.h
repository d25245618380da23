// A fault of the user's input: one message at one place.
#pragma once

#include "tokens/token_stream.h"

#include <string>

namespace zilt_derive {

class SyntaxError {
public:
    SyntaxError(Span span, std::string message);

    // Out of line, to keep the many places that only pass an error on small.
    SyntaxError(SyntaxError&& other) noexcept;
    ~SyntaxError();

    Span span() const { return span_; }
    const std::string& message() const { return message_; }

    /// The invocation of `compile_error!` that reports the error.
    TokenStream to_compile_error() const;

private:
    Span span_;
    std::string message_;
};

} // namespace zilt_derive
