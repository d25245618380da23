// Patterns, which expressions hold in closures, `let` conditions and `for` loops.
#pragma once

#include "syntax/cursor.h"

namespace zilt_derive::syntax {

Status skip_pattern(Cursor& cursor);

/// A pattern that leaves a following `|` alone, as the parameter of a closure must.
Status skip_pattern_without_alternatives(Cursor& cursor);

} // namespace zilt_derive::syntax
