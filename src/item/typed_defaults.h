// Default values written in the field's own type: `default_value_t`, `default_values_t`,
// `default_value_os_t` and `default_values_os_t`.
//
// The runtime takes a default as `'static` text. So the generated code renders the typed value on
// first use and keeps the text in a static of its own.
#pragma once

#include "attr.h"
#include "item/method.h"
#include "syntax/types.h"

#include <optional>

namespace zilt_derive::item {

/// The `default_value` or `default_values` call for `entry`, which has one of the four names.
/// With `is_value_enum`, a value is rendered as the name of its possible value.
Result<Method> typed_default_method(const attr::ZiltAttr& entry,
                                    const std::optional<TypeNode>& field_type, bool is_value_enum);

} // namespace zilt_derive::item
