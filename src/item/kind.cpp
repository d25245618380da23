#include "item/kind.h"

#include <array>

namespace zilt_derive::item {

Kind Kind::skip(const std::optional<attr::AttrValue>& value, attr::AttrKind family) {
    Kind kind(Skip);
    kind.skip_value_ = value;
    kind.skip_family_ = family;
    return kind;
}

std::string_view Kind::name() const {
    static constexpr std::array<std::string_view, 8> names = {
        "arg",        "command", "value", "from_global",
        "subcommand", "flatten", "skip",  "external_subcommand",
    };
    return names[role_];
}

attr::AttrKind Kind::attr_kind() const {
    switch (role_) {
    case Arg:
    case FromGlobal:
        return attr::AttrKind::Arg;
    case Command:
    case Subcommand:
    case Flatten:
    case ExternalSubcommand:
        return attr::AttrKind::Command;
    case Value:
        return attr::AttrKind::Value;
    case Skip:
        break;
    }
    return skip_family_.value();
}

bool Kind::can_become(Role next) const {
    switch (role_) {
    case Arg:
        return next == FromGlobal || next == Subcommand || next == Flatten || next == Skip;
    case Command:
        return next == Subcommand || next == Flatten || next == Skip || next == ExternalSubcommand;
    case Value:
        return next == Skip;
    default:
        return false;
    }
}

} // namespace zilt_derive::item
