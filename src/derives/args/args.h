// `#[derive(Args)]`, and the generators for named fields that struct-like variants share with it.
#pragma once

#include "derives/members.h"

namespace zilt_derive::derives::args {

Result<TokenStream> derive_args(const TypeDefinition& input);

/// The named `fields` of the struct or variant whose item is `item`.
Result<FieldList> collect_args_fields(const Item& item, const CommaList<FieldDefinition>& fields);

/// The implementations of `zilt::FromArgMatches` and `zilt::Args`.
Result<TokenStream> gen_for_struct(const Item& item, const Ident& name,
                                   const GenericsNode& generics, const FieldList& fields);

/// The inner attribute that opens every method body that reads matches.
TokenStream raw_deprecated();

/// A block that registers `fields` on the command in `app_var` and yields that command. The
/// interface `for_update` makes the arguments optional, since the value being updated is complete.
Result<TokenStream> gen_augment(const FieldList& fields, const Ident& app_var, const Item& parent,
                                bool for_update);

/// The braced field initialisers that build a value from the matches.
Result<TokenStream> gen_constructor(const FieldList& fields);

/// The statements that update a value from the matches. They reach the fields through `self`, or
/// else through bindings that have the fields' names.
TokenStream gen_updater(const FieldList& fields, bool use_self);

} // namespace zilt_derive::derives::args
