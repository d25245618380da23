//! The traits that the derives implement.

use std::env;
use std::ffi::OsString;

use crate::builder::PossibleValue;
use crate::parse::{parse, Purpose};
use crate::{ArgMatches, Command, Error, Id};

/// A type that stands for a program's whole command line.
///
/// Wherever a method takes `args`, the first item is the program's name and is ignored.
pub trait Parser: CommandFactory + FromArgMatches {
    /// Parses the process's own command line, or [exits](Error::exit).
    fn parse() -> Self {
        Self::parse_from(env::args_os())
    }

    /// Parses `args`, or [exits](Error::exit).
    fn parse_from(args: impl IntoIterator<Item = impl Into<OsString>>) -> Self {
        Self::try_parse_from(args).unwrap_or_else(|error| error.exit())
    }

    /// Parses `args`.
    fn try_parse_from(args: impl IntoIterator<Item = impl Into<OsString>>) -> Result<Self, Error> {
        Self::from_arg_matches_mut(&mut Self::command().try_parse_from(args)?)
    }

    /// Like [`try_update_from`](Self::try_update_from), but [exits](Error::exit) on an error.
    fn update_from(&mut self, args: impl IntoIterator<Item = impl Into<OsString>>) {
        self.try_update_from(args)
            .unwrap_or_else(|error| error.exit())
    }

    /// Overwrites what `args` mentions and keeps the rest.
    ///
    /// Defaults, environment variables and absent flags never replace an existing value. They
    /// only fill in a part that has to be built anew, such as a different subcommand.
    fn try_update_from(
        &mut self,
        args: impl IntoIterator<Item = impl Into<OsString>>,
    ) -> Result<(), Error> {
        let mut matches = parse(&Self::command_for_update(), args, Purpose::Update)?;
        self.update_from_arg_matches_mut(&mut matches)
    }
}

/// A type that describes a top-level command.
pub trait CommandFactory {
    /// The command for building a new value.
    fn command() -> Command;

    /// The command for updating a value, in which arguments are optional.
    fn command_for_update() -> Command;
}

/// A type that can be read from a parsed command line.
pub trait FromArgMatches: Sized {
    /// Builds a value.
    fn from_arg_matches(matches: &ArgMatches) -> Result<Self, Error>;

    /// Builds a value, and may take what it uses out of `matches`.
    fn from_arg_matches_mut(matches: &mut ArgMatches) -> Result<Self, Error> {
        Self::from_arg_matches(matches)
    }

    /// Overwrites the parts of `self` that `matches` contains.
    fn update_from_arg_matches(&mut self, matches: &ArgMatches) -> Result<(), Error>;

    /// Overwrites the parts of `self` that `matches` contains, and may take them out of it.
    fn update_from_arg_matches_mut(&mut self, matches: &mut ArgMatches) -> Result<(), Error> {
        self.update_from_arg_matches(matches)
    }
}

/// A set of arguments that any command can take on.
pub trait Args: FromArgMatches {
    /// The id of the group that holds the arguments, if they form one.
    fn group_id() -> Option<Id> {
        None
    }

    /// Adds the arguments to `command`.
    fn augment_args(command: Command) -> Command;

    /// Adds the arguments to `command`, all of them optional.
    fn augment_args_for_update(command: Command) -> Command;
}

/// A set of subcommands that any command can take on.
pub trait Subcommand: FromArgMatches {
    /// Adds the subcommands to `command`.
    fn augment_subcommands(command: Command) -> Command;

    /// Adds the subcommands to `command`, with their arguments optional.
    fn augment_subcommands_for_update(command: Command) -> Command;

    /// Whether this type can hold the subcommand called `name`.
    fn has_subcommand(name: &str) -> bool;
}

/// A type with a closed set of values, each selected by a name.
// `Clone` is not a supertrait, so that the placeholder implementation which a failed derive
// leaves behind cannot cause a second error.
pub trait ValueEnum: Sized {
    /// Every value that the user may select.
    fn value_variants<'a>() -> &'a [Self];

    /// The name and help of this value, or `None` if the user may not select it.
    fn to_possible_value(&self) -> Option<PossibleValue>;

    /// The value called `input`, or a message that lists the valid names.
    fn from_str(input: &str, ignore_case: bool) -> Result<Self, String>
    where
        Self: Clone,
    {
        let is_selected = |variant: &&Self| {
            let value = variant.to_possible_value();
            value.is_some_and(|value| value.is_called(input, ignore_case))
        };
        let selected = Self::value_variants().iter().find(is_selected);
        selected.cloned().ok_or_else(|| {
            let names = PossibleValue::join_names(&PossibleValue::all_of::<Self>());
            format!("expected one of: {names}")
        })
    }
}
