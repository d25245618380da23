/*
 * Lexes source text and remembers where each token was written. The constructor checks the UTF-8
 * and runs `lex`, which skips blanks and plain comments and hands the rest to `push`. There a
 * token's handle becomes its place in `regions_` plus one, and `excerpt` and `handle_at` use that
 * to go from spans to text and back.
 */
#include "support/source.h"

#include "support/printer.h"
#include "text/unicode.h"
#include "text/utf8.h"
#include "tokens/lexer.h"

#include <stdexcept>
#include <utility>

namespace zilt_derive::support {
namespace {

/// The comment that `text` starts with; empty if there is none.
std::string_view leading_comment(std::string_view text) {
    if (text.starts_with("//"))
        return text.substr(0, text.find('\n'));
    std::size_t depth = 0;
    std::size_t size = 0;
    do {
        const std::string_view pair = text.substr(size, 2);
        if (pair == "/*")
            ++depth;
        else if (depth == 0 || pair.empty())
            return {};
        else if (pair == "*/")
            --depth;
        size += pair == "/*" || pair == "*/" ? 2 : 1;
    } while (depth > 0);
    return text.substr(0, size);
}

bool is_doc_comment(std::string_view comment) {
    if (comment.starts_with("///"))
        return !comment.starts_with("////");
    return comment.starts_with("/**") && !comment.starts_with("/***") && comment != "/**/";
}

} // namespace

std::optional<Token> lex_input_token(std::string_view text) {
    const std::pair<std::string_view, TokenKind> extras[] = {
        {"«", TokenKind::Open},
        {"»", TokenKind::Close},
        {"$crate", TokenKind::Ident},
    };
    for (const auto& [spelling, kind] : extras) {
        if (text.starts_with(spelling))
            return Token::make(kind, text.substr(0, spelling.size()));
    }
    return lex_token(text);
}

// `lex` fills the other members, so `is_well_formed_` has to stay declared after them all.
Source::Source(std::string text)
    : text_(std::move(text)), is_well_formed_(text::is_valid_utf8(text_) && lex()) {}

const TokenStream& Source::tokens() const {
    if (!is_well_formed_)
        throw std::invalid_argument("not a sequence of token trees: " + text_);
    return tokens_;
}

std::string_view Source::excerpt(Span span) const {
    if (span.first == call_site_handle)
        return call_site;
    // Handles start at 1. The region of an opening delimiter reaches to its closing one, so a span
    // of that token alone yields the whole group.
    const std::size_t begin = regions_.at(span.first - 1).begin;
    return std::string_view(text_).substr(begin, regions_.at(span.last - 1).end - begin);
}

Handle Source::handle_at(std::string_view snippet) const {
    const std::size_t position = text_.find(snippet);
    for (std::size_t index = 0; index < regions_.size(); ++index) {
        if (regions_[index].begin == position && position == text_.rfind(snippet))
            return static_cast<Handle>(index + 1);
    }
    throw std::invalid_argument("not the start of exactly one token: " + std::string(snippet));
}

bool Source::lex() {
    std::string_view rest = text::trim_start(text_);
    while (!rest.empty()) {
        std::string_view written = leading_comment(rest);
        if (is_doc_comment(written)) {
            push_doc_comment(written);
        } else if (written.empty()) {
            const std::optional<Token> token = lex_input_token(rest);
            if (!token || !push(*token, token->text()))
                return false;
            written = token->text();
        }
        rest = text::trim_start(rest.substr(written.size()));
    }
    return open_groups_.empty();
}

bool Source::push(Token token, std::string_view written) {
    // `written` must be a view into `text_`, as its offset comes from the pointers.
    const auto begin = static_cast<std::size_t>(written.data() - text_.data());
    const std::size_t end = begin + written.size();
    if (token.kind == TokenKind::Close) {
        if (open_groups_.empty() || open_groups_.back().delimiter != token.delimiter)
            return false;
        // A closing token gets no region but extends that of its opener: in `(a)` the region of
        // `(` grows from 0–1 to 0–3.
        regions_[open_groups_.back().handle - 1].end = end;
        open_groups_.pop_back();
    } else {
        regions_.push_back({begin, end});
        token.handle = static_cast<Handle>(regions_.size());
    }
    if (token.kind == TokenKind::Open) {
        token.text_size = 0;
        open_groups_.push_back({token.delimiter, token.handle});
    }
    token.from_input = true;
    tokens_.push(token);
    return true;
}

void Source::push_doc_comment(std::string_view comment) {
    const std::size_t closing_size = comment.starts_with("/*") ? 2 : 0;
    const std::string_view text = comment.substr(3, comment.size() - 3 - closing_size);
    // Tokens point into the literal, and a deque does not move its elements when it grows at the
    // end.
    const std::string& literal = doc_literals_.emplace_back(spell_literal(text, '"'));
    // All six tokens share the region of the comment. The literal can pass as a C string because
    // null characters were escaped.
    for (const std::string_view token : {"#", "[", "doc", "=", literal.c_str(), "]"})
        push(lex_token(token).value(), comment);
}

} // namespace zilt_derive::support
