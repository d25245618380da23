// The implementations that stand in for those of a failed derive.
//
// They never run, since a compile error follows them. They are there so that the user sees that
// one error, and not another for every use of a trait that the type would otherwise lack.
#pragma once

#include "tokens/token_tree.h"

namespace zilt_derive::dummies {

/// `zilt::Parser` and `zilt::CommandFactory`.
TokenStream parser(const Ident& name);

/// `zilt::Args` and `zilt::FromArgMatches`.
TokenStream args(const Ident& name);

/// `zilt::Subcommand` and `zilt::FromArgMatches`.
TokenStream subcommand(const Ident& name);

TokenStream value_enum(const Ident& name);

} // namespace zilt_derive::dummies
