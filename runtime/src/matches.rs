use std::any::type_name;
use std::collections::HashMap;
use std::vec;

use crate::value::AnyValue;
use crate::Id;

/// The typed values that a command line gave one command.
#[derive(Clone, Debug, Default)]
pub struct ArgMatches {
    entries: HashMap<Id, Entry>,
    subcommand: Option<(String, Box<ArgMatches>)>,
}

#[derive(Clone, Debug)]
struct Entry {
    values: Vec<AnyValue>,
    /// False for a fallback during an update: it must not overwrite an existing value, yet a
    /// value that is built anew still needs it.
    is_present: bool,
}

impl ArgMatches {
    /// Whether the argument or group `id` is present.
    ///
    /// An argument is present if the command line, the environment or a default supplies it; a
    /// group, if the command line or the environment supplies a member. During
    /// [an update](crate::Parser::try_update_from) only the command line counts.
    pub fn contains_id(&self, id: &str) -> bool {
        self.entries.get(id).is_some_and(|entry| entry.is_present)
    }

    /// Takes the argument `id` out and returns its value.
    ///
    /// # Panics
    ///
    /// If the argument holds several values, or its value parser yields another type than `T`.
    #[track_caller]
    pub fn remove_one<T: 'static>(&mut self, id: &str) -> Option<T> {
        let mut values = self.remove_many(id)?;
        let count = values.len();
        assert!(count <= 1, "`{id}` is read as one value, but holds {count}");
        values.next()
    }

    /// Takes the argument `id` out and returns its values in order.
    ///
    /// # Panics
    ///
    /// If the argument's value parser yields another type than `T`.
    #[track_caller]
    pub fn remove_many<T: 'static>(&mut self, id: &str) -> Option<vec::IntoIter<T>> {
        let values = self.entries.remove(id)?.values.into_iter();
        match values
            .map(AnyValue::downcast)
            .collect::<Result<Vec<T>, _>>()
        {
            Ok(values) => Some(values.into_iter()),
            Err(actual) => panic!(
                "`{id}` is read as `{}`, but its value parser yields `{actual}`",
                type_name::<T>()
            ),
        }
    }

    /// The name of the subcommand that was given.
    pub fn subcommand_name(&self) -> Option<&str> {
        self.subcommand.as_ref().map(|(name, _)| name.as_str())
    }

    /// Takes the subcommand out and returns its name and its own matches.
    pub fn remove_subcommand(&mut self) -> Option<(String, ArgMatches)> {
        self.subcommand
            .take()
            .map(|(name, matches)| (name, *matches))
    }

    pub(crate) fn insert(&mut self, id: Id, values: Vec<AnyValue>, is_present: bool) {
        self.entries.insert(id, Entry { values, is_present });
    }

    pub(crate) fn set_subcommand(&mut self, name: String, matches: ArgMatches) {
        self.subcommand = Some((name, Box::new(matches)));
    }
}
