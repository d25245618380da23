use std::ffi::OsString;

use super::placement::{EntryKind, Placer};
use super::{Arg, ArgGroup, OptionalText, Placement, ValueParser};
use crate::parse::{parse, Purpose};
use crate::{ArgMatches, Error};

/// A program or one of its subcommands.
#[derive(Clone, Debug)]
pub struct Command {
    pub(crate) name: String,
    pub(crate) about: Option<String>,
    pub(crate) long_about: Option<String>,
    pub(crate) author: Option<String>,
    pub(crate) version: Option<String>,
    pub(crate) args: Vec<Arg>,
    pub(crate) groups: Vec<ArgGroup>,
    pub(crate) subcommands: Vec<Command>,
    pub(crate) external_parser: Option<ValueParser>,
    pub(crate) requires_subcommand: bool,
    pub(crate) requires_any_argument: bool,
    pub(crate) placement: Placement,
    placer: Placer,
}

impl Command {
    /// A command without arguments.
    pub fn new(name: impl Into<String>) -> Self {
        Self {
            name: name.into(),
            about: None,
            long_about: None,
            author: None,
            version: None,
            args: Vec::new(),
            groups: Vec::new(),
            subcommands: Vec::new(),
            external_parser: None,
            requires_subcommand: false,
            requires_any_argument: false,
            placement: Placement::default(),
            placer: Placer::new(),
        }
    }

    /// Sets the description for `-h`, and for `--help` if there is no long one.
    pub fn about(mut self, text: impl Into<OptionalText>) -> Self {
        self.about = text.into().0;
        self
    }

    /// Sets the description for `--help`, and for `-h` if there is no short one.
    pub fn long_about(mut self, text: impl Into<OptionalText>) -> Self {
        self.long_about = text.into().0;
        self
    }

    /// Sets the author named at the end of the help.
    pub fn author(mut self, text: impl Into<OptionalText>) -> Self {
        self.author = text.into().0;
        self
    }

    /// Sets the version, and so gives the command `-V` and `--version`.
    pub fn version(mut self, text: impl Into<OptionalText>) -> Self {
        self.version = text.into().0;
        self
    }

    /// Adds an argument. Positional arguments are filled in the order in which they are added.
    pub fn arg(mut self, mut arg: Arg) -> Self {
        arg.placement = self.placer.place(EntryKind::Argument);
        self.args.push(arg);
        self
    }

    /// Adds a group; its members may be added later.
    pub fn group(mut self, group: ArgGroup) -> Self {
        self.groups.push(group);
        self
    }

    /// Adds a subcommand.
    pub fn subcommand(mut self, mut subcommand: Command) -> Self {
        subcommand.placement = self.placer.place(EntryKind::Subcommand);
        self.subcommands.push(subcommand);
        self
    }

    /// Sets whether a subcommand must be given.
    pub fn subcommand_required(mut self, yes: bool) -> Self {
        self.requires_subcommand = yes;
        self
    }

    /// Sets whether the command's name with nothing after it is an error that shows the help.
    pub fn arg_required_else_help(mut self, yes: bool) -> Self {
        self.requires_any_argument = yes;
        self
    }

    /// Accepts subcommands of any name. The words after an unknown name are converted by `parser`
    /// and stored in the subcommand's matches under the empty id, which is always present.
    pub fn external_subcommand_value_parser(mut self, parser: impl Into<ValueParser>) -> Self {
        self.external_parser = Some(parser.into());
        self
    }

    /// Lists the arguments added from now on under `heading`, or the subcommands if a subcommand
    /// is added next. `None` returns to the standard headings.
    pub fn next_help_heading(mut self, heading: impl Into<OptionalText>) -> Self {
        self.placer.set_heading(heading.into().0);
        self
    }

    /// Numbers the arguments and subcommands added from now on, counting up from `order`; the
    /// count starts at 0, and help lists lower numbers first. `None` lists them last, by name.
    pub fn next_display_order(mut self, order: impl Into<Option<usize>>) -> Self {
        self.placer.set_order(order.into());
        self
    }

    /// Parses `args`, whose first item is the program's name and is ignored.
    ///
    /// # Panics
    ///
    /// If the definition contradicts itself, for example by giving two options one name.
    pub fn try_parse_from(
        &self,
        args: impl IntoIterator<Item = impl Into<OsString>>,
    ) -> Result<ArgMatches, Error> {
        parse(self, args, Purpose::Create)
    }

    pub(crate) fn positionals(&self) -> impl Iterator<Item = &Arg> {
        self.args.iter().filter(|arg| arg.is_positional())
    }
}
