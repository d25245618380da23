/*
 * Sorts the variants of a subcommand enum by kind and runs a generator over each sort, so that the
 * generators for reading, updating and recognising agree on what belongs where. `map_named` takes
 * commands and nested subcommands, `map_flattened` takes flattened variants, and
 * `offer_to_flattened` builds on both to guard the flattened code against the enum's own names.
 * The remaining functions extract the single type of a tuple variant and differ only in the error
 * they give.
 */
#include "derives/subcommand/variants.h"

#include "tokens/quote.h"

namespace zilt_derive::derives::subcommand {
namespace {

// A generator whose piece is just the name, so that `offer_to_flattened` can list the enum's own
// names through `map_named`.
Result<TokenStream> name_of(const VariantDefinition&, const Item& item) {
    return item.cased_name();
}

} // namespace

Result<std::vector<TokenStream>> map_named(const VariantList& variants, NamedGenerator& generate) {
    std::vector<TokenStream> pieces;
    for (const auto& [variant, item] : variants) {
        if (item.kind() != Kind::Command && item.kind() != Kind::Subcommand)
            continue;
        ZILT_TRY_ASSIGN(auto&& piece, generate(variant, item));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

Result<std::vector<TokenStream>> map_flattened(const VariantList& variants,
                                               FlattenedGenerator& generate) {
    std::vector<TokenStream> pieces;
    for (const auto& [variant, item] : variants) {
        if (item.kind() != Kind::Flatten)
            continue;
        // The shape is checked after the kind, so variants of other kinds may have any fields.
        ZILT_TRY_ASSIGN(const TypeNode ty, flattened_type(variant));
        pieces.push_back(generate(variant.ident, ty));
    }
    return pieces;
}

Result<TokenStream> offer_to_flattened(const VariantList& variants, FlattenedGenerator& generate) {
    ZILT_TRY_ASSIGN(const auto& tests, map_flattened(variants, generate));
    // Stopping here avoids wrapping the guard, with its clone of the matches, around nothing.
    if (tests.empty())
        return TokenStream();
    // Joined by `else`, so a later type is asked only if the earlier ones do not claim the name.
    TokenStream offer = quote("#(#tests)else*", {{"tests", tests}});
    ZILT_TRY_ASSIGN(const auto& names, map_named(variants, name_of));
    // Without names of its own the enum has nothing to hold back, so the guard and its clone are
    // left out.
    if (names.empty())
        return offer;
    // Only the subcommand's own matches tell whether it is external, and it must be taken out to
    // reach them: hence the clone.
    const char* source = R"rs(
        if __zilt_arg_matches.clone().remove_subcommand()
            .is_some_and(|(__zilt_name, __zilt_arg_sub_matches)| {
                #(if __zilt_name == #names { return __zilt_arg_sub_matches.contains_id("") })*
                true
            })
        {
            #offer
        }
    )rs";
    // In the guard, each of the names gets its own `if`, which settles the answer for that name.
    // Any other name reaches the closing `true`, and matches without a subcommand are not offered.
    return quote(source, {{"names", names}, {"offer", offer}});
}

Result<TypeNode> named_tuple_type(const VariantDefinition& variant) {
    if (const TypeNode* ty = variant.fields.sole_tuple_type())
        return *ty;
    // Names the variant in the text because the span is the whole derive, not the variant.
    return format_error(Span::call_site(), "{}: tuple enums are not supported",
                        variant.ident.text());
}

Result<TypeNode> flattened_type(const VariantDefinition& variant) {
    if (const TypeNode* ty = variant.fields.sole_tuple_type())
        return *ty;
    return format_error(variant, "`flatten` is usable only with single-typed tuple variants");
}

Result<TypeNode> external_type(const VariantDefinition& variant) {
    if (const TypeNode* ty = variant.fields.sole_tuple_type())
        return *ty;
    return format_error(variant,
                        "The enum variant marked with `external_subcommand` must be a single-typed "
                        "tuple, and the type must be either `Vec<String>` or `Vec<OsString>`.");
}

} // namespace zilt_derive::derives::subcommand
