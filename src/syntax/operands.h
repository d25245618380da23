// The operands of an expression: what stands between its operators.
#pragma once

#include "syntax/expressions.h"

namespace zilt_derive::syntax {

/// Whether a block comes next, written out or substituted by `macro_rules!`.
bool at_block(const Cursor& cursor);

/// A literal, path, group or control-flow construct, with the calls, fields, indexes and `?`
/// that follow it.
Status skip_operand(Cursor& cursor, ExpressionContext context);

} // namespace zilt_derive::syntax
