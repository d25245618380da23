#include "syntax/depth.h"

#include "syntax/cursor.h"
#include "syntax/keywords.h"

#include <vector>

namespace zilt_derive::syntax {
namespace {

void raise_to(Depth& depth, Depth other) {
    if (other > depth)
        depth = other;
}

/// The contents of a group: chains, separated by `,`, `;` or `=>`.
struct Chains {
    Depth links = 0;
    Depth deepest_operand = 0;
    Depth deepest_chain = 0;

    Depth end_chain() {
        raise_to(deepest_chain, links + deepest_operand);
        links = deepest_operand = 0;
        return deepest_chain;
    }
};

Depth depth_of(const Token& token) {
    // A closure has two bars, and the compiler rewrites `?` into a `match` around a call.
    if (token.is_punct('|') || token.is_punct('?'))
        return level_depth / 2;
    if (token.kind == TokenKind::Punct || token.kind == TokenKind::Open ||
        (token.kind == TokenKind::Ident && is_keyword(token.text())))
        return link_depth;
    return 0;
}

/// The arms of a `match` need no commas between them, but each has its `=>`.
bool ends_chain(const Token& token, TokenRange within) {
    return token.is_punct(',') || token.is_punct(';') ||
           Cursor({&token, within.end()}).at_punct("=>");
}

} // namespace

Depth estimate_depth(TokenRange expression) {
    std::vector<Chains> groups(1);
    for (const Token& token : expression) {
        groups.back().links += depth_of(token);
        if (ends_chain(token, expression)) {
            groups.back().end_chain();
        } else if (token.kind == TokenKind::Open) {
            groups.emplace_back();
        } else if (token.kind == TokenKind::Close) {
            const Depth inside = groups.back().end_chain();
            groups.pop_back();
            raise_to(groups.back().deepest_operand, inside + level_depth - link_depth);
        }
    }
    return groups.back().end_chain();
}

} // namespace zilt_derive::syntax
