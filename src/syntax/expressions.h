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

    void to_tokens(TokenStream& out) const { out.append(tokens_); }

private:
    explicit ExprNode(TokenRange tokens) : tokens_(tokens) {}

    TokenRange tokens_;
};

namespace syntax {

/// A block follows a condition (of `if`, `while`, `match` or `for`), so there `{` never opens a
/// struct literal.
enum class ExpressionContext { Value, Condition };

Status skip_expression(Cursor& cursor);
Status skip_condition(Cursor& cursor);

} // namespace syntax
} // namespace zilt_derive
