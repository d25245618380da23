//! The least that a derive can cost: it ignores its input, and has the compiler lex finished text.

extern crate proc_macro;

use proc_macro::TokenStream;

#[proc_macro_derive(Args, attributes(arg))]
pub fn args(_: TokenStream) -> TokenStream {
    let text = include_str!(env!("FINISHED_TEXT"));
    text.parse().expect("the text is Rust")
}
