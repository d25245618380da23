#include "tokens/token_stream.h"

#include "tokens/invariant.h"

#include <utility>

namespace zilt_derive {

Span TokenRange::span() const {
    return empty() ? Span::call_site() : Span{begin_->handle, (end_ - 1)->handle};
}

TokenRange TokenRange::unwrapped() const {
    TokenRange inner = *this;
    while (!inner.empty() && inner.begin_->opens(Delimiter::None) &&
           tree(*inner.begin_).end_ == inner.end_)
        inner = {inner.begin_ + 1, inner.end_ - 1};
    return inner;
}

void TokenRange::to_tokens(TokenStream& out) const {
    out.append(*this);
}

TokenStream::TokenStream() noexcept = default;
TokenStream::TokenStream(const TokenStream& other) = default;
TokenStream::TokenStream(TokenStream&& other) noexcept = default;
TokenStream& TokenStream::operator=(const TokenStream& other) = default;
TokenStream& TokenStream::operator=(TokenStream&& other) noexcept = default;
TokenStream::~TokenStream() = default;

void TokenStream::push(Token token) {
    if (token.kind == TokenKind::Open)
        token.extent = std::exchange(open_group_, static_cast<std::uint32_t>(size() + 1));
    else if (token.kind == TokenKind::Close)
        token = close_innermost_group();
    tokens_.push_back(token);
}

void TokenStream::push(Token token, const Shared<std::string>& owner) {
    texts_.push_back(owner);
    push(token);
}

Token TokenStream::close_innermost_group() {
    if (open_group_ == 0)
        broken_invariant("a group is closed that was never opened");
    const std::uint32_t index = open_group_ - 1;
    Token& open = tokens_[index];
    open_group_ = std::exchange(open.extent, static_cast<std::uint32_t>(size() - index));

    Token close = open;
    close.kind = TokenKind::Close;
    close.extent = 0;
    return close;
}

void TokenStream::append(TokenRange tokens) {
    if (tokens.empty())
        return;
    tokens_.insert(tokens_.end(), tokens.begin(), tokens.end());
    tokens_.back().spacing = Spacing::Alone;
}

void TokenStream::reserve(std::size_t size) {
    tokens_.reserve(size);
}

TokenRange TokenStream::range() const {
    if (open_group_ != 0)
        broken_invariant("a group is opened and never closed");
    return {tokens_.data(), tokens_.data() + tokens_.size()};
}

TokenStream TokenStream::shared() && {
    tokens_.shrink_to_fit();
    TokenStream handle;
    handle.splices_.emplace_back(std::move(*this));
    handle.push({.data = &handle.splices_.back().get(), .kind = TokenKind::Splice});
    return handle;
}

TokenStream TokenStream::flattened() const {
    TokenStream flat;
    flatten_into(flat);
    return flat;
}

// Splices nest only as deeply as the generators call one another.
void TokenStream::flatten_into(TokenStream& out) const {
    for (const Token& token : range()) {
        if (token.kind == TokenKind::Splice)
            token.spliced().flatten_into(out);
        else
            out.push(token);
    }
    for (const Shared<std::string>& text : texts_)
        out.texts_.push_back(text);
}

void TokenStream::to_tokens(TokenStream& out) const {
    out.append(range());
    for (const Shared<std::string>& text : texts_)
        out.texts_.push_back(text);
    for (const Shared<TokenStream>& splice : splices_)
        out.splices_.push_back(splice);
}

} // namespace zilt_derive
