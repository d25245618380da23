// Which helper attribute an entry may be written under.
#pragma once

#include "attr.h"

#include <span>

namespace zilt_derive::item {

/// Fails unless `attr` is written under the family that its item's kind calls for. The entries of
/// a command may also be those of its `group`.
Status assert_item_family(const attr::ZiltAttr& attr, attr::AttrKind expected);

/// Fails unless the built-in name of `attr` is written under one of the families that know it.
Status assert_attr_kind(const attr::ZiltAttr& attr, std::span<const attr::AttrKind> possible);

} // namespace zilt_derive::item
