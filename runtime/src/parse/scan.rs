//! The first pass: assigns each word to an argument or a subcommand.

use std::collections::{HashMap, VecDeque};
use std::ffi::{OsStr, OsString};
use std::mem;

use super::word::{tail, Word};
use super::{mistake, positionals};
use crate::builder::ValueParser;
use crate::help;
use crate::scope::Scope;
use crate::{Arg, ArgAction, Command, Error, Id};

/// The words that the command line gave each argument that it mentions.
type Given<'c> = HashMap<&'c Id, Vec<OsString>>;

/// The words of one command, not yet converted.
pub(super) struct Invocation<'c> {
    pub(super) scope: Scope<'c>,
    /// Holds the command's own arguments; a global option is filed with the command that
    /// defines it.
    pub(super) given: Given<'c>,
    pub(super) next: Option<Next<'c>>,
}

/// The subcommand that ends a command's own words.
pub(super) enum Next<'c> {
    Known(Box<Invocation<'c>>),
    External {
        name: String,
        words: Vec<OsString>,
        parser: &'c ValueParser,
    },
}

pub(super) fn scan(root: Scope<'_>, words: VecDeque<OsString>) -> Result<Invocation<'_>, Error> {
    Scanner::new(root, words, HashMap::new()).run()
}

/// Reads the words of one command.
struct Scanner<'c> {
    scope: Scope<'c>,
    words: VecDeque<OsString>,
    /// Includes the global options from above until the scanner of their command takes them back.
    given: Given<'c>,
    positional_words: Vec<OsString>,
    options_ended: bool,
    next: Option<Next<'c>>,
}

impl<'c> Scanner<'c> {
    fn new(scope: Scope<'c>, words: VecDeque<OsString>, globals: Given<'c>) -> Self {
        Self {
            scope,
            words,
            given: globals,
            positional_words: Vec::new(),
            options_ended: false,
            next: None,
        }
    }

    fn run(mut self) -> Result<Invocation<'c>, Error> {
        if self.words.is_empty() && self.scope.command.requires_any_argument {
            return Err(mistake::no_arguments(&self.scope));
        }
        while let Some(word) = self.words.pop_front() {
            self.read(word)?;
        }
        let shares = positionals::distribute(&self.scope, self.positional_words)?;
        self.given
            .extend(shares.into_iter().map(|(arg, words)| (&arg.id, words)));
        Ok(Invocation {
            scope: self.scope,
            given: self.given,
            next: self.next,
        })
    }

    fn read(&mut self, word: OsString) -> Result<(), Error> {
        if self.options_ended {
            return self.read_positional(word);
        }
        match Word::classify(&word, &self.scope) {
            Word::EndOfOptions => {
                self.options_ended = true;
                Ok(())
            }
            Word::Long { name, attached } => self.read_long(&name, attached),
            Word::Shorts { letters } => self.read_shorts(&letters, &word),
            Word::Plain => match self.find_subcommand(&word) {
                Some(subcommand) => self.read_subcommand(subcommand),
                None => self.read_positional(word),
            },
        }
    }

    fn read_long(&mut self, name: &str, attached: Option<OsString>) -> Result<(), Error> {
        match self.scope.find_long(name) {
            Some(arg) => self.read_option(arg, attached),
            None => Err(self.undefined_option(&format!("--{name}"))),
        }
    }

    fn read_shorts(&mut self, letters: &str, word: &OsStr) -> Result<(), Error> {
        for (index, letter) in letters.char_indices() {
            let Some(arg) = self.scope.find_short(letter) else {
                return Err(self.undefined_option(&format!("-{letter}")));
            };
            let end = index + letter.len_utf8();
            let has_equals = letters[end..].starts_with('=');
            if has_equals || (end < letters.len() && arg.value_count().max > 0) {
                let offset = "-".len() + end + usize::from(has_equals);
                return self.read_option(arg, Some(tail(word, offset)));
            }
            self.read_option(arg, None)?;
        }
        Ok(())
    }

    /// Help and version end the parse just as a mistake does.
    fn undefined_option(&self, name: &str) -> Error {
        help::answer(&self.scope, name)
            .unwrap_or_else(|| mistake::unknown_option(&self.scope, name))
    }

    fn read_option(&mut self, arg: &'c Arg, attached: Option<OsString>) -> Result<(), Error> {
        if arg.action != ArgAction::Append && self.given.contains_key(&arg.id) {
            return Err(mistake::repeated(&self.scope, arg));
        }
        let values = self.take_values(arg, attached)?;
        self.given.entry(&arg.id).or_default().extend(values);
        Ok(())
    }

    fn take_values(
        &mut self,
        arg: &Arg,
        attached: Option<OsString>,
    ) -> Result<Vec<OsString>, Error> {
        let count = arg.value_count();
        // Attaching a value is the user's way to keep an option from taking the following words.
        let limit = if attached.is_some() {
            count.min
        } else {
            count.max
        };
        let mut values = Vec::from_iter(attached);
        while values.len() < limit && self.value_follows(values.len() < count.min) {
            values.extend(self.words.pop_front());
        }
        if values.len() > count.max {
            return Err(mistake::unwanted_value(&self.scope, arg));
        }
        if values.len() < count.min {
            return Err(mistake::too_few_values(&self.scope, arg));
        }
        Ok(values)
    }

    fn value_follows(&self, is_needed: bool) -> bool {
        self.words.front().is_some_and(|word| {
            Word::classify(word, &self.scope) == Word::Plain
                && (is_needed || self.find_subcommand(word).is_none())
        })
    }

    fn read_positional(&mut self, word: OsString) -> Result<(), Error> {
        let command = self.scope.command;
        if self.positional_words.len() < positionals::capacity(command) {
            self.positional_words.push(word);
            Ok(())
        } else if let Some(parser) = &command.external_parser {
            self.read_external(word, parser)
        } else if command.subcommands.is_empty() || self.options_ended {
            Err(mistake::surplus_word(&self.scope, &word))
        } else {
            Err(mistake::unknown_subcommand(&self.scope, &word))
        }
    }

    fn find_subcommand(&self, word: &OsStr) -> Option<&'c Command> {
        self.scope
            .command
            .subcommands
            .iter()
            .find(|command| word == command.name.as_str())
    }

    fn read_subcommand(&mut self, subcommand: &'c Command) -> Result<(), Error> {
        let globals = take_globals(&self.scope, &mut self.given);
        let words = mem::take(&mut self.words);
        let mut invocation = Scanner::new(self.scope.enter(subcommand), words, globals).run()?;
        self.given
            .extend(take_globals(&self.scope, &mut invocation.given));
        self.next = Some(Next::Known(Box::new(invocation)));
        Ok(())
    }

    fn read_external(&mut self, name: OsString, parser: &'c ValueParser) -> Result<(), Error> {
        let name = name
            .into_string()
            .map_err(|name| mistake::unknown_subcommand(&self.scope, &name))?;
        let words = self.words.drain(..).collect();
        self.next = Some(Next::External {
            name,
            words,
            parser,
        });
        Ok(())
    }
}

fn take_globals<'c>(scope: &Scope<'c>, given: &mut Given<'c>) -> Given<'c> {
    scope
        .globals()
        .filter_map(|arg| given.remove_entry(&arg.id))
        .collect()
}
