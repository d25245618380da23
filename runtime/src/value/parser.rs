use std::ffi::{OsStr, OsString};
use std::fmt;
use std::rc::Rc;

use super::AnyValue;
use crate::builder::PossibleValue;
use crate::ValueEnum;

type Convert = dyn Fn(&OsStr) -> Result<AnyValue, String>;

/// Converts one word into a typed value.
///
/// Made by [`value_parser!`](crate::value_parser) or from a `fn(&str) -> Result<T, E>`.
#[derive(Clone)]
pub struct ValueParser {
    convert: Rc<Convert>,
    /// Empty unless the values form a closed set.
    pub(crate) possible_values: Vec<PossibleValue>,
}

impl ValueParser {
    fn new(convert: impl Fn(&OsStr) -> Result<AnyValue, String> + 'static) -> Self {
        Self {
            convert: Rc::new(convert),
            possible_values: Vec::new(),
        }
    }

    /// Accepts any word, valid UTF-8 or not.
    pub(super) fn lossless<T: From<OsString> + Clone + 'static>() -> Self {
        Self::new(|word| Ok(AnyValue::new(T::from(word.to_owned()))))
    }

    pub(super) fn of_enum<T: ValueEnum + Clone + 'static>() -> Self {
        Self {
            possible_values: PossibleValue::all_of::<T>(),
            ..Self::from(|name: &str| T::from_str(name, false))
        }
    }

    /// The value, or the reason why `word` is none.
    pub(crate) fn parse(&self, word: &OsStr) -> Result<AnyValue, String> {
        (self.convert)(word)
    }
}

impl<F, T, E> From<F> for ValueParser
where
    F: Fn(&str) -> Result<T, E> + 'static,
    T: Clone + 'static,
    E: fmt::Display,
{
    fn from(parse: F) -> Self {
        Self::new(move |word| {
            let text = word.to_str().ok_or("not valid UTF-8")?;
            parse(text)
                .map(AnyValue::new)
                .map_err(|error| error.to_string())
        })
    }
}

impl fmt::Debug for ValueParser {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.debug_struct("ValueParser").finish_non_exhaustive()
    }
}
