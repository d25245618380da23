//! Finds mistakes in a command's definition, which would otherwise make a setting silently
//! ineffective.

use std::collections::HashSet;

use crate::scope::Scope;
use crate::{Arg, ArgGroup};

/// Panics if the command or any command below it is ill-defined.
pub(crate) fn assert_consistent(scope: &Scope) {
    let command = scope.command;
    let mistake = name_clash(scope)
        .or_else(|| command.args.iter().find_map(arg_mistake))
        .or_else(|| {
            command
                .groups
                .iter()
                .find_map(|group| group_mistake(scope, group))
        });
    if let Some(mistake) = mistake {
        panic!("the command `{}` is ill-defined: {mistake}", scope.path);
    }
    for subcommand in &command.subcommands {
        assert_consistent(&scope.enter(subcommand));
    }
}

fn name_clash(scope: &Scope) -> Option<String> {
    // A group without members is never present, so nothing can be mistaken for it.
    let groups = scope
        .command
        .groups
        .iter()
        .filter(|group| !group.members.is_empty());
    let ids = scope
        .args()
        .map(|arg| &arg.id)
        .chain(groups.map(|group| &group.id));
    let shorts = scope.args().filter_map(|arg| arg.short);
    let longs = scope.args().filter_map(|arg| arg.long.as_ref());
    let subcommands = scope.command.subcommands.iter();

    let mut seen = HashSet::new();
    ids.map(|id| format!("the id `{}`", id.as_str()))
        .chain(shorts.map(|letter| format!("`-{letter}`")))
        .chain(longs.map(|name| format!("`--{name}`")))
        .chain(subcommands.map(|command| format!("the subcommand `{}`", command.name)))
        .find(|name| !seen.insert(name.clone()))
        .map(|name| format!("{name} is defined twice"))
}

fn arg_mistake(arg: &Arg) -> Option<String> {
    let count = arg.value_count();
    let mistake = if arg.id.as_str().is_empty() {
        "has the id that is reserved for external subcommands"
    } else if arg.long.as_ref().is_some_and(|name| name.starts_with('-')) {
        "has a `long` that starts with `-`; leave the dashes out"
    } else if count.min > count.max {
        "has an empty range for `num_args`"
    } else if arg.is_positional() && count.max == 0 {
        "takes no value, so it needs `short` or `long`"
    } else if arg.is_positional() && arg.is_global {
        "is global, so it needs `short` or `long`"
    } else if !arg.action.takes_values() && count.max > 0 {
        "is a flag, so it cannot have `num_args`"
    } else {
        return None;
    };
    Some(format!("the argument `{}` {mistake}", arg.id.as_str()))
}

fn group_mistake(scope: &Scope, group: &ArgGroup) -> Option<String> {
    let name = group.id.as_str();
    if group.members.is_empty() && (group.is_required || !group.allows_multiple) {
        return Some(format!(
            "the group `{name}` has no members to constrain; list them with `args`"
        ));
    }
    let mut members = group.members.iter();
    let unknown = members.find(|id| scope.args().all(|arg| arg.id != **id))?;
    Some(format!(
        "the group `{name}` lists the unknown argument `{}`",
        unknown.as_str()
    ))
}
