/*
 * Checks how attributes are read into entries and where malformed ones are refused. The accepted
 * cases call the attribute parser directly and compare a printed summary of its entries. The
 * refused ones run the whole `args` derive on a small struct and compare the message and the
 * underlined token.
 */
#include "attr.h"
#include "checks.h"

namespace zilt_derive::attr {
namespace {

/// Each entry as `family:name`, with `!` if the name is built in, then the value's form and tokens.
std::string describe(const std::string& attributes) {
    const Source source(attributes);
    syntax::Cursor cursor(source.tokens().range());
    const auto nodes = AttributeNode::parse_outer(cursor);
    const auto entries = ZiltAttr::parse_all(nodes.value());
    // The message takes the place of the entries, so an unexpected refusal shows up in the
    // comparison.
    if (!entries)
        return entries.error().message();
    // Indexed by the numeric value of the form, so the order must match that of its enumerators.
    constexpr const char* forms[] = {" literal", " expression", " call"};
    std::string text;
    for (const ZiltAttr& entry : entries.value()) {
        text.append(entry.kind->as_str()).append(":").append(entry.name.text());
        text += entry.magic ? "!" : "";
        // `spaced` puts a space at both ends, hence the one before each `;`. An empty call such as
        // `a()` prints as ` call ;`.
        if (entry.value)
            text += forms[static_cast<int>(entry.value->form())] + spaced(*entry.value);
        text += ';';
    }
    return text;
}

TEST(Attr, EntriesAreReadInSourceOrder) {
    // The first row holds attributes that yield nothing, and a lone `=` inside them raises no
    // error. Built-in names match exactly: `short` gets the mark, `Short` and `r#short` do not.
    // The commas in `|x, y| x` and `c < d, e > f` belong to the value and do not end the entry.
    const std::pair<const char*, const char*> cases[] = {
        {"#[arg()] #[x::arg(=)] #[::arg(=)] #[Arg(=)] #[r#arg(=)] #[unsafe(x)] #[doc = 1]", ""},
        {"#[zilt(a)] #[moblix[b,]] #[command{c}] #[group(d)] #[arg(e, f)] #[value(g)]",
         "zilt:a;moblix:b;command:c;group:d;arg:e;arg:f;value:g;"},
        {"#[arg(short, Short, r#short, r#type, union)]",
         "arg:short!;arg:Short;arg:r#short;arg:r#type;arg:union;"},
        {R"(#[arg(a = "x", b=-1, c = b"x", d = |x, y| x)])",
         R"(arg:a literal "x" ;arg:b expression - 1 ;arg:c expression b"x" ;)"
         R"(arg:d expression | x , y | x ;)"},
        {"#[arg(a(), b(c < d, e > f,))]", "arg:a call ;arg:b call c < d , e > f ;"},
        {R"(#[«arg(a = «"x"»)»] #[«arg»(«long», «b = 1», «c» = «1 + 2», «d(e)»)])",
         R"(arg:a literal "x" ;arg:long!;arg:b expression 1 ;arg:c expression « 1 + 2 » ;)"
         R"(arg:d call e ;)"},
    };
    for (const auto& [attributes, entries] : cases)
        EXPECT_EQ(describe(attributes), entries);
}

TEST(Attr, AMalformedAttributeIsRefusedAtTheOffendingToken) {
    // A string literal is a complete value, so `"a" + "b"` is refused at the `+`. If no value can
    // be read after `=`, the error lies at the `=` itself.
    const Refusal cases[] = {
        {"#[arg]", "expected attribute arguments in parentheses: #[arg(...)]", "arg"},
        {R"(#[command = "x"])", "expected parentheses: #[command(...)]", "="},
        {"#[arg(long,,)]", "expected identifier", ","},
        {R"(#[arg("long")])", "expected identifier", R"("long")"},
        {"#[arg(long short)]", "expected `,`", "short"},
        {"#[arg(foo::bar)]", "expected `,`", ":"},
        {"#[arg(«foo::bar»)]", "expected `,`", ":"},
        {"#[arg(foo[1])]", "expected `,`", "[1]"},
        {R"(#[arg(help = "a" + "b")])", "expected `,`", "+"},
        {"#[arg(long = )]", "expected `string literal` or `expression` after `=`", "="},
        {"#[arg(long = f(;))]", "expected `string literal` or `expression` after `=`", "="},
        {"#[arg(foo(;))]", "expected an expression", ";"},
        {"#[arg(foo(a b))]", "expected `,`", "b"},
    };
    for (const auto& [text, message, underlined] : cases)
        expect_refusal(args, {text + " struct S;", message, underlined});
}

TEST(Attr, AKeywordOfAnyEditionIsNoName) {
    // The raw form `r#type` is accepted as a name, and so is `union`, which Rust reserves only in
    // certain positions.
    for (const std::string word : {"type", "self", "Self", "true", "_", "abstract", "async", "gen"})
        expect_refusal(args, {"#[arg(" + word + " = 1)] struct S;",
                              "expected identifier, found keyword `" + word + "`", word});
}

} // namespace
} // namespace zilt_derive::attr
