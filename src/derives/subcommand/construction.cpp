// The method that builds the variant which the matches name.
#include "derives/subcommand/subcommand.h"

#include "derives/args/args.h"
#include "derives/impls.h"
#include "derives/locals.h"
#include "derives/subcommand/variants.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::subcommand {
namespace {

/// The full path of an element type that an external subcommand's arguments can have, or null.
const char* external_element_path(const TypeNode& element) {
    if (utils::ty::is_simple_ty(element, "String"))
        return "::std::string::String";
    if (utils::ty::is_simple_ty(element, "OsString"))
        return "::std::ffi::OsString";
    return nullptr;
}

/// The runtime keeps the arguments of an external subcommand under the empty id.
Result<TokenStream> construct_external(const VariantDefinition& variant) {
    ZILT_TRY_ASSIGN(const TypeNode ty, external_type(variant));
    const std::optional<TypeNode> element = utils::ty::subty_if_name(ty, "Vec");
    const char* path = element ? external_element_path(*element) : nullptr;
    if (path == nullptr)
        return format_error(ty.span(), "The type must be either `Vec<String>` or `Vec<OsString>` "
                                       "to be used with `external_subcommand`.");
    const char* source = R"rs(
        ::std::result::Result::Ok(Self::#variant(
            ::std::iter::once(#element::from(#name))
                .chain(#matches.remove_many::<#element>("").unwrap().map(#element::from))
                .collect::<::std::vec::Vec<_>>()
        ))
    )rs";
    return quote(element->span(), source,
                 {{"variant", variant.ident},
                  {"element", quote(path)},
                  {"name", locals::name()},
                  {"matches", locals::arg_matches()}});
}

/// What becomes of a subcommand that no variant claims.
Result<TokenStream> construct_unclaimed(const VariantList& variants) {
    std::optional<TokenStream> external;
    for (const auto& [variant, item] : variants) {
        if (item.kind() != Kind::ExternalSubcommand)
            continue;
        if (external)
            return format_error(
                item.kind().span(),
                "Only one variant can be marked with `external_subcommand`, this is the second");
        ZILT_TRY_ASSIGN(external, construct_external(variant));
    }
    const char* source = R"rs(
        ::std::result::Result::Err(zilt::Error::raw(
            zilt::error::ErrorKind::InvalidSubcommand,
            format!("the subcommand '{}' wasn't recognized", __zilt_name)
        ))
    )rs";
    TokenStream refusal = quote(source);
    if (!external)
        return refusal;
    // An enum that flattens this one may hand it a subcommand that is not external.
    return quote(R"(if __zilt_arg_matches.contains_id("") { #external } else { #refusal })",
                 {{"external", *external}, {"refusal", refusal}});
}

/// What follows the variant's path in the expression that builds it.
Result<TokenStream> construct_payload(const VariantDefinition& variant, const Item& item) {
    if (variant.fields.style == FieldSet::Style::Unit)
        return TokenStream();
    if (variant.fields.style == FieldSet::Style::Named) {
        ZILT_TRY_ASSIGN(const auto& fields, args::collect_args_fields(item, variant.fields.list));
        return args::gen_constructor(fields);
    }
    ZILT_TRY_ASSIGN(const TypeNode ty, named_tuple_type(variant));
    return quote("(#build)", {{"build", build_from_matches(ty)}});
}

Result<TokenStream> construct_named(const VariantDefinition& variant, const Item& item) {
    ZILT_TRY_ASSIGN(const TokenStream& payload, construct_payload(variant, item));
    const char* source = R"rs(
        if __zilt_name == #name && !__zilt_arg_matches.contains_id("") {
            return ::std::result::Result::Ok(Self::#variant #payload)
        }
    )rs";
    return quote(source,
                 {{"name", item.cased_name()}, {"variant", variant.ident}, {"payload", payload}});
}

TokenStream construct_flattened(const Ident& variant, const TypeNode& ty) {
    const char* source = R"rs(
        if __zilt_arg_matches.subcommand_name()
            .map(|__zilt_name| <#ty as zilt::Subcommand>::has_subcommand(__zilt_name))
            .unwrap_or_default()
        {
            let __zilt_res = #build;
            return ::std::result::Result::Ok(Self::#variant(__zilt_res));
        }
    )rs";
    return quote(source, {{"ty", ty}, {"build", build_from_matches(ty)}, {"variant", variant}});
}

} // namespace

Result<TokenStream> gen_from_arg_matches(const VariantList& variants) {
    ZILT_TRY_ASSIGN(const TokenStream& unclaimed, construct_unclaimed(variants));
    ZILT_TRY_ASSIGN(const auto& named, map_named(variants, construct_named));
    ZILT_TRY_ASSIGN(const auto& flattened, offer_to_flattened(variants, construct_flattened));
    const char* source = R"rs(
        fn from_arg_matches_mut(__zilt_arg_matches: &mut zilt::ArgMatches)
            -> ::std::result::Result<Self, zilt::Error>
        {
            #raw_deprecated
            #flattened
            if let Some((__zilt_name, mut __zilt_arg_sub_matches)) =
                __zilt_arg_matches.remove_subcommand()
            {
                let __zilt_arg_matches = &mut __zilt_arg_sub_matches;
                #(#named)*
                #unclaimed
            } else {
                ::std::result::Result::Err(zilt::Error::raw(
                    zilt::error::ErrorKind::MissingSubcommand,
                    "a subcommand is required but one was not provided"
                ))
            }
        }
    )rs";
    return quote(source, {{"raw_deprecated", args::raw_deprecated()},
                          {"flattened", flattened},
                          {"named", named},
                          {"unclaimed", unclaimed}});
}

} // namespace zilt_derive::derives::subcommand
