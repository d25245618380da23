//! Input of absurd length or depth ends in an error, and never overflows the compiler's stack.
//!
//! The compiler's own passes recurse, so the derives must also refuse what they could read
//! themselves but the compiler could not take back.

use crate::support::assert_sole_error;

const LENGTH: usize = 200_000;

/// Well beyond what the derives accept, yet within what the compiler's lexer can hand to any macro.
const DEPTH: usize = 4_000;

fn assert_refused(value: &str) {
    assert_sole_error(
        &format!("#[derive(Args)] pub struct S {{ #[arg(help «=» {value})] a: u8 }}"),
        "expected `string literal` or `expression` after `=`",
    );
}

#[test]
fn an_enormous_chain_is_refused() {
    for (start, link, end) in [
        ("", "!", "x"),
        ("", "|| ", "x"),
        ("", "1 + ", "x"),
        ("x", ".f()", ""),
        ("{", "!", "x }"),
        ("x as ", "V<", ""),
    ] {
        assert_refused(&format!("{start}{}{end}", link.repeat(LENGTH)));
    }
}

#[test]
fn deep_nesting_is_refused() {
    for (start, open, close) in [
        ("", "(", ")"),
        ("", "[", "]"),
        ("", "{", "}"),
        ("vec!", "(", ")"),
        ("x as ", "V<", ">"),
    ] {
        assert_refused(&format!(
            "{start}{}x{}",
            open.repeat(DEPTH),
            close.repeat(DEPTH)
        ));
    }
}
