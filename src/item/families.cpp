#include "item/families.h"

#include "utils/error.h"

namespace zilt_derive::item {

Status assert_item_family(const attr::ZiltAttr& attr, attr::AttrKind expected) {
    const attr::AttrKind actual = attr.kind.get();
    if (actual.is_legacy() || actual == expected ||
        (actual == attr::AttrKind::Group && expected == attr::AttrKind::Command))
        return {};
    return utils::error::format_error(attr.kind.span(), "Expected `{}` attribute instead of `{}`",
                                      expected.as_str(), actual.as_str());
}

Status assert_attr_kind(const attr::ZiltAttr& attr, std::span<const attr::AttrKind> possible) {
    if (attr.kind->is_legacy())
        return {};
    std::string forms;
    for (const attr::AttrKind family : possible) {
        if (attr.kind == family)
            return {};
        forms += utils::error::fill_gaps(forms.empty() ? "`#[{}({})]`" : ", `#[{}({})]`",
                                         {family.as_str(), attr.name.text()});
    }
    return utils::error::format_error(attr.name, "Unknown `#[{}({})]` attribute ({} exists)",
                                      attr.kind->as_str(), attr.name.text(), forms);
}

} // namespace zilt_derive::item
