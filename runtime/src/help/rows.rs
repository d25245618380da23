//! What the help says about each argument and subcommand.

use super::table::Row;
use super::{built_in, usage, Detail};
use crate::builder::{Placement, PossibleValue};
use crate::scope::Scope;
use crate::{Arg, Command};

pub(super) fn all(scope: &Scope, detail: Detail) -> Vec<Row> {
    let options = scope.args().filter(|arg| !arg.is_positional());
    let args = scope.command.positionals().chain(options);
    let mut rows: Vec<_> = scope
        .command
        .subcommands
        .iter()
        .map(subcommand_row)
        .collect();
    rows.extend(args.map(|arg| arg_row(arg, detail)));
    rows.extend(built_in::options(scope).map(|arg| arg_row(&arg, detail)));
    rows
}

fn subcommand_row(command: &Command) -> Row {
    Row {
        heading: heading(&command.placement, "Commands"),
        order: command.placement.order,
        name: command.name.clone(),
        label: command.name.clone(),
        text: Detail::Short
            .choose(&command.about, &command.long_about)
            .unwrap_or_default(),
    }
}

fn arg_row(arg: &Arg, detail: Detail) -> Row {
    let (standard_heading, label) = if arg.is_positional() {
        ("Arguments", usage::values(arg))
    } else {
        ("Options", usage::with_values(option_names(arg), arg))
    };
    Row {
        heading: heading(&arg.placement, standard_heading),
        order: arg.placement.order,
        name: arg.display_name().trim_start_matches('-').to_lowercase(),
        label,
        text: description(arg, detail),
    }
}

fn heading(placement: &Placement, standard: &str) -> String {
    placement.heading.as_deref().unwrap_or(standard).to_owned()
}

/// A lone long name is indented to line up with those that follow a short name.
fn option_names(arg: &Arg) -> String {
    match (arg.short, &arg.long) {
        (Some(letter), Some(name)) => format!("-{letter}, --{name}"),
        (None, Some(name)) => format!("    --{name}"),
        (_, None) => arg.display_name(),
    }
}

fn description(arg: &Arg, detail: Detail) -> String {
    let mut parts = Vec::from_iter(detail.choose(&arg.help, &arg.long_help));
    let possible_values = arg.parser().possible_values;
    parts.extend(notes(arg, &possible_values));
    let mut lines = vec![parts.join(" ")];
    if detail == Detail::Long {
        lines.extend(possible_values.iter().filter_map(explain));
    }
    lines.join("\n")
}

fn notes(arg: &Arg, possible_values: &[PossibleValue]) -> Option<String> {
    let mut notes = Vec::new();
    if !possible_values.is_empty() {
        notes.push(format!(
            "one of: {}",
            PossibleValue::join_names(possible_values)
        ));
    }
    if !arg.defaults.is_empty() {
        let defaults: Vec<_> = arg
            .defaults
            .iter()
            .map(|word| word.to_string_lossy())
            .collect();
        notes.push(format!("default: {}", defaults.join(" ")));
    }
    if let Some(variable) = &arg.env {
        notes.push(format!("env: {}", variable.to_string_lossy()));
    }
    (!notes.is_empty()).then(|| format!("({})", notes.join("; ")))
}

fn explain(value: &PossibleValue) -> Option<String> {
    Some(format!("  {}: {}", value.get_name(), value.help.as_ref()?))
}
