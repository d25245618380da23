/*
 * Splits each outer attribute into a path and a tail, and checks no more than the path while
 * parsing. The tail is read later, as `= "literal"` or as a group of arguments, by a fresh cursor
 * on each call, so asking does not change the node.
 */
#include "syntax/attributes.h"

#include <string>

namespace zilt_derive {
namespace {

/// Any word may be a segment here, as in `#[unsafe(no_mangle)]`.
Status skip_attribute_path(syntax::Cursor& cursor) {
    cursor.eat_punct("::");
    do {
        // A non-empty invisible group counts as one segment, whatever it holds.
        if (!cursor.ident() && !cursor.at_fragment())
            return cursor.expected("identifier");
        cursor.bump();
    } while (cursor.eat_punct("::"));
    return {};
}

/// An error that ends by showing how the attribute with this path should have been written.
SyntaxError wrong_form(Span span, std::string_view complaint, TokenRange path) {
    // For `#[arg]` this gives "expected attribute arguments in parentheses: #[arg(...)]".
    std::string message = std::string(complaint).append(": #[");
    for (const Token& token : path)
        message += token.text();
    return {span, message.append("(...)]")};
}

} // namespace

Result<AttributeNode> AttributeNode::parse(syntax::Cursor& cursor) {
    if (!cursor.at_group(Delimiter::Bracket))
        return cursor.expected("`[`");
    const Span brackets = cursor.token().span();
    // In `#[$meta]` an invisible group may hold the whole contents, and it must be opened before
    // path and tail can be told apart.
    const syntax::Cursor start(cursor.enter_group().rest().unwrapped(), brackets);
    syntax::Cursor contents = start;
    ZILT_TRY(skip_attribute_path(contents));
    return AttributeNode(contents.since(start), contents.rest());
}

Result<std::vector<AttributeNode>> AttributeNode::parse_outer(syntax::Cursor& cursor) {
    std::vector<AttributeNode> attrs;
    while (cursor.eat_punct("#")) {
        ZILT_TRY_ASSIGN(const AttributeNode attr, parse(cursor));
        attrs.push_back(attr);
    }
    return attrs;
}

bool AttributeNode::path_is(std::string_view name) const {
    const TokenRange path = path_.unwrapped();
    // `a::arg` is four tokens, as each colon is one, so it does not match `arg`.
    return path.size() == 1 && path.begin()->text() == name;
}

std::optional<StringLiteral> AttributeNode::string_value() const {
    syntax::Cursor cursor(tail_);
    if (!cursor.eat_punct("="))
        return std::nullopt;
    const std::optional<StringLiteral> literal = StringLiteral::eat(cursor);
    // The literal must be all there is: `= "a" b` gives none.
    return cursor.at_end() ? literal : std::nullopt;
}

Result<syntax::Cursor> AttributeNode::arguments() const {
    syntax::Cursor cursor(tail_);
    // This cursor was given no enclosing span, so an error at its end has to borrow the span of
    // the path.
    if (cursor.at_end())
        return wrong_form(path_span(), "expected attribute arguments in parentheses", path_);
    if (!cursor.at_visible_group())
        return wrong_form(cursor.token().span(), "expected parentheses", path_);
    const syntax::Cursor contents = cursor.enter_group();
    // Refuses tokens after the group, as in `#[arg(a) b]`.
    ZILT_TRY(cursor.expect_end("`]`"));
    return contents;
}

} // namespace zilt_derive
