// Rust source text as the tokens that the compiler would hand to a derive.
//
// Doc comments become `#[doc = "..."]`, `$crate` is one identifier, and `«...»` writes the
// invisible group that `macro_rules!` leaves around a fragment.
#pragma once

#include "tokens/token_stream.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zilt_derive::support {

/// What `Source::excerpt` gives for the span of the call site.
inline constexpr std::string_view call_site = "<call site>";

/// Adds to `lex_token` the tokens that only a macro expansion can produce.
std::optional<Token> lex_input_token(std::string_view text);

class Source {
public:
    explicit Source(std::string text);

    // The tokens point into the text.
    Source(Source&&) = delete;

    /// Whether the text is UTF-8 that consists of tokens, with balanced delimiters.
    bool is_well_formed() const { return is_well_formed_; }

    /// Throws unless the text is well formed.
    const TokenStream& tokens() const;

    /// The text that an error with this span would underline.
    std::string_view excerpt(Span span) const;

    /// The token at the start of `snippet`. Throws unless the text holds that snippet just once.
    Handle handle_at(std::string_view snippet) const;

private:
    struct Region {
        std::size_t begin;
        std::size_t end;
    };

    struct OpenGroup {
        Delimiter delimiter;
        Handle handle;
    };

    bool lex();
    bool push(Token token, std::string_view written);
    void push_doc_comment(std::string_view comment);

    std::string text_;
    /// The literals that doc comments have become.
    std::deque<std::string> doc_literals_;
    TokenStream tokens_;
    /// By handle, less one.
    std::vector<Region> regions_;
    std::vector<OpenGroup> open_groups_;
    bool is_well_formed_;
};

} // namespace zilt_derive::support
