/*
 * Sends the four derives down one path: parse the input, run the derive, and turn a failure into
 * tokens. The entry functions differ only in the derive and the fallback that they hand to
 * `expand`. Errors travel as `Result` up to that point and leave it as generated code.
 */
#include "lib.h"

#include "derives/args/args.h"
#include "derives/parser.h"
#include "derives/subcommand/subcommand.h"
#include "derives/value_enum.h"
#include "dummies.h"
#include "tokens/quote.h"

namespace zilt_derive {
namespace {

using Derive = Result<TokenStream>(const TypeDefinition&);
using Fallback = TokenStream(const TypeDefinition&);

// The dummy implementations keep other code that uses the traits from adding errors of its own to
// this one.
TokenStream to_compile_error(const SyntaxError& error, const TokenStream& dummy) {
    return quote("#dummy #error", {{"dummy", dummy}, {"error", error.to_compile_error()}});
}

TokenStream expand(const TokenStream& input, Derive* derive, Fallback* fallback) {
    const Result<TypeDefinition> definition = TypeDefinition::parse(input);
    // Without a parsed definition there is no type name to write a fallback for, so the error goes
    // out alone.
    if (!definition)
        return definition.error().to_compile_error();
    // Not const, so that the stream can be moved out below.
    Result<TokenStream> output = derive(definition.value());
    if (!output)
        return to_compile_error(output.error(), fallback(definition.value()));
    return std::move(output).value();
}

// Pairs the parser dummy with the one for subcommands on an enum and for arguments on a struct. A
// tuple struct or a union gets no dummy at all.
TokenStream parser_fallback(const TypeDefinition& input) {
    if (!input.is_enum() && !input.is_non_tuple_struct())
        return {};
    const Ident& name = input.ident;
    return quote("#parser #body",
                 {{"parser", dummies::parser(name)},
                  {"body", input.is_enum() ? dummies::subcommand(name) : dummies::args(name)}});
}

} // namespace

TokenStream value_enum(const TokenStream& input) {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that `expand` takes.
    return expand(input, derives::value_enum::derive_value_enum,
                  [](const TypeDefinition& type) { return dummies::value_enum(type.ident); });
}

TokenStream parser(const TokenStream& input) {
    return expand(input, derives::parser::derive_parser, parser_fallback);
}

TokenStream subcommand(const TokenStream& input) {
    return expand(input, derives::subcommand::derive_subcommand,
                  [](const TypeDefinition& type) { return dummies::subcommand(type.ident); });
}

TokenStream args(const TokenStream& input) {
    return expand(input, derives::args::derive_args,
                  [](const TypeDefinition& type) { return dummies::args(type.ident); });
}

} // namespace zilt_derive
