// The code that tells whether an enum has a subcommand of a given name.
#include "derives/subcommand/subcommand.h"

#include "derives/subcommand/variants.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::subcommand {
namespace {

// Cannot fail; the `Result` is there only to fit the `NamedGenerator` that `map_named` takes.
Result<TokenStream> test_named(const VariantDefinition&, const Item& item) {
    return quote("if #name == __zilt_name { return true }", {{"name", item.cased_name()}});
}

TokenStream test_flattened(const Ident&, const TypeNode& ty) {
    return quote("if <#ty as zilt::Subcommand>::has_subcommand(__zilt_name) { return true; }",
                 {{"ty", ty}});
}

} // namespace

Result<TokenStream> gen_has_subcommand(const VariantList& variants) {
    ZILT_TRY_ASSIGN(const auto& flattened, map_flattened(variants, test_flattened));
    for (const auto& [variant, item] : variants) {
        // External subcommands accept any name, so no other test is needed. The flattened variants
        // were mapped first, so a wrongly shaped one is still an error here.
        if (item.kind() == Kind::ExternalSubcommand)
            return quote("true");
    }
    ZILT_TRY_ASSIGN(const auto& named, map_named(variants, test_named));
    // Each test returns on a match, so only a name that nobody claims reaches the final `false`.
    return quote("#(#named)* #(#flattened)else* false",
                 {{"named", named}, {"flattened", flattened}});
}

} // namespace zilt_derive::derives::subcommand
