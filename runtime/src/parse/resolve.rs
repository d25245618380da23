//! The second pass: converts and checks what the scan found, from the top command down.

use super::scan::{Invocation, Next};
use super::supply::{self, Supplies};
use super::{constraints, mistake, Purpose};
use crate::scope::Scope;
use crate::{ArgMatches, Error, Id};

/// `supplies` starts out with the global arguments from above, so that each is converted once.
pub(super) fn resolve<'c>(
    invocation: Invocation<'c>,
    mut supplies: Supplies<'c>,
    purpose: Purpose,
) -> Result<ArgMatches, Error> {
    let Invocation {
        scope,
        mut given,
        next,
    } = invocation;
    for arg in &scope.command.args {
        let supply = supply::find(&scope, arg, given.remove(&arg.id))?;
        supplies.extend(supply.map(|supply| (&arg.id, supply)));
    }
    constraints::check_required_args(&scope, &supplies)?;

    let mut matches = ArgMatches::default();
    for group in &scope.command.groups {
        if constraints::check_group(&scope, group, &supplies, purpose)? {
            matches.insert(group.id.clone(), Vec::new(), true);
        }
    }
    if let Some(next) = next {
        let (name, sub_matches) = resolve_subcommand(&scope, next, &supplies, purpose)?;
        matches.set_subcommand(name, sub_matches);
    } else if scope.command.requires_subcommand {
        return Err(mistake::missing_subcommand(&scope));
    }
    for (id, supply) in supplies {
        matches.insert(id.clone(), supply.values, purpose.heeds(supply.source));
    }
    Ok(matches)
}

fn resolve_subcommand<'c>(
    parent: &Scope<'c>,
    next: Next<'c>,
    supplies: &Supplies<'c>,
    purpose: Purpose,
) -> Result<(String, ArgMatches), Error> {
    match next {
        Next::Known(invocation) => {
            let name = invocation.scope.command.name.clone();
            let globals = parent
                .globals()
                .filter_map(|arg| Some((&arg.id, supplies.get(&arg.id)?.clone())));
            Ok((name, resolve(*invocation, globals.collect(), purpose)?))
        }
        Next::External {
            name,
            words,
            parser,
        } => {
            let values = supply::convert(parent, parser, &words, &format!("'{name}'"))?;
            let mut matches = ArgMatches::default();
            matches.insert(Id::from(""), values, true);
            Ok((name, matches))
        }
    }
}
