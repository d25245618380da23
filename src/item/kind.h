// The role of an item.
#pragma once

#include "attr.h"
#include "utils/spanned.h"
#include "utils/ty.h"

#include <optional>
#include <string_view>

namespace zilt_derive::item {

using utils::spanned::Sp;
using utils::ty::Ty;

class Kind {
public:
    enum Role { Arg, Command, Value, FromGlobal, Subcommand, Flatten, Skip, ExternalSubcommand };

    /// A bare role, which is all there is to `Value` and `ExternalSubcommand`.
    explicit Kind(Role role) : role_(role) {}

    /// One of the five roles that carry the shape of the item's type.
    Kind(Role role, const Sp<Ty>& ty) : role_(role), ty_(ty) {}

    /// `family` is the one that the item's entries belonged under before it was skipped.
    static Kind skip(const std::optional<attr::AttrValue>& value, attr::AttrKind family);

    operator Role() const { return role_; }

    /// The word for the role in messages.
    std::string_view name() const;

    /// The family that the item's entries must be written under.
    attr::AttrKind attr_kind() const;

    /// Whether an entry may give an item of this kind the role `next`.
    bool can_become(Role next) const;

    const std::optional<Sp<Ty>>& ty() const { return ty_; }

    /// The value of `skip = value`.
    const std::optional<attr::AttrValue>& skip_value() const { return skip_value_; }

private:
    Role role_;
    std::optional<Sp<Ty>> ty_;
    std::optional<attr::AttrValue> skip_value_;
    std::optional<attr::AttrKind> skip_family_;
};

} // namespace zilt_derive::item
