/*
 * Feeds enum definitions to the `value_enum` derive and compares the whole generated `impl`, then
 * the positions of its tokens, and finally its refusals. The expected code is written as Rust text
 * and compared after spacing.
 */
#include "checks.h"
#include "expected_code.h"

namespace zilt_derive {
namespace {

TEST(ValueEnum, EachVariantThatIsNotSkippedIsAPossibleValue) {
    const Source source(R"(
        /// Ignored.
        #[value(rename_all = "upper")]
        enum E<T> {
            FastMode = 3,
            #[value(skip)] Hidden(T),
            /// Short.
            ///
            /// Long.
            #[value(name = N, foo = 1)] r#Type,
        })");
    const TokenStream output = value_enum(source.tokens());
    // `Hidden` is missing from the list and falls to the `_` arm. Unknown keys become method
    // calls, so `foo = 1` gives `.foo(1)`, and just the first paragraph of the doc comment reaches
    // `help`.
    EXPECT_EQ(spaced(output), spaced(expected::lints + R"(
        impl zilt::ValueEnum for E {
            fn value_variants<'a>() -> &'a [Self] { &[Self::FastMode, Self::r#Type] }
            fn to_possible_value<'a>(&self) -> ::std::option::Option<zilt::builder::PossibleValue> {
                match self {
                    Self::FastMode => Some({ zilt::builder::PossibleValue::new("FASTMODE") }),
                    Self::r#Type =>
                        Some({ zilt::builder::PossibleValue::new(N).help("Short").foo(1) }),
                    _ => None
                }
            }
        })"));
    EXPECT_EQ(generated_at(source, "FastMode", output),
              spaced("{ zilt::builder::PossibleValue::new() }"));
}

TEST(ValueEnum, TheFirstErrorOnTheWayIsReported) {
    // Variants are examined before the enum's own `skip` is rejected, so the second case reports
    // `x` although both are wrong.
    const Refusal cases[] = {
        {"#[value] struct S;", "`#[derive(ValueEnum)]` only supports enums", call_site},
        {"#[value(skip)] enum E { #[value(x)] A }", "attribute `x` requires a value", "x"},
        {"#[value(skip)] enum E { A() }", "`skip` cannot be used with `value`", "skip"},
        {"enum E { A, #[x] B {}, C(u8) }",
         "`#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped",
         "#[x] B {}"},
    };
    for (const Refusal& refusal : cases)
        expect_refusal(value_enum, refusal);
}

} // namespace
} // namespace zilt_derive
