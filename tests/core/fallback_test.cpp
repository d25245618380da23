/*
 * Checks what a derive emits along with an error: stub implementations of its traits for `X`,
 * followed by a `compile_error!`. With the stubs in place, code that uses `X` through those traits
 * still finds an implementation. The constants hold the stubs for each trait, and the test joins
 * them in the expected order and compares the entire output.
 */
#include "checks.h"

namespace zilt_derive {
namespace {

const std::string parser_impls = R"(
    #[automatically_derived] impl zilt::Parser for X {}
    #[automatically_derived] impl zilt::CommandFactory for X {
        fn command<'b>() -> zilt::Command { unimplemented!() }
        fn command_for_update<'b>() -> zilt::Command { unimplemented!() }
    })";

// Has to stay above the constants that append it, since strings in one file are initialized from
// top to bottom.
const std::string from_arg_matches_impl = R"(
    #[automatically_derived] impl zilt::FromArgMatches for X {
        fn from_arg_matches(_m: &zilt::ArgMatches) -> ::std::result::Result<Self, zilt::Error> {
            unimplemented!()
        }
        fn update_from_arg_matches(&mut self, matches: &zilt::ArgMatches)
            -> ::std::result::Result<(), zilt::Error> { unimplemented!() }
    })";

const std::string args_impls = R"(
    #[automatically_derived] impl zilt::Args for X {
        fn augment_args(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
        fn augment_args_for_update(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
    })" + from_arg_matches_impl;

const std::string subcommand_impls = R"(
    #[automatically_derived] impl zilt::Subcommand for X {
        fn augment_subcommands(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
        fn augment_subcommands_for_update(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
        fn has_subcommand(name: &str) -> bool { unimplemented!() }
    })" + from_arg_matches_impl;

const std::string value_enum_impl = R"(
    #[automatically_derived] impl zilt::ValueEnum for X {
        fn value_variants<'a>() -> &'a [Self] { unimplemented!() }
        fn from_str(_input: &str, _ignore_case: bool) -> ::std::result::Result<Self, String> {
            unimplemented!()
        }
        fn to_possible_value<'a>(&self) -> ::std::option::Option<zilt::builder::PossibleValue> {
            unimplemented!()
        }
    })";

// The stubs depend on both the derive and the kind of item: `parser` adds those of `args` for a
// struct and those of `subcommand` for an enum.
TEST(Fallback, FitsTheDeriveAndTheShapeAndPrecedesTheError) {
    const std::string bare = "attribute `x` requires a value";
    const std::string wrong_shape = "`#[derive(Parser)]` only supports non-tuple structs and enums";
    const struct {
        EntryFunction& derive;
        const char* definition;
        std::string fallback;
        std::string message;
    } cases[] = {
        {parser, "#[zilt(x)] struct X<T>;", parser_impls + args_impls, bare},
        {parser, "#[zilt(x)] enum X {}", parser_impls + subcommand_impls, bare},
        {parser, "#[zilt(x)] struct X();", "", wrong_shape},
        {parser, "union X { a: u8 }", "", wrong_shape},
        {args, "enum X {}", args_impls, "`#[derive(Args)]` only supports non-tuple structs"},
        {subcommand, "#[zilt(x)] enum X {}", subcommand_impls, bare},
        {value_enum, "#[zilt(x)] enum X {}", value_enum_impl, bare},
        {value_enum, "enum X { A B }", "", "expected `,`"},
    };
    // The whole output is compared, so a stub too many fails as surely as a missing one, and the
    // error has to come last.
    for (const auto& c : cases)
        EXPECT_EQ(expand(c.derive, c.definition),
                  spaced(c.fallback + "::std::compile_error! { \"" + c.message + "\" }"));
}

} // namespace
} // namespace zilt_derive
