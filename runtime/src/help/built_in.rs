//! The options that a command has without defining them.

use super::{render, Detail};
use crate::error::{Error, ErrorKind};
use crate::scope::Scope;
use crate::{Arg, ArgAction};

/// The reply to the option `name`, if it is a built-in one.
pub(crate) fn answer(scope: &Scope, name: &str) -> Option<Error> {
    let help = |detail| Error::raw(ErrorKind::HelpRequested, render(scope, detail));
    match (name, &scope.command.version) {
        ("-h", _) => Some(help(Detail::Short)),
        ("--help", _) => Some(help(Detail::Long)),
        ("-V" | "--version", Some(version)) => Some(Error::raw(
            ErrorKind::VersionRequested,
            format!("{} {version}", scope.path),
        )),
        _ => None,
    }
}

/// The built-in options as help lists them.
pub(super) fn options(scope: &Scope) -> impl Iterator<Item = Arg> {
    let help = option(scope, 'h', "help", "Show this help");
    let version = option(scope, 'V', "version", "Show the version");
    help.into_iter()
        .chain(version.filter(|_| scope.command.version.is_some()))
}

/// A flag with those of its names that the command's own arguments leave free, if any.
fn option(scope: &Scope, short: char, long: &str, help: &str) -> Option<Arg> {
    let mut arg = Arg::new(long).action(ArgAction::SetTrue).help(help);
    if scope.find_short(short).is_none() {
        arg = arg.short(short);
    }
    if scope.find_long(long).is_none() {
        arg = arg.long(long);
    }
    (!arg.is_positional()).then_some(arg)
}
