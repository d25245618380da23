// The shapes of field types, which decide how an argument is registered and read.
//
// A macro sees names, not types. So only a path of one segment counts: `std::vec::Vec<T>` and an
// alias of a vector both have the shape `Other`, which is also how a user opts out.
#pragma once

#include "syntax/types.h"
#include "utils/spanned.h"

#include <optional>
#include <string_view>

namespace zilt_derive::utils::ty {

class Ty {
public:
    enum Shape { Unit, Vec, Option, OptionOption, OptionVec, Other };

    constexpr Ty(Shape shape) : shape_(shape) {}
    constexpr operator Shape() const { return shape_; }

    /// The shape of `ty`, at the span of all of `ty`.
    static spanned::Sp<Ty> from_type(const TypeNode& ty);

    /// The shape as messages show it.
    std::string_view as_str() const;

private:
    Shape shape_;
};

/// The element type under the `Vec` and `Option` layers that the shape of `ty` names.
TypeNode inner_type(const TypeNode& ty);

/// The `X` of `Name<X>`, whatever the name.
std::optional<TypeNode> sub_type(const TypeNode& ty);

/// The `X` of `name<X>`.
std::optional<TypeNode> subty_if_name(const TypeNode& ty, std::string_view name);

/// Whether `ty` is `name`, without arguments.
bool is_simple_ty(const TypeNode& ty, std::string_view name);

} // namespace zilt_derive::utils::ty
