//! The one-line summary of a command's syntax.

use crate::scope::Scope;
use crate::{Arg, Command};

pub(crate) fn usage(scope: &Scope) -> String {
    let required_options = scope
        .args()
        .filter(|arg| arg.is_required && !arg.is_positional());
    let mut parts = vec![format!("Usage: {} [options]", scope.path)];
    parts.extend(required_options.map(|arg| with_values(arg.display_name(), arg)));
    parts.extend(scope.command.positionals().map(positional));
    parts.extend(subcommand(scope.command).map(str::to_owned));
    parts.join(" ")
}

/// An option's `names` followed by the values that it takes.
pub(super) fn with_values(names: String, arg: &Arg) -> String {
    let count = arg.value_count();
    match (count.min, count.max) {
        (_, 0) => names,
        (0, _) => format!("{names} [{}]", values(arg)),
        _ => format!("{names} {}", values(arg)),
    }
}

/// `NAME`, `NAME NAME` or `NAME...`.
pub(super) fn values(arg: &Arg) -> String {
    let count = arg.value_count();
    let shown = count.min.max(1);
    let ellipsis = if count.max > shown { "..." } else { "" };
    vec![arg.value_name.as_str(); shown].join(" ") + ellipsis
}

fn positional(arg: &Arg) -> String {
    if arg.is_required {
        values(arg)
    } else {
        format!("[{}]", values(arg))
    }
}

fn subcommand(command: &Command) -> Option<&'static str> {
    let takes_one = !command.subcommands.is_empty() || command.external_parser.is_some();
    takes_one.then_some(if command.requires_subcommand {
        "COMMAND"
    } else {
        "[COMMAND]"
    })
}
