//! Finds the values of one argument: on the command line, in the environment or in its default.

use std::collections::HashMap;
use std::env;
use std::ffi::{OsStr, OsString};

use super::mistake;
use crate::builder::ValueParser;
use crate::scope::Scope;
use crate::value::AnyValue;
use crate::{Arg, Error, Id};

const FLAG_ON: &str = "true";
const FLAG_OFF: &str = "false";

#[derive(Clone, Copy, PartialEq)]
pub(super) enum Source {
    CommandLine,
    Environment,
    Default,
}

/// An argument's converted values and where they came from.
#[derive(Clone)]
pub(super) struct Supply {
    pub(super) source: Source,
    pub(super) values: Vec<AnyValue>,
}

pub(super) type Supplies<'c> = HashMap<&'c Id, Supply>;

/// `given` holds the argument's words if the command line mentions it.
pub(super) fn find(
    scope: &Scope,
    arg: &Arg,
    given: Option<Vec<OsString>>,
) -> Result<Option<Supply>, Error> {
    let found = from_command_line(arg, given)
        .or_else(|| from_environment(arg))
        .or_else(|| from_default(arg));
    let Some((source, words)) = found else {
        return Ok(None);
    };
    if source == Source::Environment && arg.value_count().min > words.len() {
        return Err(mistake::too_few_values(scope, arg));
    }
    let values = convert(scope, &arg.parser(), &words, &describe(arg, source))?;
    Ok(Some(Supply { source, values }))
}

/// `target` tells the user what the words were meant for, should one be invalid.
pub(super) fn convert(
    scope: &Scope,
    parser: &ValueParser,
    words: &[OsString],
    target: &str,
) -> Result<Vec<AnyValue>, Error> {
    let convert_one = |word: &OsStr| {
        parser
            .parse(word)
            .map_err(|reason| mistake::invalid_value(scope, word, target, &reason))
    };
    words.iter().map(|word| convert_one(word)).collect()
}

fn from_command_line(arg: &Arg, given: Option<Vec<OsString>>) -> Option<(Source, Vec<OsString>)> {
    let words = given?;
    let words = if arg.action.takes_values() {
        words
    } else {
        vec![FLAG_ON.into()]
    };
    Some((Source::CommandLine, words))
}

fn from_environment(arg: &Arg) -> Option<(Source, Vec<OsString>)> {
    let word = env::var_os(arg.env.as_ref()?).filter(|word| !word.is_empty())?;
    let is_flag = !arg.action.takes_values();
    Some(match word.to_str() {
        Some("1") if is_flag => (Source::Environment, vec![FLAG_ON.into()]),
        // A flag that is switched off must neither meet a requirement nor cause a conflict.
        Some("0" | FLAG_OFF) if is_flag => (Source::Default, vec![FLAG_OFF.into()]),
        _ => (Source::Environment, vec![word]),
    })
}

fn from_default(arg: &Arg) -> Option<(Source, Vec<OsString>)> {
    if !arg.defaults.is_empty() {
        return Some((Source::Default, arg.defaults.clone()));
    }
    (!arg.action.takes_values()).then(|| (Source::Default, vec![FLAG_OFF.into()]))
}

fn describe(arg: &Arg, source: Source) -> String {
    let name = arg.display_name();
    match (source, &arg.env) {
        (Source::Environment, Some(variable)) => {
            format!("'{name}' (from ${})", variable.to_string_lossy())
        }
        (Source::Default, _) => format!("'{name}' (its default)"),
        _ => format!("'{name}'"),
    }
}
