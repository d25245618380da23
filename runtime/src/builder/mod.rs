//! The types that describe a command line.
//!
//! A method that sets something replaces what an earlier call set; one that adds something
//! ([`Command::arg`], [`ArgGroup::args`] and the like) accumulates.

mod action;
mod arg;
mod command;
mod group;
mod placement;
mod possible_value;
mod text;
mod value_count;

pub use crate::value::ValueParser;
pub use action::ArgAction;
pub use arg::Arg;
pub use command::Command;
pub use group::ArgGroup;
pub use possible_value::PossibleValue;
pub use text::OptionalText;
pub use value_count::ValueCount;

pub(crate) use placement::Placement;
