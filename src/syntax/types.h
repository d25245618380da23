// Types, as ranges of the input that are known to be well formed.
#pragma once

#include "syntax/cursor.h"

namespace zilt_derive {

class TypeNode {
public:
    static Result<TypeNode> parse(syntax::Cursor& cursor);

    /// Whether the type is `()`, outside any invisible group.
    bool is_empty_tuple() const;

    TokenRange tokens() const { return tokens_; }
    Span span() const { return tokens_.span(); }
    void to_tokens(TokenStream& out) const { out.append(tokens_); }

private:
    explicit TypeNode(TokenRange tokens) : tokens_(tokens) {}

    TokenRange tokens_;
};

namespace syntax {

Status skip_type(Cursor& cursor);

/// A type that leaves a following `+` alone, as after `&`, `as` and `->`.
Status skip_type_without_plus(Cursor& cursor);

/// `+ Bound + Bound`, if it comes next.
Status skip_further_bounds(Cursor& cursor);

/// `-> Type`, if it comes next.
Status skip_return_type(Cursor& cursor);

/// `: Bound + Bound`, if it comes next. The list may be empty or end with `+`.
Status skip_colon_and_bounds(Cursor& cursor);

} // namespace syntax
} // namespace zilt_derive
