// `#[derive(Parser)]`: all that `Args` gives a struct or `Subcommand` an enum, as the top level of
// a command-line interface that is named after the package.
#pragma once

#include "syntax/definitions.h"

namespace zilt_derive::derives::parser {

Result<TokenStream> derive_parser(const TypeDefinition& input);

} // namespace zilt_derive::derives::parser
