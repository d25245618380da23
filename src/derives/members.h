// The fields and variants of a definition, each paired with its item, in declaration order.
//
// A list owns its items, and borrows the definitions from the `TypeDefinition`.
#pragma once

#include "item/item.h"
#include "syntax/definitions.h"
#include "utils/error.h"

#include <vector>

namespace zilt_derive::derives {

// The vocabulary of all generators.
using item::Item;
using item::Kind;
using item::Name;
using utils::error::format_error;
using utils::spanned::Sp;
using utils::ty::Ty;

template <class Definition>
struct Member {
    const Definition& definition;
    Item item;
};

using FieldList = std::vector<Member<FieldDefinition>>;
using VariantList = std::vector<Member<VariantDefinition>>;

template <class Definition>
using ItemConstructor = Result<Item>(const Definition&, Sp<item::CasingStyle> casing,
                                     Sp<item::CasingStyle> env_casing);

/// Makes the item of each definition with the casings of `parent`, up to the first error.
template <class Definition>
Result<std::vector<Member<Definition>>> collect_members(const Item& parent,
                                                        const CommaList<Definition>& definitions,
                                                        ItemConstructor<Definition>& construct) {
    std::vector<Member<Definition>> members;
    members.reserve(definitions.size());
    for (const Definition& definition : definitions) {
        ZILT_TRY_ASSIGN(auto&& item, construct(definition, parent.casing(), parent.env_casing()));
        members.push_back({definition, std::move(item)});
    }
    return members;
}

} // namespace zilt_derive::derives
