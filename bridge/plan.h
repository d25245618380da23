// The output of an expansion, arranged so that the bridge can hand it over cheaply.
//
// Each word and each stream that the bridge makes costs a call into the compiler's library, and
// generated code repeats itself a great deal. So equal words and equal group contents are listed
// once. The user's own identifiers, literals and groups go back by handle, which keeps what no
// copy could: `$crate`, and the hygiene of everything inside.
#pragma once

#include "abi.h"
#include "tokens/token_stream.h"

#include <cstdint>
#include <vector>

namespace zilt_derive::bridge {

/// Owns the parts of an `Output`.
struct Plan {
    /// Keeps the text of the words alive.
    TokenStream tokens;
    std::vector<Word> words = {};
    std::vector<Tree> trees = {};
    std::vector<std::uint32_t> stream_sizes = {};
};

Plan make_plan(TokenStream tokens);

} // namespace zilt_derive::bridge
