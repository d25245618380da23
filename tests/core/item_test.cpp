/*
 * Checks what an `Item`, built from the attributes of one definition or field, hands on for code
 * generation. `Container` and `Field` run source text through `Source`, `TypeDefinition::parse`
 * and the matching `Item` factory; the tests then ask the item for its methods, names and spans.
 * Both sides of a code comparison pass through `spaced`, so the layout of the expected text does
 * not matter.
 */
#include "checks.h"
#include "item/item.h"

#include <stdexcept>

namespace zilt_derive::item {
namespace {

// Unwraps a result or throws with its message. The fixtures call it in member initialisers, which
// need a value at once and could not go on after a merely recorded failure.
template <class T>
T value_of(Result<T>&& result) {
    if (!result)
        throw std::runtime_error(result.error().message());
    return std::move(result).value();
}

/// A definition and the item of its container.
struct Container {
    explicit Container(std::string text) : source(std::move(text)) {}

    Source source;
    // Members are initialised in declaration order and this one reads `source`, as `item` reads
    // `definition`, so the three must keep their order.
    TypeDefinition definition = value_of(TypeDefinition::parse(source.tokens()));
    Item item = value_of(Item::from_args_struct(definition, Name::derived(definition.ident)));
};

/// One field and its item.
struct Field {
    explicit Field(const std::string& text) : parent("struct S { " + text + " }") {}

