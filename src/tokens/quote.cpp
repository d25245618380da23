#include "tokens/quote.h"

#include "tokens/invariant.h"
#include "tokens/lexer.h"
#include "tokens/token_tree.h"

#include <optional>

namespace zilt_derive {
namespace {

/// Up to this many tokens are cheaper to copy than to share.
constexpr std::size_t longest_copied_stream = 32;

/// Literals reach the compiler as values, so templates are held to those that need no decoding.
Token as_generated_literal(std::string_view text) {
    if (text.find_first_not_of("0123456789") == std::string_view::npos)
        return Token::make(TokenKind::Integer, text);
    if (text.starts_with('"') && text.ends_with('"') && text.find('\\') == std::string_view::npos)
        return Token::make(TokenKind::String, text.substr(1, text.size() - 2));
    broken_invariant("a template holds an unsupported literal", text);
}

TokenStream lex_template(std::string_view source, Span span) {
    TokenStream tokens;
    tokens.reserve(source.size() / 2);
    while (!source.empty()) {
        if (source.front() == ' ' || source.front() == '\n') {
            source.remove_prefix(1);
            continue;
        }
        std::optional<Token> token = lex_token(source);
        if (!token)
            broken_invariant("a template holds text that is no token", source);
        source.remove_prefix(token->text_size);
        if (token->kind == TokenKind::SourceLiteral)
            token = as_generated_literal(token->text());
        token->handle = span.first;
        tokens.push(*token);
    }
    return tokens;
}

bool starts_hole(const Token* token, TokenRange within) {
    return token->is_punct('#') && token + 1 != within.end() && token[1].kind == TokenKind::Ident;
}

bool starts_repetition(const Token* token, TokenRange within) {
    return token->is_punct('#') && token + 1 != within.end() &&
           token[1].opens(Delimiter::Parenthesis);
}

/// Copies the tokens of a template to `out`, with the values in place of their holes.
class Interpolator {
public:
    Interpolator(Holes holes, TokenStream& out) : holes_(holes), out_(out) {}

    /// `index` selects the element of each list, and is absent outside a repetition.
    void emit(TokenRange tokens, std::optional<std::size_t> index) {
        for (const Token* token = tokens.begin(); token != tokens.end();) {
            if (starts_hole(token, tokens)) {
                emit_hole(find(token[1].text()), index);
                token += 2;
            } else if (starts_repetition(token, tokens)) {
                token = emit_repetition({token + 1, tokens.end()});
            } else {
                out_.push(*token++);
            }
        }
    }

private:
    const Hole& find(std::string_view name) const {
        for (const Hole& hole : holes_) {
            if (hole.name() == name)
                return hole;
        }
        broken_invariant("a hole of a template has no value", name);
    }

    void emit_hole(const Hole& hole, std::optional<std::size_t> index) {
        if (hole.is_list() && !index)
            broken_invariant("a template uses a list outside a repetition", hole.name());
        hole.render(hole.is_list() ? *index : 0, out_);
    }

    /// Emits the repetition whose body `rest` starts with, and returns where the template goes on.
    const Token* emit_repetition(TokenRange rest) {
        const TokenRange body = Group(*rest.begin()).contents();
        const Token* const after_body = body.end() + 1;
        const bool is_separated = after_body != rest.end() && !after_body->is_punct('*');
        const Token* const star = is_separated ? after_body + 1 : after_body;
        if (star == rest.end() || !star->is_punct('*'))
            broken_invariant("a repetition of a template does not end with `*`");

        const std::size_t count = repetition_count(body);
        for (std::size_t index = 0; index < count; ++index) {
            if (index > 0)
                out_.append({after_body, star});
            emit(body, index);
        }
        return star + 1;
    }

    std::size_t repetition_count(TokenRange body) const {
        std::optional<std::size_t> count;
        for (const Token* token = body.begin(); token != body.end(); ++token) {
            if (!starts_hole(token, body))
                continue;
            const Hole& hole = find(token[1].text());
            if (!hole.is_list())
                continue;
            if (count && *count != hole.count())
                broken_invariant("the lists of a repetition differ in length", hole.name());
            count = hole.count();
        }
        if (!count)
            broken_invariant("a repetition of a template names no list");
        return *count;
    }

    Holes holes_;
    TokenStream& out_;
};

} // namespace

TokenStream quote(Span span, const char* source, Holes holes) {
    const TokenStream tokens = lex_template(source, span);
    TokenStream out;
    out.reserve(2 * tokens.size());
    Interpolator(holes, out).emit(tokens.range(), std::nullopt);
    if (out.size() > longest_copied_stream)
        return std::move(out).shared();
    return out;
}

TokenStream quote(const char* source, Holes holes) {
    return quote(Span::call_site(), source, holes);
}

} // namespace zilt_derive
