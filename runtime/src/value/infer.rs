//! Chooses a value parser from a type.
//!
//! Method lookup makes the choice: `Probe<T>` has a `strategy` of its own if `T` is a value enum,
//! and otherwise dereferences to `ByFromStr`, which has one for every type. The bound that can
//! fail is checked in a second call that spells the type out, so that the compiler reports it at
//! the caller's tokens and not inside the macro.

use std::any::TypeId;
use std::ffi::OsString;
use std::fmt::Display;
use std::marker::PhantomData;
use std::ops::Deref;
use std::path::PathBuf;
use std::str::FromStr;

use super::ValueParser;
use crate::ValueEnum;

/// The [`ValueParser`](crate::builder::ValueParser) for a type.
///
/// The type must be `Clone` and implement [`ValueEnum`](crate::ValueEnum), which is preferred, or
/// `FromStr` with an error that implements `Display`. `OsString` and `PathBuf` also accept words
/// that are not valid UTF-8.
///
/// ```compile_fail,E0277
/// struct Opaque;
/// zilt::value_parser!(Opaque);
/// ```
#[macro_export]
macro_rules! value_parser {
    ($type:ty) => {
        $crate::__Probe::<$type>::NEW.strategy().parser::<$type>()
    };
}

#[doc(hidden)]
pub struct Probe<T>(PhantomData<fn() -> T>);

impl<T> Probe<T> {
    pub const NEW: Self = Self(PhantomData);
}

impl<T: ValueEnum + Clone> Probe<T> {
    pub fn strategy(&self) -> ByName {
        ByName
    }
}

impl<T> Deref for Probe<T> {
    type Target = ByFromStr;

    fn deref(&self) -> &ByFromStr {
        &ByFromStr
    }
}

pub struct ByName;

impl ByName {
    pub fn parser<T: ValueEnum + Clone + 'static>(self) -> ValueParser {
        ValueParser::of_enum::<T>()
    }
}

pub struct ByFromStr;

impl ByFromStr {
    pub fn strategy(&self) -> Self {
        Self
    }

    pub fn parser<T: ArgValue + 'static>(self) -> ValueParser {
        // Decided by id, not by lookup, so that it also holds for a generic `T: FromStr`.
        match TypeId::of::<T>() {
            id if id == TypeId::of::<OsString>() => ValueParser::lossless::<OsString>(),
            id if id == TypeId::of::<PathBuf>() => ValueParser::lossless::<PathBuf>(),
            _ => T::text_parser(),
        }
    }
}

/// Bundles the bounds of `ByFromStr`, so that missing several of them is still one error.
#[diagnostic::on_unimplemented(
    message = "`{Self}` cannot be parsed from the command line",
    label = "no value parser for this type",
    note = "implement `Clone` and either `zilt::ValueEnum` or `FromStr` (with an error that implements `Display`), or name a function with `value_parser = ...`"
)]
pub trait ArgValue {
    fn text_parser() -> ValueParser;
}

#[diagnostic::do_not_recommend]
impl<T: FromStr<Err: Display> + Clone + 'static> ArgValue for T {
    fn text_parser() -> ValueParser {
        ValueParser::from(|text: &str| text.parse::<T>())
    }
}
