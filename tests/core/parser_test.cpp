/*
 * Checks the code `Parser` puts in front of what `Args` or `Subcommand` emits for the same
 * definition: an empty `Parser` implementation and a `CommandFactory` whose two functions create
 * the command and pass it on to be augmented. `prefix_of` strips the shared tail, so that the
 * first two tests compare just the added part.
 */
#include "checks.h"
#include "expected_code.h"

namespace zilt_derive {
namespace {

/// What `Parser` emits before all that `inner` emits for the same definition.
std::string prefix_of(EntryFunction& inner, const char* definition) {
    const std::string output = expand(parser, definition);
    const std::string tail = expand(inner, definition);
    EXPECT_TRUE(output.ends_with(tail));
    // Keeps the tail's first character too, since the result is compared with the output of
    // `spaced`, which ends with that same separator.
    return output.substr(0, output.size() - tail.size() + 1);
}

TEST(Parser, AStructGetsACommandFactoryBeforeItsArguments) {
    // The package name is used as it stands; `rename_all` does not change it.
    const ScopedVariable package("CARGO_PKG_NAME", "my_Tool");
    const char* definition = R"(#[command(rename_all = "upper")] struct S<T> where T: A { f: T })";
    EXPECT_EQ(prefix_of(args, definition), spaced(R"(
        #[automatically_derived]
        #[allow(unused_qualifications, clippy::redundant_locals,)]
        impl<T> zilt::Parser for S<T> where T: A {})" +
                                                  expected::lints +
                                                  R"(
        impl<T> zilt::CommandFactory for S<T> where T: A {
            fn command<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new("my_Tool");
                <Self as zilt::Args>::augment_args(__zilt_app)
            }
            fn command_for_update<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new("my_Tool");
                <Self as zilt::Args>::augment_args_for_update(__zilt_app)
            }
        })"));
}

TEST(Parser, AnEnumGetsACommandFactoryBeforeItsSubcommands) {
    const char* definition = "#[command(name = N)] enum E { A }";
    // Both flags are switched on before the subcommands are added, but for an update they are
    // switched off afterwards, so that nothing added in between has the last word.
    EXPECT_EQ(prefix_of(subcommand, definition),
              spaced("#[automatically_derived] impl zilt::Parser for E {}" + expected::lints + R"(
        impl zilt::CommandFactory for E {
            fn command<'b>() -> zilt::Command {
                let __zilt_app =
                    zilt::Command::new(N).subcommand_required(true).arg_required_else_help(true);
                <Self as zilt::Subcommand>::augment_subcommands(__zilt_app)
            }
            fn command_for_update<'b>() -> zilt::Command {
                let __zilt_app = zilt::Command::new(N);
                <Self as zilt::Subcommand>::augment_subcommands_for_update(__zilt_app)
                    .subcommand_required(false).arg_required_else_help(false)
            }
        })"));
}

TEST(Parser, WithoutAUsablePackageNameTheCommandHasNone) {
    // Neither an unset nor a non-UTF-8 package name is an error here, whereas the same two states
    // of the package version are refused when `version` asks for it.
    for (const char* value : {static_cast<const char*>(nullptr), "a\xFF"}) {
        const ScopedVariable package("CARGO_PKG_NAME", value);
        EXPECT_TRUE(holds(expand(parser, "struct S;"), R"(zilt::Command::new(""))"));
    }
}

} // namespace
} // namespace zilt_derive
