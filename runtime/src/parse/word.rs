//! The syntax of a single word.

use std::ffi::{OsStr, OsString};

use crate::scope::Scope;

/// What a word is, with any invalid UTF-8 in its text replaced.
#[derive(PartialEq)]
pub(super) enum Word {
    /// `--`
    EndOfOptions,
    /// `--name` or `--name=value`
    Long {
        name: String,
        attached: Option<OsString>,
    },
    /// `-abc`; where its letters end and a value begins depends on the options.
    Shorts {
        letters: String,
    },
    Plain,
}

impl Word {
    pub(super) fn classify(word: &OsStr, scope: &Scope) -> Self {
        let text = word.to_string_lossy();
        if text == "--" {
            return Self::EndOfOptions;
        }
        if let Some(body) = text.strip_prefix("--") {
            let (name, attached) = match body.split_once('=') {
                Some((name, _)) => (name, Some(tail(word, "--=".len() + name.len()))),
                None => (body, None),
            };
            return Self::Long {
                name: name.to_owned(),
                attached,
            };
        }
        match text.strip_prefix('-') {
            Some(body) if !body.is_empty() && !is_number(body, scope) => Self::Shorts {
                letters: body.to_owned(),
            },
            _ => Self::Plain,
        }
    }
}

/// An option such as `-1` takes precedence over the number that it looks like.
fn is_number(text: &str, scope: &Scope) -> bool {
    let starts_number = |c: char| (c.is_ascii_digit() || c == '.') && scope.find_short(c).is_none();
    text.starts_with(starts_number) && text.parse::<f64>().is_ok()
}

/// The part of `word` after its first `offset` bytes.
#[cfg(unix)]
pub(super) fn tail(word: &OsStr, offset: usize) -> OsString {
    use std::os::unix::ffi::OsStrExt;
    OsStr::from_bytes(word.as_bytes().get(offset..).unwrap_or_default()).to_owned()
}

/// The part of `word` after its first `offset` bytes. Lossy, since only Unix has a safe way to
/// slice a word that is not Unicode.
#[cfg(not(unix))]
pub(super) fn tail(word: &OsStr, offset: usize) -> OsString {
    word.to_string_lossy()
        .get(offset..)
        .unwrap_or_default()
        .into()
}
