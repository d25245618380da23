// The code that takes the value of one argument out of the matches.
#pragma once

#include "derives/members.h"

namespace zilt_derive::derives::args {

/// Without `update`, the field's initialiser. With it, a statement that assigns the field if its
/// argument is present; `update` is what binds the field's name for that, and may be empty.
TokenStream gen_parsers(const Item& item, const Sp<Ty>& ty, const Ident& field_name,
                        const FieldDefinition& field, const TokenStream* update);

} // namespace zilt_derive::derives::args
