//! A command that uses most of the builder API.

use zilt::builder::PossibleValue;
use zilt::{value_parser, Arg, ArgAction, ArgGroup, ArgMatches, Command, Error, ValueEnum};

#[derive(Clone, Debug, PartialEq)]
pub enum Mode {
    Fast,
    Safe,
}

impl ValueEnum for Mode {
    fn value_variants<'a>() -> &'a [Self] {
        &[Self::Fast, Self::Safe]
    }

    fn to_possible_value(&self) -> Option<PossibleValue> {
        Some(match self {
            Self::Fast => PossibleValue::new("fast").help("Skip the checks"),
            Self::Safe => PossibleValue::new("safe"),
        })
    }
}

pub fn option(name: &str) -> Arg {
    Arg::new(name).long(name)
}

pub fn flag(name: &str) -> Arg {
    option(name).action(ArgAction::SetTrue)
}

pub fn tool() -> Command {
    let copy = Command::new("copy")
        .about("Copy files")
        .arg(Arg::new("source").action(ArgAction::Append).required(true))
        .arg(Arg::new("target").required(true));
    let show = Command::new("show")
        .group(
            ArgGroup::new("format")
                .required(true)
                .args(["json", "text"]),
        )
        .arg(flag("json"))
        .arg(flag("text"));
    let remote = Command::new("remote")
        .subcommand_required(true)
        .arg_required_else_help(true)
        .subcommand(show);
    Command::new("tool")
        .version("1.2")
        .arg(flag("verbose").short('v').global(true))
        .arg(
            option("tag")
                .short('t')
                .action(ArgAction::Append)
                .global(true),
        )
        .arg(option("name").short('n'))
        .arg(
            option("jobs")
                .value_parser(value_parser!(i32))
                .default_value("1"),
        )
        .arg(option("mode").value_parser(value_parser!(Mode)))
        .arg(option("color").num_args(0..=1))
        .arg(option("size").num_args(2..=3))
        .subcommand(copy)
        .subcommand(remote)
}

/// Parses the blank-separated words of `line`, which leaves the program's name out.
pub fn parse(command: &Command, line: &str) -> Result<ArgMatches, Error> {
    command.try_parse_from(["program"].into_iter().chain(line.split_whitespace()))
}
