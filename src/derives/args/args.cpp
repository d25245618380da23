/*
 * Generates the two implementations that `#[derive(Args)]` stands for: one reads a value from the
 * matches, the other registers the arguments on a command. `derive_args` checks the shape of the
 * input, builds the item and its fields, and hands them to `gen_for_struct`, which needs no
 * `TypeDefinition` and so can be called for other sets of named fields. The per-field code comes
 * from `gen_constructor`, `gen_updater` and `gen_augment`, and is set into the method templates
 * here. An error from any step ends the derive without partial output.
 */
#include "derives/args/args.h"

#include "derives/impls.h"
#include "derives/locals.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::args {
namespace {

Result<TokenStream> gen_from_arg_matches_mut(const Ident& name, const FieldList& fields) {
    // The constructor brings its own braces, so `#name #constructor` becomes a struct expression
    // such as `S { a: ..., b: ... }`.
    ZILT_TRY_ASSIGN(const TokenStream& constructor, gen_constructor(fields));
    const char* source = R"rs(
        fn from_arg_matches_mut(__zilt_arg_matches: &mut zilt::ArgMatches)
            -> ::std::result::Result<Self, zilt::Error>
        {
            #raw_deprecated
            let v = #name #constructor;
            ::std::result::Result::Ok(v)
        }
    )rs";
    return quote(
        source,
        {{"raw_deprecated", raw_deprecated()}, {"name", name}, {"constructor", constructor}});
}

TokenStream gen_update_from_arg_matches_mut(const FieldList& fields) {
    // The method has `&mut self`, which is why the updater below is asked to reach the fields
    // through `self`. Unlike the constructor, the updater has no error to pass on.
    const char* source = R"rs(
        fn update_from_arg_matches_mut(&mut self, __zilt_arg_matches: &mut zilt::ArgMatches)
            -> ::std::result::Result<(), zilt::Error>
        {
            #raw_deprecated
            #updater
            ::std::result::Result::Ok(())
        }
    )rs";
    return quote(source,
                 {{"raw_deprecated", raw_deprecated()}, {"updater", gen_updater(fields, true)}});
}

Result<TokenStream> gen_reading_impl(const Ident& name, const GenericsNode& generics,
                                     const FieldList& fields) {
    ZILT_TRY_ASSIGN(const TokenStream& construct, gen_from_arg_matches_mut(name, fields));
    return gen_from_arg_matches_impl(name, generics, construct,
                                     gen_update_from_arg_matches_mut(fields));
}

// The result is the body of `group_id()`. `None` tells callers that the type has no group, which
// matters to an optional flattened field, as its initialiser looks the group up by this id.
TokenStream gen_group_id(const Item& item) {
    if (item.skip_group())
        return quote("None");
    return quote("Some(zilt::Id::from(#id))", {{"id", item.group_id()}});
}

Result<TokenStream> gen_args_impl(const Item& item, const Ident& name, const GenericsNode& generics,
                                  const FieldList& fields) {
    // The block is generated twice from the same fields, because an update must not demand
    // arguments that the existing value already supplies. The final flag is the only difference
    // between the calls.
    ZILT_TRY_ASSIGN(const TokenStream& augment, gen_augment(fields, locals::app(), item, false));
    ZILT_TRY_ASSIGN(const TokenStream& for_update, gen_augment(fields, locals::app(), item, true));
    // The parameter is written out as `__zilt_app` while the blocks name it through
    // `locals::app()`, so the two spellings must agree.
    const char* source = R"rs(
        #lints
        #header {
            fn group_id() -> Option<zilt::Id> {
                #group_id
            }
            fn augment_args<'b>(__zilt_app: zilt::Command) -> zilt::Command {
                #augment
            }
            fn augment_args_for_update<'b>(__zilt_app: zilt::Command) -> zilt::Command {
                #for_update
            }
        }
    )rs";
    return quote(source, {{"lints", lint_allowances()},
                          {"header", impl_header("Args", name, generics)},
                          {"group_id", gen_group_id(item)},
                          {"augment", augment},
                          {"for_update", for_update}});
}

} // namespace

Result<TokenStream> derive_args(const TypeDefinition& input) {
    // Checked first, since everything below works on named fields. The error concerns the derive
    // as a whole and is therefore placed at the call site.
    if (!input.is_non_tuple_struct())
        return format_error(Span::call_site(), "`#[derive(Args)]` only supports non-tuple structs");
    ZILT_TRY_ASSIGN(const Item& item, Item::from_args_struct(input, Name::derived(input.ident)));
    ZILT_TRY_ASSIGN(const FieldList& fields, collect_args_fields(item, input.fields.list));
    return gen_for_struct(item, input.ident, input.generics, fields);
}

Result<FieldList> collect_args_fields(const Item& item, const CommaList<FieldDefinition>& fields) {
    return collect_members(item, fields, Item::from_args_field);
}

Result<TokenStream> gen_for_struct(const Item& item, const Ident& name,
                                   const GenericsNode& generics, const FieldList& fields) {
    // An item whose attributes gave it another kind is refused before any code is generated for
    // it.
    ZILT_TRY(assert_container_kind(item, Kind::Command));
    ZILT_TRY_ASSIGN(const TokenStream& reading, gen_reading_impl(name, generics, fields));
    ZILT_TRY_ASSIGN(const TokenStream& registering, gen_args_impl(item, name, generics, fields));
    return quote("#reading #registering", {{"reading", reading}, {"registering", registering}});
}

TokenStream raw_deprecated() {
    // Rust accepts an inner attribute only at the start of a block, so the templates must put this
    // before their first statement.
    return quote("#![allow(deprecated)]");
}

} // namespace zilt_derive::derives::args
