// The builder code that describes the variants of an enum to the runtime.
#include "derives/subcommand/subcommand.h"

#include "derives/args/args.h"
#include "derives/impls.h"
#include "derives/locals.h"
#include "derives/subcommand/variants.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::subcommand {
namespace {

/// The subcommand being built, after the type in the variant, if any, has added its interface
/// through `trait`.
Result<TokenStream> augmented_by_payload(const VariantDefinition& variant, std::string_view trait,
                                         Ident (&method)(bool, Span), bool for_update) {
    // A unit variant has no type that could add anything, so the augmented command is the bare
    // variable itself.
    if (variant.fields.style == FieldSet::Style::Unit)
        return TokenStream::of(locals::subcommand());
    // Null for named fields and for tuples of any length but one. `command_body` deals with named
    // fields before it calls this, but `register_nested` does not, so a nested subcommand with
    // named fields ends in this error.
    const TypeNode* ty = variant.fields.sole_tuple_type();
    if (ty == nullptr)
        return format_error(variant, "non single-typed tuple enums are not supported");
    // The trait and the method carry the span of the payload type, so that a type lacking the
    // trait is reported where the user wrote it.
    return quote(ty->span(), "{ <#ty as zilt::#trait>::#augment(#subcommand) }",
                 {{"ty", *ty},
                  {"trait", Ident(trait, ty->span())},
                  {"augment", method(for_update, ty->span())},
                  {"subcommand", locals::subcommand()}});
}

Result<TokenStream> command_body(const VariantDefinition& variant, const Item& item,
                                 bool for_update) {
    // Named fields have no type that could implement `Args`, so the variant is treated like an
    // argument struct: its fields are collected, and `args::gen_augment` writes the whole body.
    if (variant.fields.style == FieldSet::Style::Named) {
        ZILT_TRY_ASSIGN(const auto& fields, args::collect_args_fields(item, variant.fields.list));
        return args::gen_augment(fields, locals::subcommand(), item, for_update);
    }
    ZILT_TRY_ASSIGN(const TokenStream& augmented,
                    augmented_by_payload(variant, "Args", augment_args_method, for_update));
    // Each `let` shadows the one before, which fixes the order of the builder calls: the variant's
    // initial methods, then the payload's arguments, then the final methods. The last line has no
    // semicolon because `register_command` puts this body at the end of a block, whose value is
    // the finished command.
    const char* source = R"rs(
        let __zilt_subcommand = __zilt_subcommand #initial;
        let __zilt_subcommand = #augmented;
        __zilt_subcommand #final
    )rs";
    return quote(source, {{"initial", item.initial_top_level_methods()},
                          {"augmented", augmented},
                          {"final", item.final_top_level_methods()}});
}

Result<TokenStream> register_command(const VariantDefinition& variant, const Item& item,
                                     bool for_update) {
    ZILT_TRY_ASSIGN(const TokenStream& body, command_body(variant, item, for_update));
    const char* source = R"rs(
        let __zilt_app = __zilt_app.subcommand({
            let __zilt_subcommand = zilt::Command::new(#name);
            #body
        });
    )rs";
    return quote(source, {{"name", item.cased_name()}, {"body", body}});
}

Result<TokenStream> register_nested(const VariantDefinition& variant, const Item& item,
                                    bool for_update) {
    ZILT_TRY_ASSIGN(
        const TokenStream& augmented,
        augmented_by_payload(variant, "Subcommand", augment_subcommands_method, for_update));
    // `#required` comes before the variant's own methods and `#not_required` ends the chain, so
    // that in an update the waiver follows whatever asked for a subcommand. Outside an update it
    // is an empty stream.
    const char* source = R"rs(
        let __zilt_app = __zilt_app.subcommand({
            ;
            let __zilt_subcommand = zilt::Command::new(#name);
            let __zilt_subcommand = __zilt_subcommand #required;
            let __zilt_subcommand = __zilt_subcommand #initial;
            let __zilt_subcommand = #augmented;
            __zilt_subcommand #final #not_required
        });
    )rs";
    return quote(source, {{"name", item.cased_name()},
                          {"required", require_subcommand()},
                          {"initial", item.initial_top_level_methods()},
                          {"augmented", augmented},
                          {"final", item.final_top_level_methods()},
                          {"not_required",
                           for_update ? waive_subcommand(item.kind().span()) : TokenStream()}});
}

// Creates no command: the enum's own `__zilt_app` is handed through the payload type, which puts
// its subcommands beside those of the enum. The heading and the display order are set first
// because they apply to what is added next.
Result<TokenStream> register_flattened(const VariantDefinition& variant, const Item& item,
                                       bool for_update) {
    ZILT_TRY_ASSIGN(const TypeNode ty, flattened_type(variant));
    const char* source = R"rs(
        let __zilt_app = __zilt_app #heading #order;
        let __zilt_app = <#ty as zilt::Subcommand>::#augment(__zilt_app);
    )rs";
    return quote(source, {{"heading", item.next_help_heading()},
                          {"order", item.next_display_order()},
                          {"ty", ty},
                          {"augment", augment_subcommands_method(for_update, Span::call_site())}});
}

Result<TokenStream> register_external(const VariantDefinition& variant, const Item& item) {
    ZILT_TRY_ASSIGN(const TypeNode ty, external_type(variant));
    // The parser works on single values, so it needs the element type: `Vec<OsString>` yields
    // `OsString`. A type that is not a `Vec` yields nothing and is refused at its own span.
    const std::optional<TypeNode> element = utils::ty::subty_if_name(ty, "Vec");
    if (!element)
        return format_error(ty.span(),
                            "The type must be `Vec<_>` to be used with `external_subcommand`.");
    const char* source = R"rs(
        let #app = #app.external_subcommand_value_parser(zilt::value_parser!(#element));
    )rs";
    return quote(item.kind().span(), source, {{"app", locals::app()}, {"element", *element}});
}

Result<TokenStream> register_variant(const VariantDefinition& variant, const Item& item,
                                     bool for_update) {
    switch (item.kind().get()) {
    case Kind::Command:
        return register_command(variant, item, for_update);
    case Kind::Subcommand:
        return register_nested(variant, item, for_update);
    case Kind::Flatten:
        return register_flattened(variant, item, for_update);
    case Kind::ExternalSubcommand:
        return register_external(variant, item);
    // Any other kind registers nothing. The empty stream spares `gen_augment` a special case.
    default:
        return TokenStream();
    }
}

} // namespace

Result<TokenStream> gen_augment(const VariantList& variants, const Item& parent, bool for_update) {
    std::vector<TokenStream> statements;
    for (const auto& [variant, item] : variants) {
        // Bound as `auto&&`, not as a const reference, so that the statement can be moved into the
        // vector.
        ZILT_TRY_ASSIGN(auto&& statement, register_variant(variant, item, for_update));
        statements.push_back(std::move(statement));
    }
    // A variant's statement rebinds `__zilt_app`, so the statements chain in declaration order
    // between the enum's initial and final methods. The closing expression is what the generated
    // method returns.
    const char* source = R"rs(
        ;
        let __zilt_app = __zilt_app #initial;
        #(#statements)*
        ;
        __zilt_app #final
    )rs";
    return quote(source, {{"initial", parent.initial_top_level_methods()},
                          {"statements", statements},
                          {"final", parent.final_top_level_methods()}});
}

} // namespace zilt_derive::derives::subcommand
