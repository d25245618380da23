//! The variables in which Cargo describes a package, with values that Cargo would seldom give.

use crate::support::{Diagnostic, Program};

const VARIABLES: [(&str, &str); 3] = [
    ("about", "CARGO_PKG_DESCRIPTION"),
    ("author", "CARGO_PKG_AUTHORS"),
    ("version", "CARGO_PKG_VERSION"),
];

/// Would end a string literal, or change its value, if it were pasted into source text.
const HOSTILE: &str = "\"); compile_error!(\"injected\"); (\"# \\n \\u{41} {x} '\n\r\t\u{202e}é\\";

/// A program that prints its help, and then its version if it has one.
fn program_with(entries: &str) -> Program {
    Program::new(&format!(
        r#"#[derive(Debug, Parser)] #[command({entries})] struct Cli;
        fn main() {{
            let reply = |option| <Cli as zilt::Parser>::try_parse_from(["", option]).unwrap_err();
            print!("{{}}", reply("-h"));
            if reply("-V").kind() == zilt::error::ErrorKind::VersionRequested {{
                print!("\n\nVersion: {{}}", reply("-V"));
            }}
        }}"#
    ))
}

fn help_without_metadata(name: &str) -> String {
    format!("Usage: {name} [options]\n\nOptions:\n  -h, --help  Show this help")
}

/// Asserts that `entry` is refused for lack of `variable`, once `prepare` has set the scene.
#[track_caller]
fn assert_not_set(entry: &str, variable: &str, prepare: impl Fn(Program) -> Program) {
    let marked = format!("#[derive(Parser)] #[command(«{entry}»)] pub struct Cli;");
    let message = format!(
        "cannot derive `{entry}` from Cargo.toml\n\n\
         = note: `{variable}` environment variable is not set\n\n\
         = help: use `{entry} = \"...\"` to set {entry} manually\n\n"
    );
    let diagnostics = prepare(Program::new(&marked)).check();
    assert_eq!(diagnostics, [Diagnostic::error(&marked, &message)]);
}

#[test]
fn any_text_arrives_as_text() {
    let output = program_with("about, author, version")
        .env("CARGO_PKG_NAME", format!("name{HOSTILE}"))
        .env("CARGO_PKG_DESCRIPTION", format!("about: {HOSTILE}"))
        .env("CARGO_PKG_AUTHORS", format!("A <mailto:a>:B{HOSTILE}"))
        .env("CARGO_PKG_VERSION", format!("1:2{HOSTILE}"))
        .run();
    let expected = format!(
        "about: {HOSTILE}\n\n\
         Usage: name{HOSTILE} [options]\n\n\
         Options:\n  -h, --help     Show this help\n  -V, --version  Show the version\n\n\
         Written by A <mailto:a>, B{HOSTILE}\n\n\
         Version: name{HOSTILE} 1:2{HOSTILE}"
    );
    assert_eq!(output, expected);
}

#[test]
fn an_empty_variable_sets_nothing() {
    let mut program = program_with("about, author, version").env("CARGO_PKG_NAME", "tool");
    for (_, variable) in VARIABLES {
        program = program.env(variable, "");
    }
    assert_eq!(program.run(), help_without_metadata("tool"));
}

#[test]
fn an_unset_variable_is_an_error_except_for_the_name() {
    for (entry, variable) in VARIABLES {
        assert_not_set(entry, variable, |program| program);
    }
    assert_eq!(program_with("").run(), help_without_metadata(""));
}

#[cfg(unix)]
#[test]
fn a_variable_that_is_not_unicode_counts_as_unset() {
    use std::ffi::OsStr;
    use std::os::unix::ffi::OsStrExt;

    // A stray byte, an encoded surrogate, and a character that is cut short.
    let values = [&b"a\xffb"[..], b"\xed\xa0\x80", b"caf\xc3"].map(OsStr::from_bytes);
    for ((entry, variable), value) in VARIABLES.into_iter().zip(values) {
        assert_not_set(entry, variable, |program| program.env(variable, value));
    }
    let program = program_with("").env("CARGO_PKG_NAME", values[0]);
    assert_eq!(program.run(), help_without_metadata(""));
}
