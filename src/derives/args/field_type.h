// What the generators for named fields need to know of a field's type.
#pragma once

#include "derives/members.h"

namespace zilt_derive::derives::args {

/// The shape of the type of a field that is not skipped.
inline const Sp<Ty>& shape_of(const Item& field) {
    return field.kind()->ty().value();
}

/// The type that a subcommand or flattened field hands its work to: the `T` of `T` or `Option<T>`.
inline TypeNode delegate_type(const FieldDefinition& field, const Item& item) {
    return shape_of(item) == Ty::Option ? utils::ty::sub_type(field.type).value() : field.type;
}

} // namespace zilt_derive::derives::args
