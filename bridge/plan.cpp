/*
 * Flattens the nested token stream of an expansion into tables of words, trees and stream sizes
 * that refer to each other by index. `Planner` walks the tokens depth first and interns each
 * generated group's contents before the group itself, so an index always points to an earlier
 * stream and the whole comes last. Once the tables are complete, `mark_last_uses` goes over them
 * to flag the final group that holds each stream. The words borrow their text from the tokens that
 * the plan owns.
 */
#include "plan.h"

#include "tokens/invariant.h"
#include "tokens/token_tree.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace zilt_derive::bridge {
namespace {

// `Usize` must stay the last enumerator, as this sizes the array of word tables that `intern_word`
// indexes by kind.
constexpr std::size_t word_kind_count = static_cast<std::size_t>(WordKind::Usize) + 1;

WordKind word_kind(const Token& token) {
    switch (token.kind) {
    case TokenKind::Ident:
        return WordKind::Ident;
    case TokenKind::String:
        return WordKind::String;
    case TokenKind::Char:
        return WordKind::Char;
    case TokenKind::Integer:
        return WordKind::Integer;
    case TokenKind::Usize:
        return WordKind::Usize;
    default:
        broken_invariant("a generated token is not a word", token.text());
    }
}

TreeKind group_kind(Delimiter delimiter) {
    switch (delimiter) {
    case Delimiter::Parenthesis:
        return TreeKind::Parenthesis;
    case Delimiter::Bracket:
        return TreeKind::Bracket;
    case Delimiter::Brace:
        return TreeKind::Brace;
    case Delimiter::None:
        break;
    }
    broken_invariant("a generated group is invisible");
}

class Planner {
public:
    explicit Planner(Plan& plan) : plan_(plan) {}

    /// Returns the index of the stream. This recurses only into generated groups and splices,
    /// whose depth is fixed by the templates.
    std::uint32_t add_stream(TokenRange tokens) {
        // `pending_` serves as a stack shared by all levels of the recursion. The trees from
        // `start` on belong to this stream, and those below it to the unfinished streams around
        // it, so the stack is cut back to `start` once they are interned.
        const std::size_t start = pending_.size();
        add_trees(tokens);
        const std::uint32_t index = intern_stream(pending_.data() + start, pending_.size() - start);
        pending_.resize(start);
        return index;
    }

private:
    void add_trees(TokenRange tokens) {
        // The extent of an opening token reaches to its closing one, so the step passes over a
        // whole group and a closing token is never visited here.
        for (const Token* token = tokens.begin(); token != tokens.end();
             token += token->extent + 1) {
            // The trees of a splice join the current stream directly, without a group or an index
            // of their own.
            if (token->kind == TokenKind::Splice)
                add_trees(token->spliced().range());
            else
                pending_.push_back(add_tree(*token));
        }
    }

    Tree add_tree(const Token& token) {
        // Punctuation is always made anew, as a copy may have lost its joint spacing.
        if (token.kind == TokenKind::Punct)
            return {token.spacing == Spacing::Joint ? TreeKind::JointPunct : TreeKind::Punct, 0,
                    static_cast<std::uint32_t>(token.text().front()), token.handle};
        // Tested before the group case, so that a group of the user goes back whole by its handle
        // and its contents are never planned.
        if (token.from_input)
            return {TreeKind::Input, 0, 0, token.handle};
        if (token.kind == TokenKind::Open)
            return {group_kind(token.delimiter), 0, add_stream(Group(token).contents()),
                    token.handle};
        return {TreeKind::Word, 0, intern_word(token), token.handle};
    }

    std::uint32_t intern_word(const Token& token) {
        // Each kind has its own table, because the identifier `a` and the string `a` have the same
        // text but are different words.
        const WordKind kind = word_kind(token);
        auto& words = words_[static_cast<std::size_t>(kind)];
        // The key is a view into the token's text, so the tokens must stay in place while the
        // planner runs.
        const auto [entry, is_new] = words.try_emplace(token.text(), plan_.words.size());
        if (is_new)
            plan_.words.push_back({{token.text().data(), token.text_size}, kind});
        return entry->second;
    }

    /// Groups inside are already indexes, so two streams are equal exactly if their bytes are.
    std::uint32_t intern_stream(const Tree* trees, std::size_t count) {
        // `Tree` must have no padding, whose bytes could differ between equal trees. The handle
        // takes part in the comparison, so the same tokens with other spans make another stream,
        // while `is_last_use` is still zero in all of them.
        static_assert(std::has_unique_object_representations_v<Tree>);
        std::string bytes(reinterpret_cast<const char*>(trees), count * sizeof(Tree));
        const auto [entry, is_new] =
            streams_.try_emplace(std::move(bytes), plan_.stream_sizes.size());
        if (is_new) {
            plan_.trees.insert(plan_.trees.end(), trees, trees + count);
            plan_.stream_sizes.push_back(static_cast<std::uint32_t>(count));
        }
        return entry->second;
    }

    Plan& plan_;
    std::array<std::unordered_map<std::string_view, std::uint32_t>, word_kind_count> words_;
    std::unordered_map<std::string, std::uint32_t> streams_;
    /// The trees so far of the stream being added, after those of the streams around it.
    std::vector<Tree> pending_;
};

void mark_last_uses(Plan& plan) {
    // The whole is in no group, hence one entry less than there are streams. It contains all the
    // others, so it equals none of them and is always listed last. Each other stream was interned
    // for a group, which leaves no entry null.
    std::vector<Tree*> last_uses(plan.stream_sizes.size() - 1);
    for (Tree& tree : plan.trees) {
        // Relies on the group kinds being the last in `TreeKind`. Later groups overwrite earlier
        // ones: for `f(a) g(a)` with equal handles, both groups have operand 0 and only the second
        // is marked.
        if (tree.kind >= TreeKind::Parenthesis)
            last_uses[tree.operand] = &tree;
    }
    for (Tree* tree : last_uses)
        tree->is_last_use = 1;
}

} // namespace

Plan make_plan(TokenStream tokens) {
    Plan plan{std::move(tokens)};
    // The tokens are moved into the plan first, as the planner stores views of their text.
    Planner(plan).add_stream(plan.tokens.range());
    mark_last_uses(plan);
    return plan;
}

} // namespace zilt_derive::bridge
