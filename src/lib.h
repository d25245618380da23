// The entry functions of the four derives.
//
// Each returns the generated implementations or, for a faulty definition, fallback implementations
// and one compile error. The result borrows from `input`. An exception is a broken invariant.
#pragma once

#include "tokens/token_stream.h"

namespace zilt_derive {

using EntryFunction = TokenStream(const TokenStream& input);

TokenStream value_enum(const TokenStream& input);
TokenStream parser(const TokenStream& input);
TokenStream subcommand(const TokenStream& input);
TokenStream args(const TokenStream& input);

} // namespace zilt_derive
