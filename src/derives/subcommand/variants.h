// How the generators of a subcommand enum sort its variants, and the shapes that each sort needs.
#pragma once

#include "derives/members.h"

#include <vector>

namespace zilt_derive::derives::subcommand {

/// Makes the code of a variant that has a name of its own: a command, or a nested subcommand.
using NamedGenerator = Result<TokenStream>(const VariantDefinition&, const Item&);

/// Makes the code of a flattened variant, given the variant's name and the type inside it.
using FlattenedGenerator = TokenStream(const Ident&, const TypeNode&);

/// The code of each variant of that sort, in declaration order, up to the first error.
Result<std::vector<TokenStream>> map_named(const VariantList& variants, NamedGenerator& generate);
Result<std::vector<TokenStream>> map_flattened(const VariantList& variants,
                                               FlattenedGenerator& generate);

/// The code that offers a subcommand to the flattened variants, until one claims its name.
/// `generate` makes the `if` of each. A type with an external subcommand claims every name, so the
/// enum's own subcommands are not offered.
Result<TokenStream> offer_to_flattened(const VariantList& variants, FlattenedGenerator& generate);

// The type inside a tuple variant of one field; for any other variant, the error of its sort.
Result<TypeNode> named_tuple_type(const VariantDefinition& variant);
Result<TypeNode> flattened_type(const VariantDefinition& variant);
Result<TypeNode> external_type(const VariantDefinition& variant);

} // namespace zilt_derive::derives::subcommand
