//! What the real compiler says about programs that use the derives.
//!
//! Each test runs `rustc` on a small source text and reads its diagnostics as JSON, so that only
//! messages and ranges count, and not the way in which a compiler version draws them.

mod editions;
mod enormous_input;
mod misuse;
mod package_variables;
mod support;
mod type_errors;
