/*
 * Turns an enum definition into two trait implementations, one that reads the enum from parsed
 * matches and one that registers its variants as subcommands. `derive_subcommand` interprets the
 * attributes of the enum and then of its variants, and hands the resulting items to
 * `gen_for_enum`, which can also be called with items made elsewhere. That checks the container's
 * kind, then has the sibling generators write the method bodies and wraps them in `impl` blocks.
 * The first error on the way ends the derive, so no partial output is returned.
 */
#include "derives/subcommand/subcommand.h"

#include "derives/impls.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::subcommand {
namespace {

// Both pieces are whole methods, signature included, unlike the bare bodies that
// `gen_subcommand_impl` wraps below.
Result<TokenStream> gen_reading_impl(const Ident& name, const GenericsNode& generics,
                                     const VariantList& variants) {
    ZILT_TRY_ASSIGN(const TokenStream& construct, gen_from_arg_matches(variants));
    ZILT_TRY_ASSIGN(const TokenStream& update, gen_update_from_arg_matches(variants));
    return gen_from_arg_matches_impl(name, generics, construct, update);
}

Result<TokenStream> gen_subcommand_impl(const Item& item, const Ident& name,
                                        const GenericsNode& generics, const VariantList& variants) {
    ZILT_TRY_ASSIGN(const TokenStream& augment, gen_augment(variants, item, false));
    // The same variants are walked twice, because updating an existing value calls the payload
    // types' update methods and lifts the demand for a nested subcommand.
    ZILT_TRY_ASSIGN(const TokenStream& for_update, gen_augment(variants, item, true));
    ZILT_TRY_ASSIGN(const TokenStream& has_subcommand, gen_has_subcommand(variants));
    // The parameter names are a contract with the generators: their bodies spell out `__zilt_app`
    // and `__zilt_name`, so a rename here must be made there too.
    const char* source = R"rs(
        #lints
        #header {
            fn augment_subcommands<'b>(__zilt_app: zilt::Command) -> zilt::Command {
                #augment
            }
            fn augment_subcommands_for_update<'b>(__zilt_app: zilt::Command) -> zilt::Command {
                #for_update
            }
            fn has_subcommand(__zilt_name: &str) -> bool {
                #has_subcommand
            }
        }
    )rs";
    return quote(source, {{"lints", lint_allowances()},
                          {"header", impl_header("Subcommand", name, generics)},
                          {"augment", augment},
                          {"for_update", for_update},
                          {"has_subcommand", has_subcommand}});
}

} // namespace

Result<TokenStream> derive_subcommand(const TypeDefinition& input) {
    if (!input.is_enum())
        return format_error(Span::call_site(), "`#[derive(Subcommand)]` only supports enums");
    ZILT_TRY_ASSIGN(const Item& item,
                    Item::from_subcommand_enum(input, Name::derived(input.ident)));
    ZILT_TRY_ASSIGN(const VariantList& variants,
                    collect_members(item, input.variants, Item::from_subcommand_variant));
    return gen_for_enum(item, input.ident, input.generics, variants);
}

Result<TokenStream> gen_for_enum(const Item& item, const Ident& name, const GenericsNode& generics,
                                 const VariantList& variants) {
    // Checked before anything is generated, so a container attribute of the wrong kind is reported
    // ahead of errors in the variants.
    ZILT_TRY(assert_container_kind(item, Kind::Command));
    ZILT_TRY_ASSIGN(const TokenStream& reading, gen_reading_impl(name, generics, variants));
    ZILT_TRY_ASSIGN(const TokenStream& registering,
                    gen_subcommand_impl(item, name, generics, variants));
    return quote("#reading #registering", {{"reading", reading}, {"registering", registering}});
}

} // namespace zilt_derive::derives::subcommand
