// `#[derive(ValueEnum)]`: an enum as the closed set of values that an argument can take.
#pragma once

#include "syntax/definitions.h"

namespace zilt_derive::derives::value_enum {

Result<TokenStream> derive_value_enum(const TypeDefinition& input);

} // namespace zilt_derive::derives::value_enum
