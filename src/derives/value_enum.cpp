/*
 * Generates the `ValueEnum` implementation that lists an enum's variants and maps each to the
 * value shown to users. `derive_value_enum` interprets the attributes of the enum and its
 * variants, and `gen_for_enum` checks the container's kind and collects the usable variants once,
 * through `lits`. Both generated methods are written from that one collection, so they agree on
 * which variants exist.
 */
#include "derives/value_enum.h"

#include "derives/impls.h"
#include "derives/members.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::value_enum {
namespace {

/// The variants that are not skipped and, at the same index, their possible values.
struct PossibleValues {
    // Must stay as long as `values`, because `gen_to_possible_value` walks the two in step.
    std::vector<Ident> variants;
    std::vector<TokenStream> values;
};

Result<PossibleValues> lits(const VariantList& variants) {
    PossibleValues possible;
    for (const auto& [variant, item] : variants) {
        // Has to come before the shape check: skipping is how an enum may keep a variant with
        // fields. From `A`, a skipped `B(u8)` and `C`, the result holds `A` and `C` only.
        if (item.kind() == Kind::Skip)
            continue;
        if (variant.fields.style != FieldSet::Style::Unit)
            return format_error(variant.span(), "`#[derive(ValueEnum)]` only supports unit "
                                                "variants. Non-unit variants must be skipped");
        possible.variants.push_back(variant.ident);
        // The braces make the builder chain a single expression, which fits after `Some(` in the
        // match arm.
        possible.values.push_back(
            quote(variant.span(), "{ zilt::builder::PossibleValue::new(#name) #methods }",
                  {{"name", item.cased_name()}, {"methods", item.field_methods()}}));
    }
    return possible;
}

// Lists the variants in declaration order, without the skipped ones. The borrowed array can
// outlive the call because unit variants are constants, which lets the compiler promote it to
// static storage.
TokenStream gen_value_variants(const PossibleValues& possible) {
    const char* source = R"rs(
        fn value_variants<'a>() -> &'a [Self] {
            &[#(Self::#variants),*]
        }
    )rs";
    return quote(source, {{"variants", possible.variants}});
}

// Skipped variants have no arm of their own and fall to `_`, which gives `None`. The wildcard also
// covers an enum with every variant skipped.
TokenStream gen_to_possible_value(const PossibleValues& possible) {
    const char* source = R"rs(
        fn to_possible_value<'a>(&self) -> ::std::option::Option<zilt::builder::PossibleValue> {
            match self {
                #(Self::#variants => Some(#values),)*
                _ => None
            }
        }
    )rs";
    return quote(source, {{"variants", possible.variants}, {"values", possible.values}});
}

Result<TokenStream> gen_for_enum(const Item& item, const Ident& name, const VariantList& variants) {
    ZILT_TRY(assert_container_kind(item, Kind::Value));
    ZILT_TRY_ASSIGN(const PossibleValues& possible, lits(variants));
    const char* source = R"rs(
        #lints
        impl zilt::ValueEnum for #name {
            #value_variants
            #to_possible_value
        }
    )rs";
    return quote(source, {{"lints", lint_allowances()},
                          {"name", name},
                          {"value_variants", gen_value_variants(possible)},
                          {"to_possible_value", gen_to_possible_value(possible)}});
}

} // namespace

Result<TokenStream> derive_value_enum(const TypeDefinition& input) {
    // Checked first, since what follows reads `input.variants`.
    if (!input.is_enum())
        return format_error(Span::call_site(), "`#[derive(ValueEnum)]` only supports enums");
    ZILT_TRY_ASSIGN(const Item& item, Item::from_value_enum(input, Name::derived(input.ident)));
    ZILT_TRY_ASSIGN(const VariantList& variants,
                    collect_members(item, input.variants, Item::from_value_enum_variant));
    return gen_for_enum(item, input.ident, variants);
}

} // namespace zilt_derive::derives::value_enum
