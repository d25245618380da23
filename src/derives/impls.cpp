#include "derives/impls.h"

#include "derives/locals.h"
#include "tokens/quote.h"

namespace zilt_derive::derives {

Status assert_container_kind(const Item& container, Kind::Role expected) {
    const Sp<Kind>& kind = container.kind();
    if (kind == expected)
        return {};
    return format_error(kind.span(), "`{}` cannot be used with `{}`", kind->name(),
                        Kind(expected).name());
}

TokenStream lint_allowances() {
    const char* source = R"rs(
        #[allow(
            dead_code,
            unreachable_code,
            unused_variables,
            unused_braces,
            unused_qualifications,
        )]
        #[allow(
            clippy::style,
            clippy::complexity,
            clippy::pedantic,
            clippy::restriction,
            clippy::perf,
            clippy::deprecated,
            clippy::nursery,
            clippy::cargo,
            clippy::suspicious_else_formatting,
            clippy::almost_swapped,
            clippy::redundant_locals,
        )]
        #[automatically_derived]
    )rs";
    return quote(source);
}

TokenStream impl_header(std::string_view trait, const Ident& name, const GenericsNode& generics) {
    const SplitGenerics split = generics.split_for_impl();
    return quote("impl #params zilt::#trait for #name #arguments #where_clause",
                 {{"params", split.impl_params},
                  {"trait", Ident(trait)},
                  {"name", name},
                  {"arguments", split.type_args},
                  {"where_clause", split.where_clause}});
}

TokenStream gen_from_arg_matches_impl(const Ident& name, const GenericsNode& generics,
                                      const TokenStream& from_arg_matches_mut,
                                      const TokenStream& update_from_arg_matches_mut) {
    const char* source = R"rs(
        #lints
        #header {
            fn from_arg_matches(__zilt_arg_matches: &zilt::ArgMatches)
                -> ::std::result::Result<Self, zilt::Error>
            {
                Self::from_arg_matches_mut(&mut __zilt_arg_matches.clone())
            }

            #from_arg_matches_mut

            fn update_from_arg_matches(&mut self, __zilt_arg_matches: &zilt::ArgMatches)
                -> ::std::result::Result<(), zilt::Error>
            {
                self.update_from_arg_matches_mut(&mut __zilt_arg_matches.clone())
            }

            #update_from_arg_matches_mut
        }
    )rs";
    return quote(source, {{"lints", lint_allowances()},
                          {"header", impl_header("FromArgMatches", name, generics)},
                          {"from_arg_matches_mut", from_arg_matches_mut},
                          {"update_from_arg_matches_mut", update_from_arg_matches_mut}});
}

TokenStream build_from_matches(const TypeNode& ty, Span span) {
    return quote(span, "<#ty as zilt::FromArgMatches>::from_arg_matches_mut(#matches)?",
                 {{"ty", ty}, {"matches", locals::arg_matches()}});
}

TokenStream require_subcommand(Span span) {
    return quote(span, ".subcommand_required(true).arg_required_else_help(true)");
}

TokenStream waive_subcommand(Span span) {
    return quote(span, ".subcommand_required(false).arg_required_else_help(false)");
}

Ident augment_args_method(bool for_update, Span span) {
    return Ident(for_update ? "augment_args_for_update" : "augment_args", span);
}

Ident augment_subcommands_method(bool for_update, Span span) {
    return Ident(for_update ? "augment_subcommands_for_update" : "augment_subcommands", span);
}

} // namespace zilt_derive::derives
