//! The minimal command-line parser that the output of `zilt_derive` runs against.
//!
//! The derives implement this crate's traits by calling its builders, which can also be used
//! directly:
//!
//! ```
//! use zilt::{value_parser, Arg, Command};
//!
//! let command = Command::new("serve")
//!     .arg(Arg::new("port").long("port").value_parser(value_parser!(u16)));
//!
//! let mut matches = command.try_parse_from(["serve", "--port", "8080"])?;
//! assert_eq!(matches.remove_one::<u16>("port"), Some(8080));
//! # Ok::<(), zilt::Error>(())
//! ```
//!
//! # The command line
//!
//! - An option's value is written `--name value`, `--name=value`, `-n value`, `-n=value` or
//!   `-nvalue`. Short options combine: `-vn value`.
//! - A word that starts with `-` is an option, except `-` itself, negative numbers and everything
//!   after `--`.
//! - A subcommand's name starts that subcommand, unless it follows `--` or an option still needs
//!   a value.
//! - `-h` and `--help` show the short and the long help; `-V` and `--version` show the version of
//!   a command that has one. An argument that takes one of these names replaces it.
//!
//! A wrong command line gives an [`Error`]. A wrong *definition*, such as two options with one
//! name, is a bug in the program and panics on the first parse, whatever the command line.

#![forbid(unsafe_code)]
#![warn(missing_docs)]

pub mod builder;
pub mod error;

mod consistency;
mod help;
mod id;
mod matches;
mod parse;
mod scope;
mod traits;
mod value;

pub use builder::{Arg, ArgAction, ArgGroup, Command};
pub use error::Error;
pub use id::Id;
pub use matches::ArgMatches;
pub use traits::{Args, CommandFactory, FromArgMatches, Parser, Subcommand, ValueEnum};

#[doc(hidden)]
pub use value::Probe as __Probe;
