/*
 * Parses Rust source text with the syntax nodes and compares results as spaced tokens, so the
 * layout of either text does not matter. A `Source` supplies the tokens, a `Cursor` walks them for
 * a type or an expression, and `TypeDefinition::parse` takes the whole stream of a definition. The
 * `Source` has to outlive the nodes it is checked against. Malformed definitions are listed with
 * the message and the piece of text that the error has to point to.
 */
#include "checks.h"
#include "syntax/definitions.h"

namespace zilt_derive {
namespace {

using syntax::Cursor;

/// Checks that `text` is one whole node, even with a further element of a list after it.
template <class Node>
void expect_one(const std::string& text) {
    // The tail shows that parsing stops at the comma. For `a < b` the text is `a < b, z > y`,
    // where a parser that took `<` for the start of generic arguments would find a fitting `>` and
    // read too much.
    const Source source(text + ", z > y");
    Cursor cursor(source.tokens().range());
    const Result<Node> node = Node::parse(cursor);
    ASSERT_TRUE(node) << text << ": " << node.error().message();
    EXPECT_EQ(spaced(node.value()), spaced(text));
}

std::string repeat(std::string_view text, int count) {
    std::string repeated;
    // A count of zero or less gives an empty string.
    while (count-- > 0)
        repeated += text;
    return repeated;
}

std::string replace(std::string text, std::string_view part, std::string_view replacement) {
    // Every search starts from the beginning again, so `replacement` must not contain `part`, and
    // `part` must not be empty; either would make the loop endless.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.replace(at, part.size(), replacement);
    return text;
}

TEST(Syntax, EveryFormOfTypeIsRead) {
    // The comparison is by tokens and not by meaning, so trailing commas, the empty places in
    // `fn(, , u16, ,)` and the `::` of `Vec::<u8>` all have to survive.
    for (const char* text : {
             "::a::B<'a, C<D>, 1, -2, { N + 1 }, true, E = F, G<'a>: H + 'a,>::I",
             "<<A as B<C>>::D as E>::F",
             "Vec<<A>::B>",
             "Vec::<u8>",
             "&'a mut &&*const *mut [[u8; N * 2]]",
             "((), (u8,), (u8), !, _)",
             "for<'a> unsafe extern \"C\" fn(#[a] x: &'a u8, _: u8, a::B, ...) -> !",
             "dyn for<'a> Fn(&'a A, B) -> C + (Send) + 'static +",
             "Box<dyn 'a + ::A, 'a + B>",
             "impl ?Sized + use<'a, T>",
             "fn(, , u16, ,)",
             "m![not a type]",
             "&«'a» «Vec<u8>»",
             "«T»::Item<«3», «'a»>",
             "$crate::gen::r#type",
         })
        expect_one<TypeNode>(text);
}

TEST(Syntax, EveryFormOfExpressionIsRead) {
    // Several texts hold a `<` with a later `>` that do not belong together, as in `a < b && c >
    // d`, next to real argument lists such as `f::<A, B>`.
    for (const char* text : {
             "a < b",
             "a < b && c > d || e <= -f << 1",
             "a = b += c >>= 1",
             "f::<A, B>(x, y,).g::<C, D>()?[0].0.1 .2. 3.await",
             "x as Pair<A, B> as usize <= y",
             "<A as B<C, D>>::E",
             "|a, b| a + b",
             "async move |&(a, _): P<A, B>, S { x, .. }, n @ -1..=2| -> R<A, B> { a }",
             "for<'a> || |mut x: &'a u8| a < b",
             "..",
             "(1.., ..2, ..=3, -1..=4, a.. ..b)",
             "-!*&mut &&raw const x",
             "&raw",
             "S::<A, B> { a, 0: b, #[c] d: |e, f| e, ..g }",
             "([], [1, 2,], [0; N], (), (1,))",
             "if let A(x) | B = y && x < z { a } else if (S {}) == t { b } else { c }",
             "match x { not, even, arms }.len()",
             "'a: for (i, x) in 0.. { }",
             "while x { } + loop { } + unsafe { } + const { } + async { } + { }",
             "(return, break 'a 1, continue 'b, _ = true)",
             "vec![a, b; c].len() != m!{}",
             "«f(1)» * «T»::new() + «a::S» { x: «\"y\"» }",
             "if «c» «{ }» else «{ }»",
         })
        expect_one<ExprNode>(text);
}

TEST(Syntax, AFragmentGetsParenthesesOnlyWhereItCouldBeMisread) {
    // `‹...›` is a fragment that gets them.
    for (const std::string marked : {
             "‹1 + 2› * ‹«a as u8»› - ‹-5›.abs()",
             "‹a.f›(1) + «a.f».g() + «a::f»(1) + «f::<A>»(1) + «F<A>»(1)",
             "|x: «&u8»| !‹a && b›",
             "match ‹S { a }› { } + «S { a }».a",
             "if let «A | B» = ‹a || b› «{ }» else «{ }»",
             "1 as ‹u8› << 2 < 3 as «u8» && x as «*const u8» <= y",
             "«&str»::len(«1 + 2» * 2, 1 as «u8» << 2)",
             "«1 + 2»",
         }) {
        // The parser sees the same invisible group for both kinds of mark, so it has to find out
        // by itself which ones need parentheses.
        const Source source(replace(replace(marked, "‹", "«"), "›", "»"));
        Cursor cursor(source.tokens().range());
        const Result<ExprNode> node = ExprNode::parse(cursor);
        ASSERT_TRUE(node) << marked << ": " << node.error().message();
        // For `‹1 + 2› * 2` the parser gets `«1 + 2» * 2`, and `(«1 + 2») * 2` is expected.
        EXPECT_EQ(spaced(node.value()), spaced(replace(replace(marked, "‹", "(«"), "›", "»)")));
    }
}

TEST(Syntax, AMalformedDefinitionIsRefusedAtTheOffendingToken) {
    // The third member is the text of the offending token. A delimiter stands for its whole group,
    // as in `(u8)`. Input that ends too early has no such token: at the top level the call site is
    // blamed, inside a group the group itself, as in `{ a: }`. An operator such as `..` is several
    // tokens, so its first `.` is the one expected.
    const Refusal cases[] = {
        {"", "expected `struct`, `enum` or `union`", call_site},
        {"pub fn f() {}", "expected `struct`, `enum` or `union`", "fn"},
        {"struct fn;", "expected identifier, found keyword `fn`", "fn"},
        {"struct S", "expected `{`, `(` or `;`", call_site},
        {"struct S {} x", "expected the end of the definition", "x"},
        {"enum E(u8);", "expected `{`", "(u8)"},
        {"#x struct S;", "expected `[`", "x"},
        {"struct S<A B>;", "expected `,` or `>`", "B"},
        {"struct S where A {}", "expected `:`", "{}"},
        {"struct S { a u8 }", "expected `:`", "u8"},
        {"struct S { a: 1 }", "expected a type", "1"},
        {"struct S { a: }", "expected a type", "{ a: }"},
        {"struct S { a: u8 b: u8 }", "expected `,`", "b"},
        {"struct S(*u8);", "expected `const` or `mut`", "u8"},
        {"struct S([u8; 1 2]);", "expected `]`", "2"},
        {"enum E { A = 1 + ; }", "expected an expression", ";"},
        {"enum E { A = 1..=, }", "expected an expression", ","},
        {"enum E { A = f(a b) }", "expected `,`", "b"},
        {"enum E { A = a < b > c }", "comparison operators cannot be chained", ">"},
        {"enum E { A = a..b..c }", "range operators cannot be chained", "."},
        {"enum E { A = if a {} else b }", "expected `{`", "b"},
        {"enum E { A = |+| 1 }", "expected a pattern", "+"},
    };
    for (const Refusal& refusal : cases)
        expect_refusal(args, refusal);
}

TEST(Syntax, VisibilityIsToldFromATupleType) {
    // Parentheses after `pub` belong to it in `(in a)` and `(crate)`, but `(u8, u8)` and
    // `(crate::C)` are types, although the latter also starts with `crate`. The empty `«»` is what
    // a macro's visibility fragment leaves when it matched nothing.
    const Source source("struct S(pub (u8, u8), pub(in a) A, pub(crate) (B), pub (crate::C),"
                        "«» D, «pub(super)» «E», «F», pub(super) G);");
    const std::pair<const char*, const char*> fields[] = {
        {"pub", "(u8, u8)"}, {"pub(in a)", "A"},      {"pub(crate)", "(B)"}, {"pub", "(crate::C)"},
        {"", "D"},           {"«pub(super)»", "«E»"}, {"", "«F»"},           {"pub(super)", "G"},
    };
    const auto definition = TypeDefinition::parse(source.tokens());
    ASSERT_TRUE(definition);
    const auto& list = definition.value().fields.list;
    // The loop uses one index for both lists, so a difference in length has to end the test here.
    ASSERT_EQ(list.size(), std::size(fields));
    for (std::size_t index = 0; index < list.size(); ++index) {
        EXPECT_EQ(spaced(list[index].visibility), spaced(fields[index].first));
        EXPECT_EQ(spaced(list[index].type), spaced(fields[index].second));
    }
    // The empty group in front of `D` must not become part of the field's span.
    EXPECT_EQ(source.excerpt(list[4].span()), "D");
}

TEST(Syntax, GenericsAreSplitForAnImpl) {
    // Parameters for the `impl` keep attributes and bounds but lose defaults, while arguments keep
    // just the names: `const N: usize = { 1 }` becomes `const N: usize` and `N`. Empty brackets
    // and a `where` without predicates vanish.
    const struct {
        const char *definition, *params, *arguments, *where_clause;
    } cases[] = {
        {"struct S<> where;", "", "", ""},
        {"struct S<'a: 'b + 'c, #[x] T: A<B>= C<D>, const N: usize = { 1 },>(T) where T: E;",
         "<'a: 'b + 'c, #[x] T: A<B>, const N: usize,>", "<'a, T, N,>", "where T: E"},
        {"enum E<«'a», T:> where 'a: 'b, for<'c> &'c T: F(u8) -> u8, T:, { A = 1, B }",
         "<«'a», T:>", "<«'a», T>", "where 'a: 'b, for<'c> &'c T: F(u8) -> u8, T:,"},
        {"union U<const N: i8 = -1> { gen: u8 }", "<const N: i8>", "<N>", ""},
    };
    for (const auto& c : cases) {
        const Source source(c.definition);
        const auto definition = TypeDefinition::parse(source.tokens());
        ASSERT_TRUE(definition) << c.definition;
        const SplitGenerics split = definition.value().generics.split_for_impl();
        EXPECT_EQ(spaced(split.impl_params), spaced(c.params));
        EXPECT_EQ(spaced(split.type_args), spaced(c.arguments));
        EXPECT_EQ(spaced(split.where_clause), spaced(c.where_clause));
    }
}

TEST(Syntax, StringLiteralsHaveTheirValue) {
    using namespace std::string_literals;
    // The first value needs the `s` suffix, as it contains a null character that would otherwise
    // end it. An escaped line break swallows the white space after it, a surrogate becomes U+FFFD,
    // and byte strings, C strings and groups with more than a literal are no string literals at
    // all.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"("\n\r\t\\\0\'\"")", "\n\r\t\\\0'\""s},
        {R"("\x41b\u{e9}\u{20AC}\u{1_F600}")", "Abé€😀"},
        {"\"a\\\n \t\n b\"", "ab"},
        {R"(r"C:\new")", R"(C:\new)"},
        {R"(r##"a\n"#b"##)", R"(a\n"#b)"},
        {R"(««"é"suffix»»)", "é"},
        {R"("\u{D800}")", "\uFFFD"},
        {R"(b"a")", std::nullopt},
        {R"(cr"a")", std::nullopt},
        {R"(«"a" + b»)", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        const Source source(text);
        Cursor cursor(source.tokens().range());
        const auto literal = StringLiteral::eat(cursor);
        EXPECT_EQ(literal ? std::optional(literal->value()) : std::nullopt, value) << text;
    }
}

TEST(Syntax, DepthIsLimitedFarBeyondWhatPeopleWrite) {
    // Openers and closers are repeated equally often: `V<`, `u8` and `>` at depth 2 give `x as
    // V<V<u8>>`.
    const struct {
        const char *start, *open, *middle, *close;
    } shapes[] = {
        {"", "!", "x", ""},
        {"", "m!(", "x", ")"},
        {"{", "|| ", "x}", ""},
        {"", "|a, b| ", "x", ""},
        {"", "x + ", "x", ""},
        {"", "f(", "x", ")"},
        {"", "{", "x", "}"},
        {"x", "", "", ".f()"},
        {"x", "", "", " as u8"},
        {"", "if ", "x", " {}"},
        {"", "if x {} else ", "{}", ""},
        {"x as ", "V<", "u8", ">"},
        {"x as ", "&", "u8", ""},
        {"x as V<", "A: B<", ">", ">"},
        {"x as ", "<", "T", ">::A"},
        {"for ", "a @ ", "b in c {}", ""},
    };
    for (const auto& shape : shapes) {
        const auto nested = [&](int depth) {
            return shape.start + repeat(shape.open, depth) + shape.middle +
                   repeat(shape.close, depth);
        };
        expect_one<ExprNode>(nested(400));
        // Input this deep has to come back as an ordinary error instead of exhausting the stack.
        // The failure messages print depth 2 to stay readable.
        const Source source(nested(200'000));
        Cursor cursor(source.tokens().range());
        const Result<ExprNode> refused = ExprNode::parse(cursor);
        ASSERT_FALSE(refused) << nested(2);
        EXPECT_EQ(refused.error().message(), "this is nested or chained too deeply") << nested(2);
    }
    // The error has to cover the bracketed group that holds both chains, without the `.len()` that
    // follows it.
    const std::string chain = repeat(" + x", 1500);
    expect_refusal(args,
                   {"enum E { A = [(x" + chain + ")" + chain + "].len() }",
                    "this is nested or chained too deeply", "[(x" + chain + ")" + chain + "]"});
    // Length alone is not depth: ten thousand neighbours are accepted.
    expect_one<ExprNode>("[" + repeat("f(1) + 2, ", 10'000) + "]");
    expect_one<ExprNode>("match x {" + repeat("-1 => { a } ", 10'000) + "}");
}

} // namespace
} // namespace zilt_derive
