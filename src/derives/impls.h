// What the implementations of the runtime's traits have in common.
#pragma once

#include "derives/members.h"

namespace zilt_derive::derives {

/// Fails if an entry has given the container a role that only fields and variants can have.
Status assert_container_kind(const Item& container, Kind::Role expected);

/// The attributes before an implementation, which keep lints off code that users cannot change.
TokenStream lint_allowances();

/// `impl<...> zilt::Trait for Name<...> where ...`
TokenStream impl_header(std::string_view trait, const Ident& name, const GenericsNode& generics);

/// The implementation of `zilt::FromArgMatches`, around the two methods that do its work.
TokenStream gen_from_arg_matches_impl(const Ident& name, const GenericsNode& generics,
                                      const TokenStream& from_arg_matches_mut,
                                      const TokenStream& update_from_arg_matches_mut);

/// The expression that lets `ty` build itself from the matches, and passes its error on.
TokenStream build_from_matches(const TypeNode& ty, Span span = Span::call_site());

/// The builder calls that make a command demand a subcommand, and those that lift the demand.
TokenStream require_subcommand(Span span = Span::call_site());
TokenStream waive_subcommand(Span span = Span::call_site());

/// The method of `zilt::Args`, or of `zilt::Subcommand`, that registers the type's interface.
Ident augment_args_method(bool for_update, Span span);
Ident augment_subcommands_method(bool for_update, Span span);

} // namespace zilt_derive::derives
