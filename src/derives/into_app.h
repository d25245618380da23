// The implementation of `zilt::CommandFactory`, which makes the top-level command of a parser.
#pragma once

#include "derives/members.h"

namespace zilt_derive::derives::into_app {

TokenStream gen_for_struct(const Item& item, const Ident& name, const GenericsNode& generics);
TokenStream gen_for_enum(const Item& item, const Ident& name, const GenericsNode& generics);

} // namespace zilt_derive::derives::into_app
