#include "derives/args/extraction.h"

#include "derives/locals.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::args {
namespace {

/// Writes the expressions that read the argument `id`, whose values have the type `inner`.
struct ValueReader {
    const Name& id;
    TypeNode inner;
    Span span;

    TokenStream one() const { return fill("#matches.remove_one::<#inner>(#id)"); }

    TokenStream many() const {
        return fill(R"rs(
            #matches.remove_many::<#inner>(#id)
                .map(|v| v.collect::<Vec<_>>())
                .unwrap_or_else(Vec::new)
        )rs");
    }

    TokenStream if_present(const TokenStream& value) const {
        return quote(span, "if #matches.contains_id(#id) { Some(#value) } else { None }",
                     {{"matches", locals::arg_matches()}, {"id", id}, {"value", value}});
    }

    TokenStream required() const {
        const char* source = R"rs(
            #value.ok_or_else(|| zilt::Error::raw(
                zilt::error::ErrorKind::MissingRequiredArgument,
                #message
            ))?
        )rs";
        return quote(span, source, {{"value", one()}, {"message", missing_message()}});
    }

    /// An assigned id may be any expression, which `concat!` would not take.
    TokenStream missing_message() const {
        if (id.is_derived())
            return fill(R"(concat!("the following required argument was not provided: ", #id))");
        return fill(R"(format!("the following required argument was not provided: {}", #id))");
    }

    TokenStream fill(const char* source) const {
        return quote(span, source,
                     {{"matches", locals::arg_matches()}, {"inner", inner}, {"id", id}});
    }
};

TokenStream field_value(const Name& id, const Sp<Ty>& ty, const TypeNode& inner) {
    const ValueReader read{id, inner, ty.span()};
    switch (ty.get()) {
    case Ty::Unit:
        return quote(ty.span(), "()");
    case Ty::Option:
        return read.one();
    case Ty::OptionOption:
        return read.if_present(read.one());
    case Ty::Vec:
        return read.many();
    case Ty::OptionVec:
        return read.if_present(read.many());
    case Ty::Other:
        break;
    }
    return read.required();
}

} // namespace

TokenStream gen_parsers(const Item& item, const Sp<Ty>& ty, const Ident& field_name,
                        const FieldDefinition& field, const TokenStream* update) {
    const TokenStream value = field_value(item.id(), ty, utils::ty::inner_type(field.type));
    if (update == nullptr)
        return quote(field.span(), "#name: #value", {{"name", field_name}, {"value", value}});
    const char* source = R"rs(
        if #matches.contains_id(#id) {
            #access
            *#name = #value
        }
    )rs";
    return quote(field.span(), source,
                 {{"matches", locals::arg_matches()},
                  {"id", item.id()},
                  {"access", *update},
                  {"name", field_name},
                  {"value", value}});
}

} // namespace zilt_derive::derives::args
