// The words that Rust keeps for itself.
#pragma once

#include <string_view>

namespace zilt_derive::syntax {

/// Whether `word` is a strict or reserved keyword in any edition.
bool is_keyword(std::string_view word);

/// Whether `word` can name a type, field or variable in some edition. A macro is not told the
/// edition of its input, and a field called `gen` is fine before 2024.
bool can_be_name(std::string_view word);

/// Whether `word` can be a segment of a path: a name, `crate`, `self`, `Self` or `super`.
bool can_be_path_segment(std::string_view word);

} // namespace zilt_derive::syntax
