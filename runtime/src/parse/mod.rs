//! Turns a command line into matches in two passes.
//!
//! `scan` assigns words to arguments and `resolve` then converts and checks them. They are
//! separate because a global option may still appear in the last word, and because `--help` must
//! work even though values are invalid or missing.

mod constraints;
mod mistake;
mod positionals;
mod resolve;
mod scan;
mod supply;
mod word;

use std::ffi::OsString;

use crate::consistency::assert_consistent;
use crate::scope::Scope;
use crate::{ArgMatches, Command, Error};
use supply::{Source, Supplies};

/// What the matches are wanted for.
#[derive(Clone, Copy, PartialEq)]
pub(crate) enum Purpose {
    Create,
    Update,
}

impl Purpose {
    /// Whether a value from `source` makes its argument present.
    fn heeds(self, source: Source) -> bool {
        self == Self::Create || source == Source::CommandLine
    }
}

pub(crate) fn parse(
    command: &Command,
    args: impl IntoIterator<Item = impl Into<OsString>>,
    purpose: Purpose,
) -> Result<ArgMatches, Error> {
    let root = Scope::root(command);
    assert_consistent(&root);
    let words = args.into_iter().skip(1).map(Into::into).collect();
    let invocation = scan::scan(root, words)?;
    resolve::resolve(invocation, Supplies::new(), purpose)
}
