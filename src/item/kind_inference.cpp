// The first pass over an item's entries, which settles its kind. The kind must be known before
// any other entry is applied, since it decides which family they all belong under.
#include "item/item.h"

#include "utils/error.h"

namespace zilt_derive::item {
namespace {

/// The kind that `entry` asks for on an item that is now `current`, if it asks for one.
std::optional<Kind> requested_kind(const attr::ZiltAttr& entry, const Sp<Kind>& current) {
    using attr::MagicAttrName;
    if (!entry.magic || entry.is_call())
        return std::nullopt;
    const Sp<Ty> shape = current->ty().value_or(Sp<Ty>(Ty::Other, current.span()));
    switch (*entry.magic) {
    case MagicAttrName::FromGlobal:
        return Kind(Kind::FromGlobal, shape);
    case MagicAttrName::Subcommand:
        return Kind(Kind::Subcommand, shape);
    case MagicAttrName::Flatten:
        return Kind(Kind::Flatten, shape);
    case MagicAttrName::ExternalSubcommand:
        return Kind(Kind::ExternalSubcommand);
    case MagicAttrName::Skip:
        if (entry.kind == attr::AttrKind::Group)
            return std::nullopt;
        return Kind::skip(entry.value, current->attr_kind());
    default:
        return std::nullopt;
    }
}

} // namespace

Status Item::infer_kind(std::span<const attr::ZiltAttr> attrs) {
    for (const attr::ZiltAttr& entry : attrs) {
        const std::optional<Kind> kind = requested_kind(entry, kind_);
        if (!kind)
            continue;
        if (*kind != Kind::Skip)
            ZILT_TRY(entry.expect_bare());
        ZILT_TRY(set_kind({*kind, entry.name.span()}));
    }
    return {};
}

Status Item::set_kind(const Sp<Kind>& kind) {
    if (!kind_->can_become(kind.get()))
        return utils::error::format_error(kind.span(), "`{}` cannot be used with `{}`",
                                          kind->name(), kind_->name());
    kind_ = kind;
    return {};
}

} // namespace zilt_derive::item
