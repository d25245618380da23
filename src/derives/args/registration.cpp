// The builder code that describes named fields to the runtime.
#include "derives/args/args.h"

#include "derives/args/field_type.h"
#include "derives/impls.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::args {
namespace {

const char* implicit_methods_source(const Item& item) {
    switch (shape_of(item).get()) {
    case Ty::Unit:
        return ".value_name(#value_name) #action";
    case Ty::OptionOption:
        return ".value_name(#value_name) .num_args(0..=1) #value_parser #action";
    case Ty::Other:
        return R"rs(
            .value_name(#value_name)
            .required(#required && #action_args.takes_values())
            #value_parser
            #action
        )rs";
    case Ty::Vec:
    case Ty::OptionVec:
        if (item.is_positional())
            return ".value_name(#value_name) .num_args(1..) #value_parser #action";
        break;
    case Ty::Option:
        break;
    }
    return ".value_name(#value_name) #value_parser #action";
}

/// The methods that follow from the field's type. They come first, so that entries override them.
TokenStream implicit_methods(const FieldDefinition& field, const Item& item) {
    const item::Method action = item.action(field.type);
    return quote(shape_of(item).span(), implicit_methods_source(item),
                 {{"value_name", item.value_name()},
                  {"required", Ident(item.find_default_method() == nullptr ? "true" : "false")},
                  {"action_args", action.args()},
                  {"value_parser", item.value_parser(field.type)},
                  {"action", action}});
}

TokenStream register_argument(const FieldDefinition& field, const Item& item, const Ident& app,
                              bool for_update) {
    const TokenStream not_required =
        for_update ? quote(item.kind().span(), ".required(false)") : TokenStream();
    const char* source = R"rs(
        let #app = #app.arg({
            #[allow(deprecated)]
            let arg = zilt::Arg::new(#id) #implicit;
            let arg = arg #explicit;
            let arg = arg #not_required;
            arg
        });
    )rs";
    return quote(field.span(), source,
                 {{"app", app},
                  {"id", item.id()},
                  {"implicit", implicit_methods(field, item)},
                  {"explicit", item.field_methods()},
                  {"not_required", not_required}});
}

TokenStream register_subcommand(const FieldDefinition& field, const Item& item, const Ident& app,
                                bool for_update) {
    const Span span = item.kind().span();
    const char* source = R"rs(
        let #app = <#ty as zilt::Subcommand>::augment_subcommands(#app);
        let #app = #app #required #not_required;
    )rs";
    return quote(source, {{"app", app},
                          {"ty", delegate_type(field, item)},
                          {"required",
                           shape_of(item) == Ty::Option ? TokenStream() : require_subcommand(span)},
                          {"not_required", for_update ? waive_subcommand(span) : TokenStream()}});
}

/// Only its group can tell whether an optional struct was given.
TokenStream check_for_group(const TypeNode& ty, Span span) {
    const char* source = R"rs(
        <#ty as zilt::Args>::group_id()
            .expect("cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`");
    )rs";
    return quote(span, source, {{"ty", ty}});
}

TokenStream register_flattened(const FieldDefinition& field, const Item& item, const Ident& app,
                               bool for_update) {
    const Span span = item.kind().span();
    const TypeNode ty = delegate_type(field, item);
    const bool is_optional = shape_of(item) == Ty::Option;
    const char* source = R"rs(
        #group_check
        let #app = #app #heading #order;
        let #app = <#ty as zilt::Args>::#augment(#app);
    )rs";
    return quote(span, source,
                 {{"group_check", is_optional ? check_for_group(ty, span) : TokenStream()},
                  {"app", app},
                  {"heading", item.next_help_heading()},
                  {"order", item.next_display_order()},
                  {"ty", ty},
                  {"augment", augment_args_method(for_update, span)}});
}

Result<std::vector<TokenStream>> register_fields(const FieldList& fields, const Ident& app,
                                                 bool for_update) {
    std::vector<TokenStream> statements;
    bool has_subcommand = false;
    for (const auto& [field, item] : fields) {
        if (item.kind() == Kind::Arg) {
            statements.push_back(register_argument(field, item, app, for_update));
        } else if (item.kind() == Kind::Flatten) {
            statements.push_back(register_flattened(field, item, app, for_update));
        } else if (item.kind() == Kind::Subcommand) {
            if (std::exchange(has_subcommand, true))
                return format_error(field.span(),
                                    "`#[command(subcommand)]` can only be used once per container");
            statements.push_back(register_subcommand(field, item, app, for_update));
        }
    }
    return statements;
}

/// The arguments of a flattened type are unknown here, and a group of only some would mislead.
TokenStream group_members(const FieldList& fields) {
    std::vector<TokenStream> ids;
    for (const auto& [field, item] : fields) {
        if (item.kind() == Kind::Flatten)
            return quote("{ let members: [zilt::Id; 0] = []; members }");
        if (item.kind() == Kind::Arg)
            ids.push_back(TokenStream::of(item.id()));
    }
    const char* source = R"rs({
        let members: [zilt::Id; #count] = [#(zilt::Id::from(#ids)),*];
        members
    })rs";
    return quote(source, {{"count", Literal::usize_suffixed(ids.size())}, {"ids", ids}});
}

TokenStream register_group(const FieldList& fields, const Item& parent) {
    if (parent.skip_group())
        return {};
    return quote(".group(zilt::ArgGroup::new(#id).multiple(true) #methods .args(#members))",
                 {{"id", parent.group_id()},
                  {"methods", parent.group_methods()},
                  {"members", group_members(fields)}});
}

} // namespace

Result<TokenStream> gen_augment(const FieldList& fields, const Ident& app_var, const Item& parent,
                                bool for_update) {
    ZILT_TRY_ASSIGN(const auto& statements, register_fields(fields, app_var, for_update));
    const char* source = R"rs({
        let #app = #app #initial #group;
        #(#statements)*
        #app #final
    })rs";
    return quote(source, {{"app", app_var},
                          {"initial", parent.initial_top_level_methods()},
                          {"group", register_group(fields, parent)},
                          {"statements", statements},
                          {"final", parent.final_top_level_methods()}});
}

} // namespace zilt_derive::derives::args
