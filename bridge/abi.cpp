/*
 * Turns the flat token records of the bridge into a `TokenStream`, runs the chosen derive on it
 * and lends the resulting plan back as plain slices. The plan lives on the heap behind `owner`, so
 * the slices stay valid until that pointer is passed to `zilt_release`. Standard exceptions end
 * here and travel as text in `failure`, with `owner` left null.
 */
#include "abi.h"

#include "lib.h"
#include "plan.h"
#include "tokens/invariant.h"

#include <cstdio>
#include <exception>
#include <span>

namespace zilt_derive::bridge {
namespace {

/// In the order of `Derive`.
constexpr EntryFunction* entry_functions[] = {value_enum, parser, subcommand, args};

/// In the order of `InputKind`.
constexpr Token input_prototypes[] = {
    {.kind = TokenKind::Ident},
    {.kind = TokenKind::SourceLiteral},
    {.kind = TokenKind::Punct},
    {.kind = TokenKind::Punct, .spacing = Spacing::Joint},
    {.kind = TokenKind::Open, .delimiter = Delimiter::Parenthesis},
    {.kind = TokenKind::Open, .delimiter = Delimiter::Bracket},
    {.kind = TokenKind::Open, .delimiter = Delimiter::Brace},
    {.kind = TokenKind::Open, .delimiter = Delimiter::None},
    {.kind = TokenKind::Close},
};

// Rebuilds the numbering that the bridge uses, in which a closing record takes no number. For
// `f(x) y` the handles are 1 for `f`, 2 for the parenthesis, 3 for `x`, again 3 for the closing
// end, and 4 for `y`.
TokenStream read_input(std::span<const InputToken> tokens, std::string_view text) {
    TokenStream input;
    input.reserve(tokens.size());
    Handle last_handle = call_site_handle;
    for (const InputToken& record : tokens) {
        // Checked before the token is made, since the token takes `text_size` bytes from the front
        // of `text` and `remove_prefix` must not go past the end.
        if (record.text_size > text.size())
            broken_invariant("the text of the input is shorter than its tokens");
        Token token = input_prototypes[static_cast<std::size_t>(record.kind)];
        token.data = text.data();
        token.text_size = record.text_size;
        token.handle = record.kind == InputKind::Close ? last_handle : ++last_handle;
        token.from_input = true;
        input.push(token);
        text.remove_prefix(record.text_size);
    }
    return input;
}

template <class T>
Slice<T> slice_of(const std::vector<T>& items) {
    return {items.data(), items.size()};
}

} // namespace

Output zilt_expand(Derive derive, Slice<InputToken> tokens, Slice<char> text) noexcept {
    Output output{};
    try {
        const TokenStream input = read_input({tokens.data, tokens.size}, {text.data, text.size});
        // The slices must be taken from the plan in its final place on the heap. Nothing after
        // this line throws, so the plan always reaches `owner`.
        auto* plan = new Plan(make_plan(entry_functions[static_cast<std::size_t>(derive)](input)));
        output.words = slice_of(plan->words);
        output.trees = slice_of(plan->trees);
        output.stream_sizes = slice_of(plan->stream_sizes);
        output.owner = plan;
    } catch (const std::exception& exception) {
        // Longer messages are cut to 255 bytes and the closing zero.
        std::snprintf(output.failure, sizeof output.failure, "%s", exception.what());
    }
    return output;
}

void zilt_release(void* owner) noexcept {
    delete static_cast<Plan*>(owner);
}

} // namespace zilt_derive::bridge
