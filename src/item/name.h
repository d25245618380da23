// The name of an item: derived from its identifier, or assigned and then used exactly as written.
#pragma once

#include "item/casing.h"
#include "tokens/token_tree.h"

#include <optional>

namespace zilt_derive::item {

class Name {
public:
    static Name derived(const Ident& ident) { return {ident, {}}; }
    static Name assigned(TokenStream tokens) { return {std::nullopt, std::move(tokens)}; }

    bool is_derived() const { return ident_.has_value(); }

    /// The name as a string expression, cased if it is derived.
    TokenStream translate(CasingStyle style) const;

    /// The first character of `translate` as an expression; none if a derived name has none.
    std::optional<TokenStream> translate_char(CasingStyle style) const;

    /// The name as an id, which is never cased.
    void to_tokens(TokenStream& out) const;

private:
    Name(std::optional<Ident> ident, TokenStream assigned)
        : ident_(ident), assigned_(std::move(assigned)) {}

    std::optional<Ident> ident_;
    TokenStream assigned_;
};

} // namespace zilt_derive::item
