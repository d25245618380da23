/*
 * Writes trait implementations whose methods all have `unimplemented!()` as their body, which
 * satisfies the compiler whatever the return type is. The public functions cover one derive each
 * and add the companion traits through the two local helpers. They need only the type's
 * identifier, so they work even when the rest of the definition could not be interpreted.
 */
#include "dummies.h"

#include "tokens/quote.h"

namespace zilt_derive::dummies {
namespace {

// Separate from `parser` only to keep the templates apart; its output is inserted there whole.
TokenStream into_app(const Ident& name) {
    const char* source = R"rs(
        #[automatically_derived]
        impl zilt::CommandFactory for #name {
            fn command<'b>() -> zilt::Command { unimplemented!() }
            fn command_for_update<'b>() -> zilt::Command { unimplemented!() }
        }
    )rs";
    return quote(source, {{"name", name}});
}

// Writes just the two methods that take `&ArgMatches`, whereas the real derive writes the `_mut`
// ones, so this relies on the trait to supply those.
TokenStream from_arg_matches(const Ident& name) {
    const char* source = R"rs(
        #[automatically_derived]
        impl zilt::FromArgMatches for #name {
            fn from_arg_matches(_m: &zilt::ArgMatches)
                -> ::std::result::Result<Self, zilt::Error> { unimplemented!() }
            fn update_from_arg_matches(&mut self, matches: &zilt::ArgMatches)
                -> ::std::result::Result<(), zilt::Error> { unimplemented!() }
        }
    )rs";
    return quote(source, {{"name", name}});
}

} // namespace

// Brings no `FromArgMatches`; only `args` and `subcommand` do.
TokenStream parser(const Ident& name) {
    const char* source = R"rs(
        #[automatically_derived]
        impl zilt::Parser for #name {}
        #into_app
    )rs";
    return quote(source, {{"name", name}, {"into_app", into_app(name)}});
}

// Do not emit this together with `subcommand` for the same type: both include `FromArgMatches`,
// and two implementations of one trait for one type are a conflict error.
TokenStream args(const Ident& name) {
    const char* source = R"rs(
        #[automatically_derived]
        impl zilt::Args for #name {
            fn augment_args(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
            fn augment_args_for_update(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
        }
        #from_arg_matches
    )rs";
    return quote(source, {{"name", name}, {"from_arg_matches", from_arg_matches(name)}});
}

TokenStream subcommand(const Ident& name) {
    const char* source = R"rs(
        #[automatically_derived]
        impl zilt::Subcommand for #name {
            fn augment_subcommands(_cmd: zilt::Command) -> zilt::Command { unimplemented!() }
            fn augment_subcommands_for_update(_cmd: zilt::Command) -> zilt::Command {
                unimplemented!()
            }
            fn has_subcommand(name: &str) -> bool { unimplemented!() }
        }
        #from_arg_matches
    )rs";
    return quote(source, {{"name", name}, {"from_arg_matches", from_arg_matches(name)}});
}

// Also defines `from_str`, which the real derive in `value_enum.cpp` leaves to the trait.
TokenStream value_enum(const Ident& name) {
    const char* source = R"rs(
        #[automatically_derived]
        impl zilt::ValueEnum for #name {
            fn value_variants<'a>() -> &'a [Self] { unimplemented!() }
            fn from_str(_input: &str, _ignore_case: bool) -> ::std::result::Result<Self, String> {
                unimplemented!()
            }
            fn to_possible_value<'a>(&self) -> ::std::option::Option<zilt::builder::PossibleValue> {
                unimplemented!()
            }
        }
    )rs";
    return quote(source, {{"name", name}});
}

} // namespace zilt_derive::dummies
