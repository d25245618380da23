//! Runs the compiler and reads what it reports.

mod diagnostic;
mod json;
mod libraries;
mod program;

pub use diagnostic::{assert_sole_error, Diagnostic};
pub use program::Program;
