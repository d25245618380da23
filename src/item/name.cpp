/*
 * Each method branches on whether an identifier is held: a derived name becomes a literal here,
 * while an assigned one stays the expression it was.
 */
#include "item/name.h"

#include "text/utf8.h"
#include "tokens/quote.h"

namespace zilt_derive::item {

TokenStream Name::translate(CasingStyle style) const {
    if (!ident_)
        return assigned_;
    return TokenStream::of(Literal::string(style.apply(ident_->unraw())));
}

std::optional<TokenStream> Name::translate_char(CasingStyle style) const {
    // The text of an assigned expression is not known here, so the generated code takes its first
    // character itself.
    if (!ident_)
        return quote("(#name).chars().next().unwrap()", {{"name", assigned_}});
    const std::string cased = style.apply(ident_->unraw());
    const std::optional<text::Char> first = text::first_char(cased);
    if (!first)
        return std::nullopt;
    // `size` counts bytes, so a first letter of two UTF-8 bytes is cut out whole.
    return TokenStream::of(Literal::character(cased.substr(0, first->size)));
}

void Name::to_tokens(TokenStream& out) const {
    if (ident_)
        Literal::string(ident_->unraw()).to_tokens(out);
    else
        assigned_.to_tokens(out);
}

} // namespace zilt_derive::item