    Container parent;
    // Refers into the list owned by `parent`, which must stay declared first. A copied `Field`
    // would still refer to the original's list, so build each one in place.
    const FieldDefinition& field = parent.definition.fields.list.at(0);
    Item item =
        value_of(Item::from_args_field(field, parent.item.casing(), parent.item.env_casing()));
};

TEST(Item, CasingsConvertDerivedNames) {
    // Without `r#` and the leading underscore the name splits into `foo` and `Bar2`, which the
    // casing joins again: camel case gives `fooBar2`. `short` takes the first character of the
    // cased name, hence `F` for Pascal case and `_` for verbatim. Casing names are matched
    // loosely, so `k-e-b-a-b` means kebab case.
    const std::pair<std::string, const char*> cases[] = {
        {"camelCase", R"(.long("fooBar2").short('f'))"},
        {"k-e-b-a-b", R"(.long("foo-bar2").short('f'))"},
        {"PascalCase", R"(.long("FooBar2").short('F'))"},
        {"SCREAMING_SNAKE_CASE", R"(.long("FOO_BAR2").short('F'))"},
        {"snake", R"(.long("foo_bar2").short('f'))"},
        {"lower case", R"(.long("foobar2").short('f'))"},
        {"UPPERCASE", R"(.long("FOOBAR2").short('F'))"},
        {"verbatim", R"(.long("_foo_Bar2").short('_'))"},
    };
    for (const auto& [casing, methods] : cases) {
        const Field field("#[arg(rename_all = \"" + casing + "\", long, short)] r#_foo_Bar2: u8");
        EXPECT_EQ(spaced(field.item.field_methods()), spaced(methods));
        // `rename_all` touches neither the id, which is the identifier without `r#`, nor the value
        // name, which stays in upper snake case.
        EXPECT_EQ(spaced(field.item.id()), spaced(R"("_foo_Bar2")"));
        EXPECT_EQ(spaced(field.item.value_name()), spaced(R"("FOO_BAR2")"));
    }
}

TEST(Item, EntriesBecomeMethodsInSourceOrder) {
    // Entries act from their place onward: the first `env` yields `É_B`, and after
    // `rename_all_env` the next yields `é_b`; likewise `id = X` changes what a later bare `long`
    // passes. Doc comments come first wherever they stand, and are left out for `skip`, `flatten`
    // and `from_global`. Written with parentheses, `skip(3)` is an ordinary method and not a kind.
    const std::pair<std::string, const char*> cases[] = {
        {R"(#[arg(foo = 1, bar(2, 3,), baz(), long = "x", long)])",
         R"(.foo(1).bar(2, 3).baz().long("x").long("é-b"))"},
        {R"(#[arg(short, env, rename_all_env = "snake", env)])",
         R"(.short('é').env("É_B").env("é_b"))"},
        {R"(#[arg(long, id = X, long, env, short)])",
         R"(.long("é-b").long(X).env(X).short((X).chars().next().unwrap()))"},
        {R"(#[moblix(name("N"), long)])", R"(.long("N"))"},
        {"#[arg(skip(3), flatten(), default_value_t(4), about = 5, value_enum)]",
         ".skip(3).flatten().default_value_t(4).about(5)"},
        {"#[arg(value_parser = p, action(a))]", ""},
        {"#[arg(help = h)] /// A.\n", R"(.help("A").long_help(None).help(h))"},
        {"/// A.\n #[arg(long_help)]", R"(.help("A").long_help("A."))"},
        {"/// A\n/// b.\n #[arg(verbatim_doc_comment)]", R"(.help("A\nb.").long_help(None))"},
        {"/// A\n #[arg(skip, help = h)]", ".help(h)"},
        {"/// A\n #[arg(from_global)]", ""},
        {"/// A\n #[command(flatten, long_help = h)]", ".long_help(h)"},
    };
    for (const auto& [attributes, methods] : cases)
        EXPECT_EQ(spaced(Field(attributes + " é_b: u8").item.field_methods()), spaced(methods));
}

TEST(Item, AContainerSortsItsEntries) {
    const Container container(R"(
        /// A.
        #[command(next_help_heading = 1, name = N, x = 2, next_display_order = 3, long_about)]
        #[group(id = G, name = 4, skip = 5, required(6))]
        #[command(next_help_heading = 7)]
        struct S;)");
    const Item& item = container.item;
    // A later entry of the same name replaces the earlier one, so heading 7 stands and 1 is gone.
    // The display order precedes the heading although the source has them the other way round.
    EXPECT_EQ(spaced(item.initial_top_level_methods()),
              spaced(".next_display_order(3).next_help_heading(7)"));
    EXPECT_EQ(spaced(item.final_top_level_methods()),
              spaced(R"(.about("A").long_about("A.").x(2))"));
    // The same word differs by attribute: `name` under `group` is a plain method, but under
    // `command` it sets the command's name. `skip` under `group` sets a flag and leaves the item's
    // kind alone.
    EXPECT_EQ(spaced(item.group_methods()), spaced(".name(4).required(6)"));
    EXPECT_EQ(spaced(item.cased_name()), spaced("N"));
    EXPECT_EQ(spaced(item.group_id()), spaced("G"));
    EXPECT_TRUE(item.skip_group());
    EXPECT_TRUE(item.kind() == Kind::Command);
}

TEST(Item, ValueParserAndActionFollowTheTypeAndLieAtTheNearestEntry) {
    // A derived parser or action lies at its own entry, else at the other's entry, else at the
    // field name; the last row thus puts the parser at `action`. The last `value_parser` decides,
    // so a bare one after `= p` brings back the derived parser. Types are judged by spelling:
    // `bool` gets `SetTrue`, but `a::bool` gets `Set`.
    const struct {
        const char *field, *parser, *parser_at, *action, *action_at;
    } cases[] = {
        {"f: bool", "zilt::value_parser!(bool)", "f", "zilt::ArgAction::SetTrue", "f"},
        {"f: a::bool", "zilt::value_parser!(a::bool)", "f", "zilt::ArgAction::Set", "f"},
        {"#[arg(action)] f: Option<bool>", "zilt::value_parser!(bool)", "action",
         "zilt::ArgAction::Set", "action"},
        {"#[arg(value_parser = p, value_parser)] f: Vec<u8>", "zilt::value_parser!(u8)",
         "value_parser", "zilt::ArgAction::Append", "value_parser"},
        {"#[arg(value_parser, action, value_parser = p)] f: Option<Vec<u8>>", "p", "value_parser",
         "zilt::ArgAction::Append", "action"},
        {"#[arg(action = a)] f: bool", "zilt::value_parser!(bool)", "action", "a", "action"},
    };
    for (const auto& c : cases) {
        const Field field(c.field);
        const Method parser = field.item.value_parser(field.field.type);
        const Method action = field.item.action(field.field.type);
        EXPECT_EQ(spaced(parser), spaced(std::string(".value_parser(") + c.parser + ")"));
        EXPECT_EQ(spaced(action), spaced(std::string(".action(") + c.action + ")"));
        EXPECT_EQ(field.parent.source.excerpt(parser.name().span()), c.parser_at) << c.field;
        EXPECT_EQ(field.parent.source.excerpt(action.name().span()), c.action_at) << c.field;
    }
}

TEST(Item, PackageMetadataComesFromTheEnvironment) {
    const ScopedVariable description("CARGO_PKG_DESCRIPTION", "a:\"b\"");
    // Colons separate authors except inside angle brackets, which may nest. Here `<a:<b>:c>` keeps
    // its colons, the next one becomes a comma and a space, and the unmatched `>` after `B` does
    // not protect the last one. The space already before `C` then makes two.
    const ScopedVariable authors("CARGO_PKG_AUTHORS", "A <a:<b>:c>:B>: C");
    const ScopedVariable version("CARGO_PKG_VERSION", "");
    const Container container("#[command(about, version, author)] struct S;");
    const TokenStream methods = container.item.final_top_level_methods();
    EXPECT_EQ(spaced(methods), spaced(R"(.about("a:\"b\"").author("A <a:<b>:c>, B>,  C"))"));
    EXPECT_EQ(generated_at(container.source, "about", methods), spaced(R"("a:\"b\"")"));

    // An unset variable and one that is not valid UTF-8 are refused alike. Without the cast the
    // two list elements would differ in type and the loop would not compile.
    for (const char* value : {static_cast<const char*>(nullptr), "1\xFF"}) {
        const ScopedVariable unusable("CARGO_PKG_VERSION", value);
        expect_refusal(args, {"#[command(version)] struct S;",
                              "cannot derive `version` from Cargo.toml\n\n"
                              "= note: `CARGO_PKG_VERSION` environment variable is not set\n\n"
                              "= help: use `version = \"...\"` to set version manually\n\n",
                              "version"});
    }
}

std::string single_default(const std::string& cache, const std::string& view,
                           const std::string& value, const std::string& render) {
    return ".default_value({ static DEFAULT_VALUE: ::std::sync::OnceLock<" + cache +
           "> = ::std::sync::OnceLock::new(); let s = DEFAULT_VALUE.get_or_init(|| { let val: " +
           value + "; " + render + " }); let s: &'static " + view + " = &*s; s })";
}

std::string plural_default(const std::string& owned, const std::string& borrowed,
                           const std::string& view, const std::string& render) {
    // Two statics are needed: the first owns the rendered strings and the second holds references
    // into it, so that the references passed on have a static lifetime.
    return ".default_values({{ fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) "
           "-> impl Iterator<Item = " +
           owned + "> where T: ::std::borrow::Borrow<E> { iterable.into_iter().map(|val| " +
           render + ") } static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<" + owned +
           ">> = ::std::sync::OnceLock::new(); static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&" +
           borrowed +
           ">> = ::std::sync::OnceLock::new(); DEFAULT_VALUES.get_or_init(|| { "
           "DEFAULT_STRINGS.get_or_init(|| iter_to_vals(X).collect()).iter().map(" +
           view + ").collect() }).iter().copied() }})";
}

TEST(Item, TypedDefaultsRenderTheirValueOnce) {
    const std::string os = "::std::ffi::OsString";
    const std::string os_str = "::std::ffi::OsStr";
    const std::string as_str = "::std::string::String::as_str";
    const std::string name = "zilt::ValueEnum::to_possible_value(&val).unwrap().get_name()";
    const std::string element_name =
        "zilt::ValueEnum::to_possible_value(val.borrow()).unwrap().get_name().to_owned()";
    // `value_enum` changes the rendering whether it stands before or after the default. For a
    // single default it also makes the cache a `String`, even with `default_value_os_t`, while the
    // plural OS form keeps `OsString` and converts each name.
    const std::pair<std::string, std::string> cases[] = {
        {"default_value_t",
         single_default("String", "str", "Vec<E> = <Vec<E> as ::std::default::Default>::default()",
                        "::std::string::ToString::to_string(&val)")},
        {"default_value_t = X, value_enum",
         single_default("String", "str", "Vec<E> = X", name + ".to_owned()")},
        {"default_value_os_t = X", single_default(os, os_str, "Vec<E> = X", os + "::from(val)")},
        {"value_enum, default_value_os_t = X",
         single_default("String", "str", "Vec<E> = X", name + ".to_owned()")},
        {"default_values_t = X",
         plural_default("String", "str", as_str, "val.borrow().to_string()")},
        {"default_values_t = X, value_enum",
         plural_default("String", "str", as_str, "{" + element_name + "}")},
        {"default_values_os_t = X",
         plural_default(os, os_str, os + "::as_os_str", "val.borrow().into()")},
        {"default_values_os_t = X, value_enum",
         plural_default(os, os_str, os + "::as_os_str", "{" + element_name + ".into() }")},
    };
    for (const auto& [entries, method] : cases)
        EXPECT_EQ(spaced(Field("#[arg(" + entries + ")] f: Vec<E>").item.field_methods()),
                  spaced(method));
}

TEST(Item, ATypedDefaultLiesAtItsEntryExceptForTheTypesOwnDefault) {
    const Field field("#[arg(default_value_t)] f: u8");
    // The statement is `let val: u8 = <u8 as ::std::default::Default>::default();`. Its type and
    // value have other spans and drop out, leaving `let val: = ;`, so a type without `Default` is
    // not blamed on the entry.
    EXPECT_EQ(generated_at(field.parent.source, "default_value_t", field.item.field_methods()),
              spaced(R"(default_value {
                  static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();
                  let s = DEFAULT_VALUE.get_or_init(|| {
                      let val: = ;
                      ::std::string::ToString::to_string(&val)
                  });
                  let s: &'static str = &*s;
                  s
              })"));
}

} // namespace
} // namespace zilt_derive::item
