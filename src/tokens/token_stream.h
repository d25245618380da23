// Sequences of tokens: `TokenStream` owns them and `TokenRange` borrows them.
//
// Both are flat. A group is an `Open` token, its contents and a `Close` token, so nothing recurses
// to copy or destroy a stream, however deeply its groups nest.
//
// Generated code is put together from the inside out, and copying it again at every level would
// multiply its cost. So a long generated stream is `shared()`: it shrinks to one `Splice` token,
// which those who read generated code follow. The input never holds one.
#pragma once

#include "tokens/shared.h"
#include "tokens/token.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zilt_derive {

/// A value that can append its own tokens to a stream.
template <class T>
concept TokenRender = requires(const T& value, TokenStream& out) {
    value.to_tokens(out);
};

/// Consecutive whole token trees of a stream that outlives the range.
class TokenRange {
public:
    TokenRange() = default;
    TokenRange(const Token* begin, const Token* end) : begin_(begin), end_(end) {}

    /// The one tree that starts at `first`: that token, or the whole group that it opens.
    static TokenRange tree(const Token& first) { return {&first, &first + first.extent + 1}; }

    const Token* begin() const { return begin_; }
    const Token* end() const { return end_; }
    bool empty() const { return begin_ == end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }

    /// From the first token to the last; the call site if there is none.
    Span span() const;

    /// The range without the invisible groups that enclose all of it.
    TokenRange unwrapped() const;

    void to_tokens(TokenStream& out) const;

private:
    const Token* begin_ = nullptr;
    const Token* end_ = nullptr;
};

class TokenStream {
public:
    // Defined out of line: streams are made, moved and dropped all over the generators, and
    // inlining that each time would cost users more to compile than it could ever save.
    TokenStream() noexcept;
    TokenStream(const TokenStream& other);
    TokenStream(TokenStream&& other) noexcept;
    TokenStream& operator=(const TokenStream& other);
    TokenStream& operator=(TokenStream&& other) noexcept;
    ~TokenStream();

    template <TokenRender T>
    static TokenStream of(const T& value) {
        TokenStream stream;
        value.to_tokens(stream);
        return stream;
    }

    /// Appends one token. A `Close` token ends the innermost open group, whatever its delimiter.
    void push(Token token);

    /// Appends a token whose text is `owner`'s, which the stream keeps alive from here on.
    void push(Token token, const Shared<std::string>& owner);

    /// Appends a copy of `tokens`, whose last punctuation will not join what is appended next.
    void append(TokenRange tokens);

    void reserve(std::size_t size);
    std::size_t size() const { return tokens_.size(); }

    /// All tokens. Every group must have been closed.
    TokenRange range() const;

    /// The same tokens behind one splice, which is cheap to append however long they are.
    TokenStream shared() &&;

    /// The same tokens with every splice written out.
    TokenStream flattened() const;

    void to_tokens(TokenStream& out) const;

private:
    void flatten_into(TokenStream& out) const;
    Token close_innermost_group();

    std::vector<Token> tokens_;
    /// What the tokens point to.
    std::vector<Shared<std::string>> texts_;
    std::vector<Shared<TokenStream>> splices_;
    /// One more than the index of the innermost group still open, or zero. Until a group is closed,
    /// its `extent` holds the previous value, which makes the open groups a stack at no cost.
    std::uint32_t open_group_ = 0;
};

} // namespace zilt_derive
