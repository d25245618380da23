// The four kinds of token tree, as types of their own.
#pragma once

#include "tokens/shared.h"
#include "tokens/token_stream.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zilt_derive {

class Ident {
public:
    explicit Ident(const Token& token) : token_(token) {}

    /// A generated identifier. `text` is borrowed, and must outlive every stream that it enters.
    explicit Ident(std::string_view text, Span span = Span::call_site())
        : token_(Token::make(TokenKind::Ident, text, span)) {}

    /// The identifier as written, with the `r#` of a raw identifier.
    std::string_view text() const { return token_.text(); }
    std::string_view unraw() const;
    Span span() const { return token_.span(); }

    bool operator==(std::string_view other) const;

    void to_tokens(TokenStream& out) const { out.push(token_); }

private:
    Token token_;
};

/// One punctuation character.
class Punct {
public:
    explicit Punct(const Token& token) : token_(token) {}

    void to_tokens(TokenStream& out) const { out.append(TokenRange::tree(token_)); }

private:
    Token token_;
};

/// A generated literal, which owns its value.
class Literal {
public:
    static Literal string(std::string_view value, Span span = Span::call_site());
    /// `value` is the UTF-8 encoding of exactly one character.
    static Literal character(std::string_view value);
    static Literal usize_suffixed(std::size_t value);

    void to_tokens(TokenStream& out) const;

private:
    Literal(TokenKind kind, std::string_view value, Span span);

    Shared<std::string> value_;
    Token token_;
};

/// A delimited group within a stream that outlives it.
class Group {
public:
    explicit Group(const Token& open) : open_(&open) {}

    TokenRange contents() const { return {open_ + 1, open_ + open_->extent}; }
    Span span() const { return open_->span(); }

private:
    const Token* open_;
};

} // namespace zilt_derive
