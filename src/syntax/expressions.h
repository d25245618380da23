// Expressions, as ranges of the input that are known to be well formed.
//
// Only a grammar can tell where `|a, b| a + b` or `x as Pair<A, B>` ends, and that `a < b, c > d`
// is two expressions. This one descends into parentheses, brackets and struct literals. The
// insides of blocks, `match` bodies and macro calls are left for the compiler to judge, so that new
// syntax there keeps working.
#pragma once

#include "syntax/cursor.h"

namespace zilt_derive {

class ExprNode {
public:
    static Result<ExprNode> parse(syntax::Cursor& cursor);

    /// The expression as written, with parentheses around the fragments that need them.
    void to_tokens(TokenStream& out) const;

private:
    ExprNode(TokenRange tokens, syntax::Fragments fragile_fragments)
        : tokens_(tokens), fragile_fragments_(std::move(fragile_fragments)) {}

    TokenRange tokens_;
    syntax::Fragments fragile_fragments_;
};

namespace syntax {

/// A block follows a condition (of `if`, `while`, `match` or `for`), so there `{` never opens a
/// struct literal.
enum class ExpressionContext { Value, Condition };

Status skip_expression(Cursor& cursor);
Status skip_condition(Cursor& cursor);

} // namespace syntax
} // namespace zilt_derive
