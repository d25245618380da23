/*
 * Turns tokens back into text. `print` flattens a stream and joins the spellings that `spell`
 * finds for its tokens, with spaces placed by their spacing.
 */
#include "support/printer.h"

namespace zilt_derive::support {
namespace {

/// In the order of `Delimiter`.
constexpr std::string_view openers[] = {"(", "[", "{", "«"};
// Has to keep the same order as `openers`, since both are indexed by the delimiter.
constexpr std::string_view closers[] = {")", "]", "}", "»"};

} // namespace

// Escapes just the quote in use, so `"` stays as it is in a character literal. Other bytes pass
// through unchanged, which keeps UTF-8 intact.
std::string spell_literal(std::string_view value, char quote) {
    std::string literal(1, quote);
    for (const char c : value) {
        if (c == '\n')
            literal += "\\n";
        else if (c == '\0')
            literal += "\\0";
        else if (c == quote || c == '\\')
            literal += {'\\', c};
        else
            literal += c;
    }
    return literal + quote;
}

std::string spell(const Token& token) {
    // String and character tokens hold a value and not a spelling, and delimiters are spelled by
    // their kind, as their text may be empty.
    switch (token.kind) {
    case TokenKind::String:
        return spell_literal(token.text(), '"');
    case TokenKind::Char:
        return spell_literal(token.text(), '\'');
    case TokenKind::Usize:
        return std::string(token.text()) + "usize";
    case TokenKind::Open:
        return std::string(openers[static_cast<std::size_t>(token.delimiter)]);
    case TokenKind::Close:
        return std::string(closers[static_cast<std::size_t>(token.delimiter)]);
    default:
        return std::string(token.text());
    }
}

std::string print(const TokenStream& stream) {
    // Splices have no spelling, so they are resolved first.
    const TokenStream flat = stream.flattened();
    const TokenRange tokens = flat.range();
    std::string text;
    for (const Token& token : tokens) {
        text += spell(token);
        if (token.spacing == Spacing::Alone && &token + 1 != tokens.end())
            text += ' ';
    }
    return text;
}

} // namespace zilt_derive::support
