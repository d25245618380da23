/*
 * Feeds faulty attributes to the entry functions `args`, `subcommand` and `value_enum` and checks
 * how they are refused. A row pairs source text with the expected message and the piece of source
 * the error must underline. The tables for fields and commands hold bare attributes, which a loop
 * wraps in a definition, while the `ValueEnum` rows are whole definitions. Where a row holds
 * several mistakes, it also pins which is reported.
 */
#include "checks.h"

namespace zilt_derive {
namespace {

// Being a `std::string`, this lets the string literals in the tables be joined to it with `+`.
const std::string note =
    "\n\n= note: see https://docs.rs/zilt/latest/zilt/_derive/index.html#arg-attributes\n\n";

TEST(ItemErrors, OnAField) {
    // The underlined text is not always the attribute name: an unwanted value is underlined whole,
    // as in `a + b`, and an unknown casing at its literal, but a value that is no string literal
    // at the name. The casing message shows a normalised form, so `"Title Case"` is reported as
    // `titlecase`.
    const Refusal cases[] = {
        {"#[arg(skip)] #[arg(skip = 1)]", "`skip` cannot be used with `skip`", "skip"},
        {"#[command(flatten, subcommand)]", "`subcommand` cannot be used with `flatten`",
         "subcommand"},
        {"#[arg(external_subcommand)]", "`external_subcommand` cannot be used with `arg`",
         "external_subcommand"},
        {"#[arg(skip, from_global = a + b)]", "attribute `from_global` does not accept a value",
         "a + b"},
        {"#[arg(verbatim_doc_comment = \"x\")]",
         "attribute `verbatim_doc_comment` does not accept a value", "\"x\""},
        {"#[arg(flatten)]", "Expected `command` attribute instead of `arg`", "arg"},
        {"#[group(skip)]", "Expected `arg` attribute instead of `group`", "group"},
        {"#[command(skip)]", "Expected `arg` attribute instead of `command`", "command"},
        {"#[arg(foo)]", "attribute `foo` requires a value", "foo"},
        {"#[arg(rename_all)]", "attribute `rename_all` requires a value", "rename_all"},
        {"#[arg(rename_all = kebab)]", "attribute `rename_all` can only accept string literals",
         "rename_all"},
        {"#[arg(rename_all_env = \"Title Case\")]", "unsupported casing: `titlecase`",
         "\"Title Case\""},
        {"#[arg(rename_all = \"kebabcasecase\")]", "unsupported casing: `kebabcasecase`",
         "\"kebabcasecase\""},
        {"#[arg(skip, help = h, default_value = 1)]",
         "`default_value` cannot be used with `#[arg(skip)]", "default_value"},
        {"#[arg(from_global, long)]", "`long` cannot be used with `#[arg(from_global)]", "long"},
        {"#[command(subcommand, about = x)]",
         "methods in attributes are not allowed for subcommand", "subcommand"},
        {"#[command(foo = 1, flatten)]", "methods are not allowed for flattened entry", "flatten"},
        {"#[arg(default_values_t)]", "attribute `default_values_t` requires a value",
         "default_values_t"},
        {"#[arg(default_values_os_t = x)]",
         "#[arg(default_values_os_t)] can be used only on Vec types" + note, "default_values_os_t"},
        {"#[arg(short)]",
         "cannot derive `short` from a name without letters or digits; write `short = '...'`",
         "short"},
        // All entries are parsed, then all are searched for a kind, and only then is one applied.
        {"#[arg(foo, skip, skip)] #[arg(,)]", "expected identifier", ","},
        {"#[arg(foo, skip, skip)]", "`skip` cannot be used with `skip`", "skip"},
        {"#[arg(skip, long, foo)]", "attribute `foo` requires a value", "foo"},
    };
    // Two rows depend on this field: `__` has no letter or digit from which `short` could be
    // derived, and `Option<Vec<u8>>` does not count as a `Vec` for `default_values_os_t`.
    for (const auto& [attributes, message, underlined] : cases)
        expect_refusal(
            args, {"struct S { " + attributes + " __: Option<Vec<u8>> }", message, underlined});
}

TEST(ItemErrors, OnACommand) {
    const Refusal cases[] = {
        {"#[command(from_global)]", "`from_global` cannot be used with `command`", "from_global"},
        {"#[arg(long)]", "Expected `command` attribute instead of `arg`", "arg"},
        {"#[command(value_enum = x)]", "attribute `value_enum` does not accept a value", "x"},
        {"#[command(next_help_heading)]", "attribute `next_help_heading` requires a value",
         "next_help_heading"},
        {"#[command(skip, x = 1)]", "`x` cannot be used with `#[command(skip)]", "x"},
        {"#[zilt(default_value_t = 1)]",
         "#[arg(default_value_t)] (without an argument) can be used only on field level" + note,
         "default_value_t"},
        {"#[moblix(default_values_t)]",
         "#[arg(default_values_t)] (without an argument) can be used only on field level" + note,
         "default_values_t"},
    };
    // A struct and an enum variant must refuse the same entries in the same words, so a row runs
    // through both entry functions.
    for (const auto& [attributes, message, underlined] : cases) {
        expect_refusal(args, {attributes + " struct S;", message, underlined});
        expect_refusal(subcommand, {"enum E { " + attributes + " A }", message, underlined});
    }
    // `A(B)` is the single-typed tuple that `flatten` demands, which leaves the method `x` as the
    // ground for refusal. The error still lies at `flatten`, not at `x`.
    expect_refusal(subcommand, {"enum E { #[command(flatten, x = 1)] A(B) }",
                                "methods are not allowed for flattened entry", "flatten"});
}

TEST(ItemErrors, OnAValueEnum) {
    // In the last row the value `1` is no string literal either, but the wrong place is reported
    // first.
    const Refusal cases[] = {
        {"#[value(help = h, foo = 1)] enum E {}", "foo doesn't exist for `ValueEnum` enums", "foo"},
        {"#[value(flatten)] enum E {}", "`flatten` cannot be used with `value`", "flatten"},
        {"enum E { #[arg(skip)] A }", "Expected `value` attribute instead of `arg`", "arg"},
        {"enum E { #[zilt(skip, x = 1)] A }", "`x` cannot be used with `#[value(skip)]", "x"},
        {"#[value(rename_all_env = 1)] enum E {}",
         "Unknown `#[value(rename_all_env)]` attribute "
         "(`#[command(rename_all_env)]`, `#[arg(rename_all_env)]` exists)",
         "rename_all_env"},
    };
    for (const Refusal& refusal : cases)
        expect_refusal(value_enum, refusal);
}

TEST(ItemErrors, ABuiltInNameKnowsItsFamily) {
    // Puts a name under `group`, which belongs to neither family, and expects the message to point
    // to the right one. The names carry no value, yet even `default_values_t`, which needs one on
    // a field, is refused for its family first.
    const auto expect_only_under = [](const std::string& family, const std::string& name) {
        expect_refusal(args, {"#[group(" + name + ")] struct S;",
                              "Unknown `#[group(" + name + ")]` attribute (`#[" + family + "(" +
                                  name + ")]` exists)",
                              name});
    };
    for (const char* name :
         {"short", "long", "value_parser", "action", "env", "value_enum", "long_help",
          "default_value_t", "default_values_t", "default_value_os_t", "default_values_os_t"})
        expect_only_under("arg", name);
    // A name that two families share, such as `rename_all_env`, gets a message listing both and so
    // does not fit this helper.
    for (const char* name :
         {"about", "long_about", "author", "version", "next_display_order", "next_help_heading"})
        expect_only_under("command", name);
}

} // namespace
} // namespace zilt_derive
