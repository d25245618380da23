#![doc = include_str!("../docs/reference.md")]

mod abi;
mod input;
mod output;
#[path = "../src/text/unicode.rs"]
mod unicode;

use proc_macro::TokenStream;

use abi::{Derive, Expansion};
use input::Input;

/// Implements `zilt::ValueEnum`: the variants of an enum become the values that an argument takes.
#[proc_macro_derive(ValueEnum, attributes(zilt, value))]
pub fn value_enum(input: TokenStream) -> TokenStream {
    expand(Derive::ValueEnum, input)
}

/// Implements `zilt::Parser` and `zilt::CommandFactory`, along with all that [`Args`] gives a
/// struct or [`Subcommand`] an enum: the type becomes a whole command-line interface.
#[proc_macro_derive(Parser, attributes(zilt, moblix, command, arg, group))]
pub fn parser(input: TokenStream) -> TokenStream {
    expand(Derive::Parser, input)
}

/// Implements `zilt::Subcommand` and `zilt::FromArgMatches`: the variants of an enum become
/// subcommands.
#[proc_macro_derive(Subcommand, attributes(zilt, command, arg, group))]
pub fn subcommand(input: TokenStream) -> TokenStream {
    expand(Derive::Subcommand, input)
}

/// Implements `zilt::Args` and `zilt::FromArgMatches`: the fields of a struct become arguments
/// that any command can take on.
#[proc_macro_derive(Args, attributes(zilt, command, arg, group))]
pub fn args(input: TokenStream) -> TokenStream {
    expand(Derive::Args, input)
}

fn expand(derive: Derive, tokens: TokenStream) -> TokenStream {
    let input = Input::flatten(tokens);
    let expansion = Expansion::run(derive, &input.tokens, &input.text);
    match expansion {
        Ok(expansion) => output::build(&expansion, &input),
        Err(message) => panic!("{message}"),
    }
}
