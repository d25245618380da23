// String literals of the input, and the text that they stand for.
#pragma once

#include "syntax/cursor.h"

#include <optional>
#include <string>

namespace zilt_derive {

/// A plain or raw string literal; byte strings and C strings are not.
class StringLiteral {
public:
    /// Consumes the string literal that comes next, bare or alone in invisible groups.
    static std::optional<StringLiteral> eat(syntax::Cursor& cursor);

    /// The text, with escapes and line continuations resolved.
    std::string value() const;

    Span span() const { return token_->span(); }
    void to_tokens(TokenStream& out) const { out.push(*token_); }

private:
    explicit StringLiteral(const Token& token) : token_(&token) {}

    const Token* token_;
};

} // namespace zilt_derive
