/*
 * Cuts a single token off the front of source text. lex_token chooses by the first character:
 * delimiters and punctuation become one-character tokens, while literals and words are measured
 * first and then cut by leading. Empty text, leading white space and unclosed literals yield no
 * token, so a caller has to step over white space itself. An operator such as `<=` comes out as
 * separate tokens tied together by their spacing.
 */
#include "tokens/lexer.h"

#include "text/unicode.h"
#include "text/utf8.h"

namespace zilt_derive {
namespace {

/// The measuring functions below return the size of a token, or this if the text has none.
constexpr std::size_t no_token = 0;

// Reading past the end gives NUL, which is no word, digit or punctuation character, so the callers
// can look ahead without checking bounds.
char char_at(std::string_view text, std::size_t index) {
    return index < text.size() ? text[index] : '\0';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_ascii_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || is_digit(c);
}

bool is_punct_char(char c) {
    return std::string_view(":.;,=<>#!&|*?+-/%^@~$").find(c) != std::string_view::npos;
}

/// Where the run of letters, digits and underscores ends that starts at `index`.
std::size_t word_end(std::string_view text, std::size_t index) {
    for (;;) {
        while (is_ascii_word_char(char_at(text, index)))
            ++index;
        // An ASCII character that stopped the inner loop ends the word; anything else is decoded
        // and may continue it, as `é` does.
        if (static_cast<unsigned char>(char_at(text, index)) < 0x80)
            return index;
        const auto c = text::first_char(text.substr(index));
        if (!c || !text::is_alphanumeric(c->value))
            return index;
        index += c->size;
    }
}

std::size_t number_size(std::string_view text) {
    // This run already covers digits, underscores, suffixes and hexadecimal digits, as in `0xFFu8`
    // or `1e5`.
    std::size_t end = word_end(text, 0);
    // The dots of `1..2` and `1.max(2)` are not part of the number.
    if (char_at(text, end) == '.' && char_at(text, end + 1) != '.' &&
        (is_digit(char_at(text, end + 1)) || word_end(text, end + 1) == end + 1))
        end = word_end(text, end + 1);
    // In `1e-5` the run stops after `e`, so the sign and the digits behind it are still to be
    // added. In `0x1e+2` the `e` is a digit and the `+` an operator. Reading `end - 2` stays in
    // bounds: the text starts with a digit, so an `e` is never its first character.
    const bool in_exponent = (text[end - 1] == 'e' || text[end - 1] == 'E') &&
                             (is_digit(text[end - 2]) || text[end - 2] == '_') &&
                             !text.starts_with("0x");
    if (in_exponent && (char_at(text, end) == '+' || char_at(text, end) == '-'))
        end = word_end(text, end + 1);
    return end;
}

/// A string or character literal whose opening quote is at `start`, with its suffix.
std::size_t quoted_size(std::string_view text, std::size_t start) {
    for (std::size_t index = start + 1; index < text.size(); ++index) {
        if (text[index] == text[start])
            return word_end(text, index + 1);
        // Steps over the escaped character, so that `\"` does not close the literal.
        if (text[index] == '\\')
            ++index;
    }
    return no_token;
}

/// A raw string literal whose hashes, or whose opening quote, are at `start`.
std::size_t raw_string_size(std::string_view text, std::size_t start) {
    // Without any quote or other character after the hashes this is `npos`, which char_at turns
    // into NUL and so into no token.
    const std::size_t quote = text.find_first_not_of('#', start);
    if (char_at(text, quote) != '"')
        return no_token;
    // The closing quote needs the same number of hashes: in `r#"a"b"#` the quote after `a` lacks
    // one and is content. With no hashes, the first quote closes.
    const std::string_view hashes = text.substr(start, quote - start);
    for (std::size_t index = quote + 1; index < text.size(); ++index) {
        if (text[index] == '"' && text.substr(index + 1).starts_with(hashes))
            return word_end(text, index + 1 + hashes.size());
    }
    return no_token;
}

// `'a` is a lifetime, but `'a'` has a closing quote and is a character. `'\n'` has no word after
// the quote and is not a lifetime either.
bool starts_lifetime(std::string_view text) {
    const std::size_t end = word_end(text, 1);
    return text.front() == '\'' && end > 1 && char_at(text, end) != '\'';
}

std::optional<Token> leading(TokenKind kind, std::string_view text, std::size_t size) {
    if (size == no_token)
        return std::nullopt;
    return Token::make(kind, text.substr(0, size));
}

/// An identifier, or a literal that starts like one: `b'x'`, `c"x"`, `br#"x"#`.
std::optional<Token> lex_word(std::string_view text) {
    const std::size_t end = word_end(text, 0);
    const std::string_view word = text.substr(0, end);
    const char next = char_at(text, end);
    // A word after the hash makes a raw identifier, `r#type`; in `r#"x"#` a quote stands there,
    // and the next test takes it.
    if (next == '#' && word == "r" && word_end(text, end + 1) > end + 1)
        return leading(TokenKind::Ident, text, word_end(text, end + 1));
    if ((next == '"' || next == '#') && (word == "r" || word == "br" || word == "cr"))
        return leading(TokenKind::SourceLiteral, text, raw_string_size(text, end));
    if ((next == '"' && (word == "b" || word == "c")) || (next == '\'' && word == "b"))
        return leading(TokenKind::SourceLiteral, text, quoted_size(text, end));
    // If the text starts with no word character, `end` is 0, which leading reports as no token.
    return leading(TokenKind::Ident, text, end);
}

/// No operator continues with `#`, so nothing ever joins the hole of a template.
Token lex_punct(std::string_view text) {
    Token token = Token::make(TokenKind::Punct, text.substr(0, 1));
    const char next = char_at(text, 1);
    // The quote of a lifetime is joined to the name, which the next call lexes as an identifier.
    // In `<=` the `<` is joint; in `< =` it is not.
    if (text.front() == '\'' || (next != '#' && is_punct_char(next)))
        token.spacing = Spacing::Joint;
    return token;
}

Token lex_delimiter(std::string_view text, TokenKind end, Delimiter delimiter) {
    Token token = Token::make(end, text.substr(0, 1));
    token.delimiter = delimiter;
    return token;
}

} // namespace

std::optional<Token> lex_token(std::string_view text) {
    const char first = char_at(text, 0);
    switch (first) {
    case '(':
        return lex_delimiter(text, TokenKind::Open, Delimiter::Parenthesis);
    case ')':
        return lex_delimiter(text, TokenKind::Close, Delimiter::Parenthesis);
    case '[':
        return lex_delimiter(text, TokenKind::Open, Delimiter::Bracket);
    case ']':
        return lex_delimiter(text, TokenKind::Close, Delimiter::Bracket);
    case '{':
        return lex_delimiter(text, TokenKind::Open, Delimiter::Brace);
    case '}':
        return lex_delimiter(text, TokenKind::Close, Delimiter::Brace);
    case '\'':
    case '"':
        // Has to come before quoted_size, which would search for a closing quote that a lifetime
        // does not have.
        if (starts_lifetime(text))
            return lex_punct(text);
        return leading(TokenKind::SourceLiteral, text, quoted_size(text, 0));
    default:
        // Tested before words because digits are word characters too, and `12` would otherwise
        // become an identifier.
        if (is_digit(first))
            return leading(TokenKind::SourceLiteral, text, number_size(text));
        if (!is_ascii_word_char(first) && is_punct_char(first))
            return lex_punct(text);
        return lex_word(text);
    }
}

} // namespace zilt_derive
