//! The wording of everything that can be wrong with a command line.

use std::ffi::OsStr;

use crate::error::{Error, ErrorKind};
use crate::help::{self, Detail};
use crate::scope::Scope;
use crate::Arg;

pub(super) fn unknown_option(scope: &Scope, name: &str) -> Error {
    with_usage(
        scope,
        ErrorKind::UnknownArgument,
        format!("unknown option '{name}'"),
    )
}

pub(super) fn surplus_word(scope: &Scope, word: &OsStr) -> Error {
    let message = format!("'{}' is one argument too many", word.to_string_lossy());
    with_usage(scope, ErrorKind::UnknownArgument, message)
}

pub(super) fn unknown_subcommand(scope: &Scope, word: &OsStr) -> Error {
    let message = format!(
        "unknown command '{}'{}",
        word.to_string_lossy(),
        choices(scope)
    );
    with_usage(scope, ErrorKind::InvalidSubcommand, message)
}

pub(super) fn missing_subcommand(scope: &Scope) -> Error {
    with_usage(
        scope,
        ErrorKind::MissingSubcommand,
        format!("missing a command{}", choices(scope)),
    )
}

pub(super) fn no_arguments(scope: &Scope) -> Error {
    let help = help::render(scope, Detail::Short);
    Error::raw(
        ErrorKind::NoArguments,
        format!("'{}' needs arguments\n\n{help}", scope.path),
    )
}

pub(super) fn unwanted_value(scope: &Scope, arg: &Arg) -> Error {
    let message = format!("'{}' takes no value", arg.display_name());
    with_usage(scope, ErrorKind::WrongValueCount, message)
}

pub(super) fn too_few_values(scope: &Scope, arg: &Arg) -> Error {
    let message = format!("'{}' needs {}", arg.display_name(), arg.value_count());
    with_usage(scope, ErrorKind::WrongValueCount, message)
}

/// `target` says what the word was meant for.
pub(super) fn invalid_value(scope: &Scope, word: &OsStr, target: &str, reason: &str) -> Error {
    let message = format!(
        "cannot use '{}' for {target}: {reason}",
        word.to_string_lossy()
    );
    with_usage(scope, ErrorKind::InvalidValue, message)
}

pub(super) fn repeated(scope: &Scope, arg: &Arg) -> Error {
    let message = format!("'{}' may be given only once", arg.display_name());
    with_usage(scope, ErrorKind::ArgumentConflict, message)
}

pub(super) fn exclusive(scope: &Scope, args: &[&Arg]) -> Error {
    let message = format!("only one of {} may be given", quoted(args));
    with_usage(scope, ErrorKind::ArgumentConflict, message)
}

pub(super) fn missing_args(scope: &Scope, args: &[&Arg]) -> Error {
    with_usage(
        scope,
        ErrorKind::MissingRequiredArgument,
        format!("missing {}", quoted(args)),
    )
}

pub(super) fn missing_group(scope: &Scope, members: &[&Arg]) -> Error {
    let message = format!("missing one of {}", quoted(members));
    with_usage(scope, ErrorKind::MissingRequiredArgument, message)
}

fn with_usage(scope: &Scope, kind: ErrorKind, message: String) -> Error {
    Error::raw(kind, format!("{message}\n\n{}", help::usage(scope)))
}

fn quoted(args: &[&Arg]) -> String {
    let names: Vec<_> = args
        .iter()
        .map(|arg| format!("'{}'", arg.display_name()))
        .collect();
    names.join(", ")
}

fn choices(scope: &Scope) -> String {
    let subcommands = scope.command.subcommands.iter();
    let names: Vec<_> = subcommands.map(|command| command.name.as_str()).collect();
    if names.is_empty() {
        return String::new();
    }
    format!("; expected one of: {}", names.join(", "))
}
