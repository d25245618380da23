#include "derives/subcommand/variants.h"

namespace zilt_derive::derives::subcommand {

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
        ZILT_TRY_ASSIGN(const TypeNode ty, flattened_type(variant));
        pieces.push_back(generate(variant.ident, ty));
    }
    return pieces;
}

Result<TypeNode> named_tuple_type(const VariantDefinition& variant) {
    if (const TypeNode* ty = variant.fields.sole_tuple_type())
        return *ty;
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
