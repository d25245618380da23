//! Mistakes that only the compiler can find, in generated code, are reported at their cause.

use crate::support::assert_sole_error;

#[test]
fn a_type_without_a_value_parser_is_reported_at_its_field() {
    for field_type in ["«Opaque»", "Option<Vec<«Opaque»>>"] {
        assert_sole_error(
            &format!(
                "pub struct Opaque;
                #[derive(Parser)] pub struct S {{ a: u8, #[arg(long)] b: {field_type}, c: u8 }}"
            ),
            "`Opaque` cannot be parsed from the command line",
        );
    }
}

#[test]
fn a_value_of_the_wrong_type_is_reported_at_the_value() {
    for entry in [r#"default_value_t = «"one"»"#, "required = «1»"] {
        assert_sole_error(
            &format!("#[derive(Parser)] pub struct S {{ #[arg({entry})] a: u8 }}"),
            "mismatched types",
        );
    }
}

#[test]
fn an_unknown_builder_method_is_reported_at_its_entry() {
    assert_sole_error(
        "#[derive(Parser)] pub struct S { #[arg(long, «colour» = 1)] a: u8 }",
        "no method named `colour` found for struct `Arg` in the current scope",
    );
}
