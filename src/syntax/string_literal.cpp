#include "syntax/string_literal.h"

#include "text/utf8.h"

namespace zilt_derive {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

bool spells_string(std::string_view literal) {
    return literal.starts_with('"') || literal.starts_with('r');
}

std::string_view take(std::string_view& text, std::size_t size) {
    const std::string_view taken = text.substr(0, size);
    text.remove_prefix(taken.size());
    return taken;
}

/// Consumes hexadecimal digits and underscores, at most `limit`, as the code of a character.
char32_t take_hex(std::string_view& rest, std::size_t limit) {
    const std::string_view window = rest.substr(0, limit);
    const std::string_view digits =
        window.substr(0, window.find_first_not_of("0123456789abcdefABCDEF_"));
    char32_t value = 0;
    for (const char digit : take(rest, digits.size())) {
        if (digit != '_')
            value = value * 16 + (digit <= '9' ? digit - '0' : (digit | ' ') - 'a' + 10);
    }
    return text::is_scalar_value(value) ? value : replacement_character;
}

/// Consumes the `{...}` of a Unicode escape.
char32_t take_braced_hex(std::string_view& rest) {
    std::string_view braced = take(rest, rest.find('}'));
    take(rest, 1);
    take(braced, 1);
    return take_hex(braced, braced.size());
}

/// Consumes the escape whose backslash came just before `rest`. The compiler has reported any
/// malformed escape before a macro sees it; here such an escape only has to yield valid text.
char32_t take_escape(std::string_view& rest) {
    const std::optional<text::Char> letter = text::first_char(rest);
    if (!letter)
        return replacement_character;
    rest.remove_prefix(letter->size);
    switch (letter->value) {
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case '0':
        return '\0';
    case 'x':
        return take_hex(rest, 2);
    case 'u':
        return take_braced_hex(rest);
    default:
        return letter->value;
    }
}

std::string unescape(std::string_view rest) {
    std::string value;
    for (;;) {
        value += take(rest, rest.find('\\'));
        if (take(rest, 1).empty())
            return value;
        if (rest.starts_with('\n') || rest.starts_with("\r\n"))
            take(rest, rest.find_first_not_of(" \t\n\r"));
        else
            text::append_utf8(value, take_escape(rest));
    }
}

} // namespace

std::optional<StringLiteral> StringLiteral::eat(syntax::Cursor& cursor) {
    const Token* literal = cursor.sole_token(TokenKind::SourceLiteral);
    if (literal == nullptr || !spells_string(literal->text()))
        return std::nullopt;
    cursor.bump();
    return StringLiteral(*literal);
}

std::string StringLiteral::value() const {
    const std::string_view literal = token_->text();
    const std::size_t start = literal.find('"') + 1;
    const std::string_view body = literal.substr(start, literal.rfind('"') - start);
    return literal.starts_with('r') ? std::string(body) : unescape(body);
}

} // namespace zilt_derive
