#include "tokens/token_tree.h"

#include <string>

namespace zilt_derive {

std::string_view Ident::unraw() const {
    constexpr std::string_view raw_prefix = "r#";
    return text().starts_with(raw_prefix) ? text().substr(raw_prefix.size()) : text();
}

bool Ident::operator==(std::string_view other) const {
    return text() == other;
}

Literal::Literal(TokenKind kind, std::string_view value, Span span)
    : value_(std::string(value)), token_(Token::make(kind, value_.get(), span)) {}

Literal Literal::string(std::string_view value, Span span) {
    return {TokenKind::String, value, span};
}

Literal Literal::character(std::string_view value) {
    return {TokenKind::Char, value, Span::call_site()};
}

Literal Literal::usize_suffixed(std::size_t value) {
    return {TokenKind::Usize, std::to_string(value), Span::call_site()};
}

void Literal::to_tokens(TokenStream& out) const {
    out.push(token_, value_);
}

} // namespace zilt_derive
