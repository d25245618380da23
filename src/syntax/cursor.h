// A position among the token trees of the input or of one of its groups.
//
// The grammar is written as functions over a cursor. `at_...` looks, `eat_...` consumes if it can,
// `expect_...` and `parse_...` consume or fail, and `skip_...` checks a construct without building
// anything. No rule backs up, so parsing takes linear time.
#pragma once

#include "syntax/depth.h"
#include "tokens/result.h"
#include "tokens/token_tree.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zilt_derive {

/// The elements of a comma-separated sequence.
template <class T>
using CommaList = std::vector<T>;

namespace syntax {

class Cursor;

/// Consumes one construct of the grammar.
using Rule = Status(Cursor&);

/// Invisible groups of the input, in source order.
using Fragments = std::vector<TokenRange>;

class Cursor {
public:
    /// `enclosing` is where an error lies that is found at the end of `tokens`.
    explicit Cursor(TokenRange tokens, Span enclosing = Span::call_site());

    bool at_end() const { return position_ == end_; }

    /// The first token of the current tree. Not at the end.
    const Token& token() const { return *position_; }

    /// Steps over the current tree, if there is one.
    void bump();

    /// A cursor at the tree after the current one.
    Cursor next() const;

    /// What has been consumed since this cursor was at `start`.
    TokenRange since(const Cursor& start) const { return {start.position_, position_}; }
    TokenRange rest() const { return {position_, end_}; }

    /// Whether the characters of `op` come next, joined. More may be joined to them, which is how
    /// `>` is found in `>>`.
    bool at_punct(std::string_view op) const;
    bool eat_punct(std::string_view op);
    Status expect_punct(std::string_view op);

    bool at_keyword(std::string_view keyword) const;
    bool eat_keyword(std::string_view keyword);
    Status expect_keyword(std::string_view keyword);

    /// The current tree, seen through the invisible groups that hold nothing else.
    TokenRange unwrapped() const;

    /// The token of that kind that comes next, bare or alone in invisible groups; else null.
    const Token* sole_token(TokenKind kind) const;

    /// The identifier or keyword that comes next, bare or alone in invisible groups.
    std::optional<Ident> ident() const;

    /// Consumes an identifier that is a keyword in no edition.
    Result<Ident> parse_ident();

    /// Consumes the name of a type, field, variant or parameter.
    Result<Ident> parse_name();

    /// Literals and lifetimes are likewise found bare or alone in invisible groups.
    bool at_literal() const;
    bool at_lifetime() const;
    bool eat_lifetime();

    bool at_group(Delimiter delimiter) const;
    bool at_visible_group() const;

    /// Whether a non-empty invisible group comes next: a fragment that `macro_rules!` has
    /// substituted, and that the compiler has therefore parsed already.
    bool at_fragment() const;

    /// Consumes the group that comes next and returns a cursor over its contents.
    Cursor enter_group();

    /// Fails with "expected ..." unless all tokens are consumed.
    Status expect_end(std::string_view what) const;

    /// Runs a rule that may recurse one level deeper, or fails if that is too deep.
    Status nest(Rule& rule);

    /// Counts `step` against the limit until the innermost `nest` returns.
    Status deepen(Depth step);

    /// Runs a rule, and adds to `marked` the fragments that it marks outside any group.
    Status collect_marks(Rule& rule, Fragments& marked);
    bool collects_marks() const { return marked_ != nullptr; }

    /// Marks the fragment that comes next, if marks are being collected.
    void mark_fragment();

    /// An error at the current token.
    SyntaxError error(std::string_view message) const;

    /// The error "expected ..." at the current token.
    SyntaxError expected(std::string_view what) const;

private:
    Result<Ident> parse_word(bool (&is_allowed)(std::string_view));
    SyntaxError expected_token(std::string_view text) const;

    const Token* position_;
    const Token* end_;
    Span enclosing_;
    Depth depth_ = 0;
    Fragments* marked_ = nullptr;
};

/// Checks that all of `contents` is a comma-separated list, which may end with a comma.
Status skip_comma_list(Cursor contents, Rule& element);

/// Parses all of `contents` as a comma-separated list, which may end with a comma.
template <class T>
Result<CommaList<T>> parse_comma_list(Cursor contents, Result<T> (&element)(Cursor&)) {
    CommaList<T> list;
    while (!contents.at_end()) {
        ZILT_TRY_ASSIGN(auto&& parsed, element(contents));
        list.push_back(std::move(parsed));
        if (!contents.at_end())
            ZILT_TRY(contents.expect_punct(","));
    }
    return list;
}

} // namespace syntax
} // namespace zilt_derive
