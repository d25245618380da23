// `#[derive(Subcommand)]`, and its generators.
#pragma once

#include "derives/members.h"

namespace zilt_derive::derives::subcommand {

Result<TokenStream> derive_subcommand(const TypeDefinition& input);

/// The implementations of `zilt::FromArgMatches` and `zilt::Subcommand`.
Result<TokenStream> gen_for_enum(const Item& item, const Ident& name, const GenericsNode& generics,
                                 const VariantList& variants);

/// The whole method `from_arg_matches_mut`.
Result<TokenStream> gen_from_arg_matches(const VariantList& variants);

/// The whole method `update_from_arg_matches_mut`.
Result<TokenStream> gen_update_from_arg_matches(const VariantList& variants);

/// The body of `augment_subcommands`, or of `augment_subcommands_for_update`.
Result<TokenStream> gen_augment(const VariantList& variants, const Item& parent, bool for_update);

/// The body of `has_subcommand`.
Result<TokenStream> gen_has_subcommand(const VariantList& variants);

} // namespace zilt_derive::derives::subcommand
