//! The rules about which arguments must, or must not, be given.

use super::supply::{Source, Supplies};
use super::{mistake, Purpose};
use crate::scope::Scope;
use crate::{Arg, ArgGroup, Error};

pub(super) fn check_required_args(scope: &Scope, supplies: &Supplies) -> Result<(), Error> {
    let is_missing = |arg: &&Arg| arg.is_required && user_source(arg, supplies).is_none();
    let missing: Vec<_> = scope.command.args.iter().filter(is_missing).collect();
    if missing.is_empty() {
        return Ok(());
    }
    Err(mistake::missing_args(scope, &missing))
}

/// Checks the group's rules and tells whether it is present.
pub(super) fn check_group(
    scope: &Scope,
    group: &ArgGroup,
    supplies: &Supplies,
    purpose: Purpose,
) -> Result<bool, Error> {
    let members = scope.members(group);
    let mut given = members.clone();
    given.retain(|arg| user_source(arg, supplies).is_some_and(|source| purpose.heeds(source)));
    if given.len() > 1 && !group.allows_multiple {
        return Err(mistake::exclusive(scope, &given));
    }
    if given.is_empty() && group.is_required && purpose == Purpose::Create {
        return Err(mistake::missing_group(scope, &members));
    }
    Ok(!given.is_empty())
}

/// Where the user supplied `arg`; a default is not the user's doing.
fn user_source(arg: &Arg, supplies: &Supplies) -> Option<Source> {
    Some(supplies.get(&arg.id)?.source).filter(|source| *source != Source::Default)
}
