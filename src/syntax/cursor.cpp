/*
 * Walks a contiguous run of tokens in which a step covers a whole tree, so a group is passed at
 * once unless it is entered. The consuming methods are built on the looking ones and leave the
 * cursor in place when these say no, so errors point at the offending token. Identifiers, literals
 * and lifetimes are seen through invisible groups, whereas punctuation and keywords must lie bare.
 * A depth counter is handed to the cursors of inner groups, so that nesting is limited across
 * them.
 */
#include "syntax/cursor.h"

#include "syntax/keywords.h"

#include <string>

namespace zilt_derive::syntax {
namespace {

bool is_plain_identifier(std::string_view word) {
    return !is_keyword(word);
}

} // namespace

Cursor::Cursor(TokenRange tokens, Span enclosing)
    : position_(tokens.begin()), end_(tokens.end()), enclosing_(enclosing) {}

void Cursor::bump() {
    if (!at_end())
        position_ = TokenRange::tree(token()).end();
}

Cursor Cursor::next() const {
    Cursor after = *this;
    after.bump();
    return after;
}

bool Cursor::at_punct(std::string_view op) const {
    // Keeps the loop from reading past the end.
    if (rest().size() < op.size())
        return false;
    for (std::size_t index = 0; index < op.size(); ++index) {
        // Each character but the last must be joined to the next one: `: :` is not `::`, while the
        // first half of `>>` passes as `>`.
        const bool is_joined = index == 0 || position_[index - 1].spacing == Spacing::Joint;
        if (!is_joined || !position_[index].is_punct(op[index]))
            return false;
    }
    return true;
}

bool Cursor::eat_punct(std::string_view op) {
    if (!at_punct(op))
        return false;
    // Each punctuation character is a token of its own, so `::` takes two steps.
    position_ += op.size();
    return true;
}

Status Cursor::expect_punct(std::string_view op) {
    return eat_punct(op) ? Status() : expected_token(op);
}

bool Cursor::at_keyword(std::string_view keyword) const {
    return !at_end() && token().kind == TokenKind::Ident && token().text() == keyword;
}

bool Cursor::eat_keyword(std::string_view keyword) {
    if (!at_keyword(keyword))
        return false;
    bump();
    return true;
}

Status Cursor::expect_keyword(std::string_view keyword) {
    return eat_keyword(keyword) ? Status() : expected_token(keyword);
}

TokenRange Cursor::unwrapped() const {
    return at_end() ? rest() : TokenRange::tree(token()).unwrapped();
}

const Token* Cursor::sole_token(TokenKind kind) const {
    const TokenRange tree = unwrapped();
    return tree.size() == 1 && tree.begin()->kind == kind ? tree.begin() : nullptr;
}

std::optional<Ident> Cursor::ident() const {
    if (const Token* found = sole_token(TokenKind::Ident))
        return Ident(*found);
    return std::nullopt;
}

Result<Ident> Cursor::parse_word(bool (&is_allowed)(std::string_view)) {
    const std::optional<Ident> word = ident();
    if (!word)
        return expected("identifier");
    if (!is_allowed(word->text()))
        return error(
            std::string("expected identifier, found keyword `").append(word->text()).append("`"));
    // Steps over the whole tree, so invisible groups around the word are consumed with it.
    bump();
    return *word;
}

Result<Ident> Cursor::parse_ident() {
    return parse_word(is_plain_identifier);
}

Result<Ident> Cursor::parse_name() {
    return parse_word(can_be_name);
}

bool Cursor::at_literal() const {
    return sole_token(TokenKind::SourceLiteral) != nullptr || at_keyword("true") ||
           at_keyword("false");
}

bool Cursor::at_lifetime() const {
    const bool is_wrapped = at_group(Delimiter::None);
    const TokenRange tokens = is_wrapped ? unwrapped() : rest();
    // A bare lifetime may have more tokens after it, but a wrapped one must fill its group, or the
    // group is some larger fragment.
    return (is_wrapped ? tokens.size() == 2 : tokens.size() >= 2) &&
           tokens.begin()[0].is_punct('\'') && tokens.begin()[1].kind == TokenKind::Ident;
}

bool Cursor::eat_lifetime() {
    if (!at_lifetime())
        return false;
    // For a bare `'a` this takes the quote and `bump` the name. For a wrapped one the current
    // token opens the group, so this does nothing and `bump` takes it all.
    eat_punct("'");
    bump();
    return true;
}

bool Cursor::at_group(Delimiter delimiter) const {
    return !at_end() && token().opens(delimiter);
}

bool Cursor::at_visible_group() const {
    return !at_end() && token().kind == TokenKind::Open && token().delimiter != Delimiter::None;
}

bool Cursor::at_fragment() const {
    return at_group(Delimiter::None) && !unwrapped().empty();
}

// Must be at a group. This cursor is already past the group when the contents are read, so an
// error in them does not move it back.
Cursor Cursor::enter_group() {
    const Group group(token());
    bump();
    Cursor contents(group.contents(), group.span());
    // The depth goes along, but `marked_` does not, which is why fragments inside a group are not
    // marked.
    contents.depth_ = depth_;
    return contents;
}

Status Cursor::expect_end(std::string_view what) const {
    return at_end() ? Status() : expected(what);
}

Status Cursor::nest(Rule& rule) {
    const Depth outer_depth = depth_;
    ZILT_TRY(deepen(level_depth));
    Status status = rule(*this);
    // Restores the saved value instead of subtracting a level, which also undoes what the rule
    // added through `deepen`: entered at depth 10, it returns at 10.
    depth_ = outer_depth;
    return status;
}

Status Cursor::deepen(Depth step) {
    depth_ += step;
    return depth_ <= max_depth ? Status() : error(too_deep_message);
}

// The status is held back so that the pointer is cleared even if the rule fails. Calls must not be
// nested, since the inner one would end the collecting for the outer.
Status Cursor::collect_marks(Rule& rule, Fragments& marked) {
    marked_ = &marked;
    Status status = rule(*this);
    marked_ = nullptr;
    return status;
}

void Cursor::mark_fragment() {
    if (collects_marks())
        marked_->push_back(TokenRange::tree(token()));
}

SyntaxError Cursor::error(std::string_view message) const {
    // At the end there is no token to point at, so the enclosing span stands in.
    return {at_end() ? enclosing_ : token().span(), std::string(message)};
}

SyntaxError Cursor::expected(std::string_view what) const {
    return error(std::string("expected ").append(what));
}

SyntaxError Cursor::expected_token(std::string_view text) const {
    return expected(std::string("`").append(text).append("`"));
}

// Takes the cursor by value, so the caller's does not move. In `a, b,` the last comma is consumed
// and the loop ends; in `a b` the missing comma is reported at `b`.
Status skip_comma_list(Cursor contents, Rule& element) {
    while (!contents.at_end()) {
        ZILT_TRY(element(contents));
        if (!contents.at_end())
            ZILT_TRY(contents.expect_punct(","));
    }
    return {};
}

} // namespace zilt_derive::syntax
