/*
 * Checks the way from text to tokens and from templates to generated code. `Source` lexes input
 * and `quote` fills templates with values; `print` shows exact spacing, while `spaced` serves
 * where only the sequence matters. `generated_at` picks out the output that carries the position
 * of a given input token, which is how spans are tested.
 */
#include "checks.h"
#include "tokens/quote.h"
#include "tokens/token_tree.h"

#include <stdexcept>

namespace zilt_derive {
namespace {

using support::print;

TEST(Tokens, LexingKeepsTokensAndTheirSpacing) {
    // A space in the printed form marks a token that is not joint with the next. Numbers are the
    // delicate part: `1..=2` keeps its range operator, `t.0.1` holds the single literal `0.1`, and
    // the `E` of `0xE+1` is a digit and no exponent.
    const std::pair<const char*, const char*> cases[] = {
        {"a::<'b>(r#type,'c','\\'')", "a ::< 'b > ( r#type , 'c' , '\\'' )"},
        {"1..=2 1.5e-3f32 1.max t.0.1 0xE+1", "1 ..= 2 1.5e-3f32 1 . max t . 0.1 0xE + 1"},
        {R"(b"\"" br#"a"b"# c"x" b'y' "z"s)", R"(b"\"" br#"a"b"# c"x" b'y' "z"s)"},
        {"é «$crate» /* a /* b */ */ x // y", "é « $crate » x"},
        {"/// \"a\"\nx", R"(# [ doc = " \"a\"" ] x)"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(print(Source(text).tokens()), printed);
    for (const char* broken : {"(]", "(", "»", "\"a", "r#\"a\"", "`"})
        EXPECT_FALSE(Source(broken).is_well_formed()) << broken;
}

TEST(Tokens, CopiedPunctuationDoesNotJoinWhatFollows) {
    const Source source("A<B>,");
    const TokenRange all = source.tokens().range();
    // Leaves out the comma. The last `>` was joint with it, and if it stayed so, the copy would
    // merge with the template's `=` into `>=`.
    const TokenRange type(all.begin(), all.end() - 1);
    EXPECT_EQ(print(quote("<#type= &#type>>", {{"type", type}})), "< A < B > = & A < B > >>");
}

TEST(Tokens, AnErrorIsRenderedFromItsFirstTokenToItsLast) {
    const Source source("a + z");
    const TokenStream error =
        SyntaxError(source.tokens().range().span(), "no \"way\"").to_compile_error();
    EXPECT_EQ(generated_at(source, "a", error), spaced("::std::compile_error!"));
    EXPECT_EQ(generated_at(source, "z", error), spaced(R"({ "no \"way\"" })"));
}

TEST(Quote, TemplateTokensTakeTheFirstEndOfTheSpanAndValuesKeepTheirOwn) {
    const Source source("first last");
    const TokenStream output = quote(source.tokens().range().span(), R"(#[x] f(#value, "s", 1))",
                                     {{"value", Ident("v", Span::of(source.handle_at("last")))}});
    // The gap before the comma is where the value went, which has the position of `last`.
    EXPECT_EQ(generated_at(source, "first", output), spaced(R"(#[x] f(, "s", 1))"));
    EXPECT_EQ(generated_at(source, "last", output), spaced("v"));
}

TEST(Quote, RepetitionsRunThroughTheirListsInStep) {
    const std::vector<Ident> none;
    const std::vector names = {Ident("a"), Ident("b")};
    const std::vector values = {Literal::usize_suffixed(1), Literal::character("é")};
    // Names that are not lists, such as `one`, are repeated in every round. Whatever stands
    // between `)` and `*` is a separator, even `else`, and is written between rounds but not after
    // the last.
    const std::pair<const char*, const char*> cases[] = {
        {"#(#names)*", "a b"},
        {"[#(#names),*]", "[a, b]"},
        {"#(if #names {})else* x", "if a {} else if b {} x"},
        {"#(#one.#names(#values);)*", "o.a(1usize); o.b('é');"},
        {"[#(#none),*]", "[]"},
    };
    for (const auto& [source, expected] : cases) {
        const TokenStream output = quote(
            source, {{"none", none}, {"names", names}, {"values", values}, {"one", Ident("o")}});
        EXPECT_EQ(spaced(output), spaced(expected));
    }
}

TEST(Quote, ALongStreamOutlivesWhatItWasMadeFrom) {
    TokenStream output;
    std::string expected;
    for (int round = 0; round < 50; ++round) {
        const std::string value = "a value too long to be stored inline " + std::to_string(round);
        output =
            quote("#before f(#value)", {{"before", output}, {"value", Literal::string(value)}});
        expected += "f(\"" + value + "\")";
    }
    // Fifty rounds write four tokens each, 200 in all, so a size below 50 means that earlier
    // output is held as a splice and not copied.
    EXPECT_LT(output.size(), 50U);
    EXPECT_EQ(spaced(output), spaced(expected));
}

TEST(Quote, AFaultyTemplateIsABrokenInvariant) {
    // The lists differ in length, so `#(#one #two)*` cannot run in step; `#one` uses a list
    // outside a repetition, and `#(x)*` has no list to end it.
    const std::vector one = {Ident("a")};
    const std::vector two = {Ident("a"), Ident("b")};
    for (const char* source :
         {"#missing", "#one", "#(#one #two)*", "#(x)*", "#(#one)", "(", ")", "1.5", "`"})
        EXPECT_THROW(quote(source, {{"one", one}, {"two", two}}), std::logic_error) << source;
}

} // namespace
} // namespace zilt_derive
