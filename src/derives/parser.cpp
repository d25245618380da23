#include "derives/parser.h"

#include "derives/args/args.h"
#include "derives/impls.h"
#include "derives/into_app.h"
#include "derives/subcommand/subcommand.h"
#include "tokens/quote.h"
#include "utils/environment.h"

namespace zilt_derive::derives::parser {
namespace {

/// Assigned rather than derived, so that no casing applies to it.
Name package_name() {
    const std::string name = utils::environment::read_variable("CARGO_PKG_NAME").value_or("");
    return Name::assigned(TokenStream::of(Literal::string(name)));
}

Result<TokenStream> gen_for_struct(const Item& item, const Ident& name,
                                   const GenericsNode& generics, const FieldList& fields) {
    ZILT_TRY_ASSIGN(const TokenStream& impls, args::gen_for_struct(item, name, generics, fields));
    const char* source = R"rs(
        #[automatically_derived]
        #[allow(unused_qualifications, clippy::redundant_locals,)]
        #header {}

        #command_factory
        #impls
    )rs";
    return quote(source, {{"header", impl_header("Parser", name, generics)},
                          {"command_factory", into_app::gen_for_struct(item, name, generics)},
                          {"impls", impls}});
}

Result<TokenStream> gen_for_enum(const Item& item, const Ident& name, const GenericsNode& generics,
                                 const VariantList& variants) {
    ZILT_TRY_ASSIGN(const TokenStream& impls,
                    subcommand::gen_for_enum(item, name, generics, variants));
    const char* source = R"rs(
        #[automatically_derived]
        #header {}

        #command_factory
        #impls
    )rs";
    return quote(source, {{"header", impl_header("Parser", name, generics)},
                          {"command_factory", into_app::gen_for_enum(item, name, generics)},
                          {"impls", impls}});
}

} // namespace

Result<TokenStream> derive_parser(const TypeDefinition& input) {
    const Name name = package_name();
    if (input.is_non_tuple_struct()) {
        ZILT_TRY_ASSIGN(const Item& item, Item::from_args_struct(input, name));
        ZILT_TRY_ASSIGN(const auto& fields, args::collect_args_fields(item, input.fields.list));
        return gen_for_struct(item, input.ident, input.generics, fields);
    }
    if (input.is_enum()) {
        ZILT_TRY_ASSIGN(const Item& item, Item::from_subcommand_enum(input, name));
        ZILT_TRY_ASSIGN(const VariantList& variants,
                        collect_members(item, input.variants, Item::from_subcommand_variant));
        return gen_for_enum(item, input.ident, input.generics, variants);
    }
    return format_error(Span::call_site(),
                        "`#[derive(Parser)]` only supports non-tuple structs and enums");
}

} // namespace zilt_derive::derives::parser
