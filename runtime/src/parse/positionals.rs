//! Shares a command's positional words out among its positional arguments.

use std::ffi::OsString;

use super::mistake;
use crate::scope::Scope;
use crate::{Arg, Command, Error};

/// The most positional words that `command` can take.
pub(super) fn capacity(command: &Command) -> usize {
    command
        .positionals()
        .map(|arg| arg.value_count().max)
        .fold(0, usize::saturating_add)
}

/// Each argument takes all that it can while leaving enough for the required ones after it,
/// which makes `SOURCE... TARGET` work. `words` must be within the command's capacity.
pub(super) fn distribute<'c>(
    scope: &Scope<'c>,
    mut words: Vec<OsString>,
) -> Result<Vec<(&'c Arg, Vec<OsString>)>, Error> {
    let mut reserved: usize = scope.command.positionals().map(fewest_words).sum();
    let mut shares = Vec::new();
    for arg in scope.command.positionals() {
        reserved -= fewest_words(arg);
        let wanted = words.len().saturating_sub(reserved).max(fewest_words(arg));
        let share = wanted.min(arg.value_count().max).min(words.len());
        if share == 0 {
            continue;
        }
        if share < arg.value_count().min {
            return Err(mistake::too_few_values(scope, arg));
        }
        shares.push((arg, words.drain(..share).collect()));
    }
    Ok(shares)
}

fn fewest_words(arg: &Arg) -> usize {
    if arg.is_required {
        arg.value_count().min.max(1)
    } else {
        0
    }
}
