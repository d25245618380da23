/*
 * Checks the plan, the flat form in which an expansion is handed over: which streams it shares,
 * how a failure is returned, and that expansions on several threads give the same result as one
 * alone. `describe` prints a plan as text, so plans can be compared as strings.
 */
#include "abi.h"
#include "checks.h"
#include "plan.h"
#include "tokens/quote.h"
#include "tokens/token_tree.h"

#include <thread>

namespace zilt_derive::bridge {
namespace {

/// Each stream in braces: a word by its text, a group as `(stream)` and an input tree as
/// `#handle`. A `!` marks the last use of a stream, and a `~` joint punctuation.
std::string describe(const Plan& plan) {
    std::string text;
    // Runs on from stream to stream: the trees of all streams lie in one list, and the sizes cut
    // it into consecutive parts.
    auto tree = plan.trees.begin();
    for (const std::uint32_t size : plan.stream_sizes) {
        text += "{ ";
        for (const auto end = tree + size; tree != end; ++tree) {
            if (tree->kind == TreeKind::Input)
                text += "#" + std::to_string(tree->handle);
            else if (tree->kind == TreeKind::Word)
                text.append(plan.words[tree->operand].text.data,
                            plan.words[tree->operand].text.size);
            else if (tree->kind >= TreeKind::Parenthesis)
                text += "(" + std::to_string(tree->operand) + (tree->is_last_use != 0 ? "!)" : ")");
            else
                text += static_cast<char>(tree->operand);
            text += tree->kind == TreeKind::JointPunct ? "~ " : " ";
        }
        text += "}";
    }
    return text;
}

TEST(Bridge, EqualContentsAreListedOnceUnlessTheirSpansDiffer) {
    const Source source("$crate «(x)»");
    // Has the same contents as the groups written below but another span, so it needs a stream of
    // its own.
    const TokenStream elsewhere = quote(Span::of(1), "(a)");
    const Plan plan = make_plan(quote(R"(f(a) [a] #elsewhere :: "a" #input)",
                                      {{"elsewhere", elsewhere}, {"input", source.tokens()}}));
    // `(a)` and `[a]` share stream 0, as the delimiter belongs to the group and not to its
    // contents, and the second is the last use. `elsewhere` refers to stream 1. The outermost
    // stream comes last, after those that it uses.
    EXPECT_EQ(describe(plan), "{ a }{ a }{ f (0) (0!) (1!) :~ : a #1 #2 }");
    EXPECT_EQ(plan.words.size(), 3U); // `f`, `a`, and the string.
}

TEST(Bridge, AnExceptionBecomesAFailureWithItsMessage) {
    const InputToken unbalanced[] = {{InputKind::Close, 0}};
    // The exception does not leave the call; it comes back as a null `owner` and a text in
    // `failure`.
    const Output output = zilt_expand(Derive::Args, {unbalanced, 1}, {"", 0});
    EXPECT_EQ(output.owner, nullptr);
    EXPECT_STREQ(output.failure, "a group is closed that was never opened");
}

TEST(Threads, ExpansionsShareNothing) {
    const Source source(R"(
        /// Été.
        enum E { A { #[arg(short, env, default_value_t)] é: u8 }, #[command(flatten)] B(C) })");
    const auto expand_all = [&] {
        std::string text;
        for (EntryFunction* derive : {value_enum, parser, subcommand, args})
            text += describe(make_plan(derive(source.tokens())));
        return text;
    };
    std::vector<std::string> outputs(8);
    {
        // Leaving this scope joins the threads, so the outputs are complete before they are
        // compared.
        std::vector<std::jthread> threads;
        threads.reserve(outputs.size());
        // Each thread writes to its own element, and the vector is not resized while they run.
        for (std::string& output : outputs)
            threads.emplace_back([&] {
                for (int round = 0; round < 20; ++round)
                    output = expand_all();
            });
    }
    EXPECT_EQ(outputs, std::vector(outputs.size(), expand_all()));
}

} // namespace
} // namespace zilt_derive::bridge
