// The variables that pieces of generated code share.
//
// Under `macro_rules!` hygiene, two identifiers name the same local only if their spans agree. A
// template with a span of its own therefore interpolates these, which carry that of the call site.
#pragma once

#include "tokens/token_tree.h"

namespace zilt_derive::derives::locals {

inline Ident app() {
    return Ident("__zilt_app");
}

inline Ident subcommand() {
    return Ident("__zilt_subcommand");
}

inline Ident arg_matches() {
    return Ident("__zilt_arg_matches");
}

inline Ident name() {
    return Ident("__zilt_name");
}

} // namespace zilt_derive::derives::locals
