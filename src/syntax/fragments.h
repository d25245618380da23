// Keeping a fragment that `macro_rules!` has substituted into an expression in one piece.
//
// The compiler ignores the invisible groups that a derive hands back, except those inside another
// of the user's groups. At the top level of a value, `$sum * 2` would come out as `1 + 2 * 2`.
#pragma once

#include "syntax/expressions.h"

namespace zilt_derive::syntax {

/// Whether a fragment comes next that, as an operand, could be misread without its bounds.
bool at_fragile_operand(const Cursor& cursor, ExpressionContext context);

/// Appends `tokens`, with parentheses around each of `fragments` at that fragment's span.
void append_parenthesizing(TokenRange tokens, const Fragments& fragments, TokenStream& out);

} // namespace zilt_derive::syntax
