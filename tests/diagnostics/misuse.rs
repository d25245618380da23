//! A wrong definition gives one error, with the text between `«` and `»` underlined.

use crate::support::assert_sole_error;

#[track_caller]
fn assert_sole_errors(cases: &[(&str, &str)]) {
    for (marked, message) in cases {
        assert_sole_error(marked, message);
    }
}

#[test]
fn a_single_token_is_underlined() {
    assert_sole_errors(&[
        (
            "#[derive(Args)] pub struct S { #[«arg»(flatten)] a: u8 }",
            "Expected `command` attribute instead of `arg`",
        ),
        (
            "#[derive(Args)] pub struct S { #[arg(skip, «skip»)] a: u8 }",
            "`skip` cannot be used with `skip`",
        ),
        (
            "#[derive(Subcommand)]
            pub enum E {
                #[command(external_subcommand)] A(Vec<String>),
                #[command(«external_subcommand»)] B(Vec<String>),
            }",
            "Only one variant can be marked with `external_subcommand`, this is the second",
        ),
        (
            "#[derive(Args)] pub struct Größe { #[arg(long «=» )] a: u8 }",
            "expected `string literal` or `expression` after `=`",
        ),
        (
            r#"#[derive(Args)] pub struct S { #[arg(help = "a" «+» "b")] a: u8 }"#,
            "expected `,`",
        ),
        (
            r#"#[derive(ValueEnum)] #[value(rename_all = «"Title Case"»)] pub enum E { A }"#,
            "unsupported casing: `titlecase`",
        ),
        (
            "#[derive(Args)] pub struct S { #[«arg»] a: u8 }",
            "expected attribute arguments in parentheses: #[arg(...)]",
        ),
    ]);
}

#[test]
fn a_value_or_a_type_is_underlined_from_its_first_token_to_its_last() {
    assert_sole_errors(&[
        (
            "#[derive(Args)] pub struct S { #[arg(value_enum = «1 + f::<A, B>(2)», long)] a: u8 }",
            "attribute `value_enum` does not accept a value",
        ),
        (
            "#[derive(Args)] pub struct S { #[command(subcommand)] a: «Option<Vec<u8>>», b: u8 }",
            "Option<Vec<T>> types are not supported for subcommand",
        ),
        (
            "#[derive(Args)] pub struct S { #[command(flatten)] a: «()» }",
            "() types are not supported for flatten",
        ),
    ]);
}

#[test]
fn a_variant_or_a_field_is_underlined_with_its_attributes() {
    assert_sole_errors(&[
        (
            "#[derive(Subcommand)]
            pub enum E {
                A,
                «/// Both.
                #[command(flatten)]
                B(u8, u8)»,
            }",
            "`flatten` is usable only with single-typed tuple variants",
        ),
        (
            "#[derive(ValueEnum)] pub enum E { A, «B { b: u8 }», C }",
            "`#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped",
        ),
        (
            "#[derive(Subcommand)] pub enum E { A }
            #[derive(Args)]
            pub struct S {
                #[command(subcommand)] pub first: E,
                «#[command(subcommand)] pub second: Option<E>»,
            }",
            "`#[command(subcommand)]` can only be used once per container",
        ),
    ]);
}

#[test]
fn a_definition_of_the_wrong_form_is_reported_at_the_derive() {
    assert_sole_errors(&[
        (
            "#[derive(Clone, «Parser»)] pub struct S(pub u8);",
            "`#[derive(Parser)]` only supports non-tuple structs and enums",
        ),
        (
            "#[derive(«Args»)] pub union U { pub a: u8 }",
            "`#[derive(Args)]` only supports non-tuple structs",
        ),
        (
            "#[derive(«Subcommand»)] pub enum E { Pair(u8, u8) }",
            "Pair: tuple enums are not supported",
        ),
    ]);
}

#[test]
fn a_message_keeps_its_lines() {
    assert_sole_error(
        "#[derive(Args)] pub struct S { #[arg(«default_values_t» = [1])] a: u8 }",
        "#[arg(default_values_t)] can be used only on Vec types\n\n\
         = note: see https://docs.rs/zilt/latest/zilt/_derive/index.html#arg-attributes\n\n",
    );
}

#[test]
fn an_error_in_a_macro_is_reported_in_its_body_or_in_its_arguments() {
    assert_sole_errors(&[
        (
            "macro_rules! declare {
                ($name:ident) => { #[derive(Args)] pub struct $name { #[arg(«hidden»)] a: u8 } };
            }
            declare!(S);",
            "attribute `hidden` requires a value",
        ),
        (
            "macro_rules! declare {
                ($entry:meta) => { #[derive(Args)] pub struct S { #[arg(long, $entry)] a: u8 } };
            }
            declare!(value_enum = «1 + 2»);",
            "attribute `value_enum` does not accept a value",
        ),
        (
            "macro_rules! declare {
                ($type:ty) => { #[derive(Args)] pub struct S { #[command(flatten)] a: «$type» } };
            }
            declare!(Vec<u8>);",
            "Vec<T> types are not supported for flatten",
        ),
    ]);
}

#[test]
fn using_a_type_whose_derive_failed_adds_no_error() {
    assert_sole_errors(&[
        (
            "#[derive(Parser)] pub struct S { #[arg(«oops»)] a: u8 }
            pub fn parse() -> S { zilt::Parser::parse() }
            #[derive(Args)] pub struct User { #[command(flatten)] s: Option<S> }",
            "attribute `oops` requires a value",
        ),
        (
            "#[derive(Parser)] pub enum E { #[command(«oops»)] A }
            pub fn parse() -> E { zilt::Parser::parse() }
            #[derive(Args)] pub struct User { #[command(subcommand)] e: E }",
            "attribute `oops` requires a value",
        ),
        (
            "#[derive(Args)] pub struct S { #[arg(«oops»)] a: u8 }
            #[derive(Parser)] pub enum User { A(S) }",
            "attribute `oops` requires a value",
        ),
        (
            "#[derive(Subcommand)] pub enum E { #[command(«oops»)] A }
            #[derive(Parser)] pub enum User { #[command(flatten)] A(E) }",
            "attribute `oops` requires a value",
        ),
        (
            "#[derive(Clone, ValueEnum)] pub enum E { #[value(«oops»)] A }
            #[derive(Parser)] pub struct User { #[arg(value_enum, default_value_t = E::A)] e: E }",
            "attribute `oops` requires a value",
        ),
    ]);
}
