//! The conversion of words into typed values.

mod any;
mod infer;
mod parser;

pub use infer::Probe;
pub use parser::ValueParser;

pub(crate) use any::AnyValue;
