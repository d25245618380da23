// The method that updates an enum in place if the matches name its current variant, and replaces
// it otherwise.
#include "derives/subcommand/subcommand.h"

#include "derives/args/args.h"
#include "derives/subcommand/variants.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::subcommand {
namespace {

/// The pattern that binds the fields of a variant, and the code that updates them through it.
struct PayloadUpdate {
    // Follows `Self::Variant` in the match arm. Empty for a unit variant, which has nothing to
    // bind.
    TokenStream pattern;
    // Runs after `__zilt_arg_matches` has been rebound to the subcommand's own matches.
    TokenStream body;
};

Result<PayloadUpdate> update_named_fields(const VariantDefinition& variant, const Item& item) {
    ZILT_TRY_ASSIGN(const auto& fields, args::collect_args_fields(item, variant.fields.list));
    std::vector<Ident> names;
    // The pattern has no `..`, so it must list every field of the variant or the generated match
    // would not compile. As `self` is a `&mut Self`, the shorthand names bind as mutable
    // references, through which the updater writes.
    for (const FieldDefinition& field : variant.fields.list)
        names.push_back(field.ident());
    return PayloadUpdate{quote("{ #(#names,)* }", {{"names", names}}),
                         quote("{ #updater }", {{"updater", args::gen_updater(fields, false)}})};
}

Result<PayloadUpdate> update_payload(const VariantDefinition& variant, const Item& item) {
    // The empty body still matters: its arm matches when the current variant is named again, which
    // keeps the value from being rebuilt by the fallback arm.
    if (variant.fields.style == FieldSet::Style::Unit)
        return PayloadUpdate{{}, quote("{}")};
    if (variant.fields.style == FieldSet::Style::Named)
        return update_named_fields(variant, item);
    // Called only for its check: the type is not needed, since the compiler infers it from
    // `__zilt_arg`, but a tuple of any other length must fail here.
    ZILT_TRY(named_tuple_type(variant));
    return PayloadUpdate{
        quote("(ref mut __zilt_arg)"),
        quote(
            "zilt::FromArgMatches::update_from_arg_matches_mut(__zilt_arg, __zilt_arg_matches)?")};
}

Result<TokenStream> update_named(const VariantDefinition& variant, const Item& item) {
    ZILT_TRY_ASSIGN(const PayloadUpdate& payload, update_payload(variant, item));
    // The guard compares names because the variant alone does not say what the user typed. The
    // `unwrap` holds since the arm sits inside the `if let` on `subcommand_name()`. Shadowing
    // `__zilt_arg_matches` lets the body use the same name at either level.
    const char* source = R"rs(
        Self::#variant #pattern if #name == __zilt_name => {
            let (_, mut __zilt_arg_sub_matches) = __zilt_arg_matches.remove_subcommand().unwrap();
            let __zilt_arg_matches = &mut __zilt_arg_sub_matches;
            #body
        }
    )rs";
    return quote(source, {{"variant", variant.ident},
                          {"pattern", payload.pattern},
                          {"name", item.cased_name()},
                          {"body", payload.body}});
}

// Hands over the outer matches with the subcommand still inside, since the flattened type has to
// look up the name for itself. If that type claims the name but the enum currently holds another
// variant, the inner `if let` fails and control falls through to the replacement in
// `gen_update_from_arg_matches`.
TokenStream update_flattened(const Ident& variant, const TypeNode& ty) {
    const char* source = R"rs(
        if <#ty as zilt::Subcommand>::has_subcommand(__zilt_name) {
            if let Self::#variant(child) = s {
                <#ty as zilt::FromArgMatches>::update_from_arg_matches_mut(
                    child,
                    __zilt_arg_matches
                )?;
                return ::std::result::Result::Ok(());
            }
        }
    )rs";
    return quote(source, {{"ty", ty}, {"variant", variant}});
}

} // namespace

Result<TokenStream> gen_update_from_arg_matches(const VariantList& variants) {
    ZILT_TRY_ASSIGN(const auto& named, map_named(variants, update_named));
    ZILT_TRY_ASSIGN(const auto& flattened, offer_to_flattened(variants, update_flattened));
    // The named arms must precede `s`, which matches everything. With the value at `Add` and
    // matches for `rm`, the guard `"add" == "rm"` fails, `s` takes over, no flattened type claims
    // the name, and the whole value is rebuilt from the matches. Without a subcommand in the
    // matches the value stays as it is and the result is `Ok`.
    const char* source = R"rs(
        fn update_from_arg_matches_mut<'b>(
            &mut self,
            __zilt_arg_matches: &mut zilt::ArgMatches,
        ) -> ::std::result::Result<(), zilt::Error> {
            #raw_deprecated
            if let Some(__zilt_name) = __zilt_arg_matches.subcommand_name() {
                match self {
                    #(#named),*
                    s => {
                        #flattened
                        *s = <Self as zilt::FromArgMatches>::from_arg_matches_mut(
                            __zilt_arg_matches
                        )?;
                    }
                }
            }
            ::std::result::Result::Ok(())
        }
    )rs";
    return quote(
        source,
        {{"raw_deprecated", args::raw_deprecated()}, {"named", named}, {"flattened", flattened}});
}

} // namespace zilt_derive::derives::subcommand
