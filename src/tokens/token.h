// The record that token streams are arrays of.
//
// A token does not own its text. That belongs to the input of the expansion, to the program (the
// text of a template), or to the stream that holds the token (the value of a generated literal).
#pragma once

#include "tokens/span.h"

#include <cstdint>
#include <string_view>

namespace zilt_derive {

class TokenStream;

enum class TokenKind : std::uint8_t {
    Ident,
    Punct,
    /// A literal of any type as the user wrote it, with its quotes, escapes and suffix.
    SourceLiteral,
    /// Generated literals. Their text is the value; spelling it is left to the compiler.
    String,
    Char,
    Integer,
    Usize,
    /// The two ends of a group, which have the same delimiter and handle.
    Open,
    Close,
    /// Stands for all the tokens of a generated stream, which is shared rather than copied.
    Splice,
};

/// `None` is the invisible group that `macro_rules!` leaves around a substituted fragment.
enum class Delimiter : std::uint8_t { Parenthesis, Bracket, Brace, None };

/// `Joint` punctuation forms one operator, or a lifetime, with the token after it.
enum class Spacing : std::uint8_t { Alone, Joint };

struct Token {
    /// The text, or the stream of a `Splice`.
    const void* data = nullptr;
    std::uint32_t text_size = 0;
    Handle handle = call_site_handle;
    /// How far after an `Open` token its `Close` token lies; zero for all other tokens.
    std::uint32_t extent = 0;
    TokenKind kind = TokenKind::Ident;
    Delimiter delimiter = Delimiter::None;
    Spacing spacing = Spacing::Alone;
    /// Whether this is the very token that `handle` names, rather than one that borrows its span.
    bool from_input = false;

    static Token make(TokenKind kind, std::string_view text, Span span = Span::call_site()) {
        return {.data = text.data(),
                .text_size = static_cast<std::uint32_t>(text.size()),
                .handle = span.first,
                .kind = kind};
    }

    std::string_view text() const { return {static_cast<const char*>(data), text_size}; }
    const TokenStream& spliced() const { return *static_cast<const TokenStream*>(data); }
    Span span() const { return Span::of(handle); }

    bool is_punct(char c) const { return kind == TokenKind::Punct && text().front() == c; }
    bool opens(Delimiter wanted) const { return kind == TokenKind::Open && delimiter == wanted; }
};

} // namespace zilt_derive
