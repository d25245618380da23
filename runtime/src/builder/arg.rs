use std::ffi::{OsStr, OsString};

use super::{ArgAction, OptionalText, Placement, ValueCount, ValueParser};
use crate::{value_parser, Id};

/// One argument: an option if it has a [short](Self::short) or [long](Self::long) name, a
/// positional argument otherwise.
#[derive(Clone, Debug)]
pub struct Arg {
    pub(crate) id: Id,
    pub(crate) short: Option<char>,
    pub(crate) long: Option<String>,
    pub(crate) value_name: String,
    pub(crate) help: Option<String>,
    pub(crate) long_help: Option<String>,
    pub(crate) action: ArgAction,
    pub(crate) env: Option<OsString>,
    pub(crate) defaults: Vec<OsString>,
    pub(crate) is_required: bool,
    pub(crate) is_global: bool,
    pub(crate) placement: Placement,
    num_args: Option<ValueCount>,
    value_parser: Option<ValueParser>,
}

impl Arg {
    /// An optional positional argument that takes one `String`.
    pub fn new(id: impl Into<Id>) -> Self {
        let id = id.into();
        Self {
            value_name: id.as_str().to_uppercase(),
            id,
            short: None,
            long: None,
            help: None,
            long_help: None,
            action: ArgAction::Set,
            env: None,
            defaults: Vec::new(),
            is_required: false,
            is_global: false,
            placement: Placement::default(),
            num_args: None,
            value_parser: None,
        }
    }

    /// Makes this the option `-letter`.
    pub fn short(mut self, letter: char) -> Self {
        self.short = Some(letter);
        self
    }

    /// Makes this the option `--name`.
    pub fn long(mut self, name: impl Into<String>) -> Self {
        self.long = Some(name.into());
        self
    }

    /// Sets the word that stands for a value in help and errors.
    pub fn value_name(mut self, name: impl Into<String>) -> Self {
        self.value_name = name.into();
        self
    }

    /// Sets the description for `-h`, and for `--help` if there is no long one.
    pub fn help(mut self, text: impl Into<OptionalText>) -> Self {
        self.help = text.into().0;
        self
    }

    /// Sets the description for `--help`, and for `-h` if there is no short one.
    pub fn long_help(mut self, text: impl Into<OptionalText>) -> Self {
        self.long_help = text.into().0;
        self
    }

    /// Sets what happens when the argument appears.
    pub fn action(mut self, action: ArgAction) -> Self {
        self.action = action;
        self
    }

    /// Sets how many values the argument takes each time it appears.
    pub fn num_args(mut self, count: impl Into<ValueCount>) -> Self {
        self.num_args = Some(count.into());
        self
    }

    /// Sets how a value is converted: by the result of [`value_parser!`] or by a
    /// `fn(&str) -> Result<T, E>` whose error implements `Display`.
    pub fn value_parser(mut self, parser: impl Into<ValueParser>) -> Self {
        self.value_parser = Some(parser.into());
        self
    }

    /// Sets whether the command line or the environment must supply the argument.
    pub fn required(mut self, yes: bool) -> Self {
        self.is_required = yes;
        self
    }

    /// Sets whether the option may also be written after any subcommand. Wherever it is written,
    /// the matches of its own command and of all subcommands below hold it.
    pub fn global(mut self, yes: bool) -> Self {
        self.is_global = yes;
        self
    }

    /// Names the environment variable that supplies one value when the command line has none.
    ///
    /// An empty variable counts as unset. A flag reads `true` or `1`, and `false` or `0`.
    pub fn env(mut self, name: impl AsRef<OsStr>) -> Self {
        self.env = Some(name.as_ref().to_owned());
        self
    }

    /// Sets the value to parse when the user supplies none.
    pub fn default_value(self, value: impl AsRef<OsStr>) -> Self {
        self.default_values([value])
    }

    /// Sets the values to parse when the user supplies none.
    pub fn default_values(mut self, values: impl IntoIterator<Item = impl AsRef<OsStr>>) -> Self {
        self.defaults = values
            .into_iter()
            .map(|value| value.as_ref().to_owned())
            .collect();
        self
    }

    pub(crate) fn is_positional(&self) -> bool {
        self.short.is_none() && self.long.is_none()
    }

    pub(crate) fn value_count(&self) -> ValueCount {
        self.num_args.unwrap_or_else(|| match self.action {
            ArgAction::SetTrue => 0.into(),
            ArgAction::Append if self.is_positional() => (1..).into(),
            ArgAction::Set | ArgAction::Append => 1.into(),
        })
    }

    pub(crate) fn parser(&self) -> ValueParser {
        self.value_parser
            .clone()
            .unwrap_or_else(|| match self.action {
                ArgAction::SetTrue => value_parser!(bool),
                ArgAction::Set | ArgAction::Append => value_parser!(String),
            })
    }

    /// The name by which messages refer to the argument.
    pub(crate) fn display_name(&self) -> String {
        match (&self.long, self.short) {
            (Some(name), _) => format!("--{name}"),
            (None, Some(letter)) => format!("-{letter}"),
            (None, None) => self.value_name.clone(),
        }
    }
}
