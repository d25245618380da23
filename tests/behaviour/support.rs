//! Command lines written as one text: words separated by blanks, without the program's name.

use zilt::error::ErrorKind;
use zilt::{Error, Parser};

#[track_caller]
pub fn parse<T: Parser>(line: &str) -> T {
    match T::try_parse_from(words(line)) {
        Ok(value) => value,
        Err(error) => panic!("`{line}` was refused\n{error}"),
    }
}

/// Why `line` gives no value.
#[track_caller]
pub fn refusal<T: Parser>(line: &str) -> ErrorKind {
    error::<T>(line).kind()
}

/// The help or version text that `line` asks for.
#[track_caller]
pub fn reply<T: Parser>(line: &str) -> String {
    let error = error::<T>(line);
    match error.kind() {
        ErrorKind::HelpRequested | ErrorKind::VersionRequested => error.to_string(),
        _ => panic!("`{line}` was refused\n{error}"),
    }
}

/// The value that `first` gives, updated by `second`.
#[track_caller]
pub fn updated<T: Parser>(first: &str, second: &str) -> T {
    let mut value = parse::<T>(first);
    match value.try_update_from(words(second)) {
        Ok(()) => value,
        Err(error) => panic!("the update `{second}` was refused\n{error}"),
    }
}

#[track_caller]
pub fn assert_contains(text: &str, part: &str) {
    assert!(text.contains(part), "{part:?} is not in:\n{text}");
}

pub fn words(line: &str) -> impl Iterator<Item = &str> {
    ["program"].into_iter().chain(line.split_whitespace())
}

#[track_caller]
fn error<T: Parser>(line: &str) -> Error {
    match T::try_parse_from(words(line)) {
        Ok(_) => panic!("`{line}` was accepted"),
        Err(error) => error,
    }
}
