//! What derived code does when it runs: each test derives a type, gives it a command line and
//! looks at the value or at the help.

// Generated code must not cost its users a warning, so every type here is a test of that too.
#![deny(warnings)]

mod casings;
mod defaults;
mod flatten;
mod generics;
mod groups;
mod help;
mod identifiers;
mod macro_rules;
mod shapes;
mod subcommands;
mod support;
mod unregistered_fields;
mod updating;
mod value_enums;
