// The field initialisers that build a new value from the matches.
#include "derives/args/args.h"

#include "derives/args/extraction.h"
#include "derives/args/field_type.h"
#include "derives/impls.h"
#include "derives/locals.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::args {
namespace {

/// The initialisers of a field that another type builds, for the two shapes that it may have, and
/// the message for the others.
struct DelegatedInit {
    const char* required;
    const char* optional;
    const char* unsupported_shape;
};

// Both templates name the field, as a Rust struct expression needs an initialiser for it in either
// shape. The optional one yields `Some` only if a subcommand was given and `#ty` knows it. With no
// subcommand, `unwrap_or(false)` leads to `None`.
constexpr DelegatedInit subcommand_init = {
    .required = "#name: { #build }",
    .optional = R"rs(
        #name: {
            if #matches.subcommand_name()
                .map(<#ty as zilt::Subcommand>::has_subcommand)
                .unwrap_or(false)
            {
                Some(#build)
            } else {
                None
            }
        }
    )rs",
    .unsupported_shape = "{} types are not supported for subcommand",
};

// Presence is judged by the group of the flattened type, not by its single arguments. The
// generated code panics if that type's `group_id()` is `None`, so an optional flattened field
// needs a type with a group.
constexpr DelegatedInit flatten_init = {
    .required = "#name: #build",
    .optional = R"rs(
        #name: {
            let group_id = <#ty as zilt::Args>::group_id().expect("asserted during `Arg` creation");
            if #matches.contains_id(group_id.as_str()) {
                Some(#build)
            } else {
                None
            }
        }
    )rs",
    .unsupported_shape = "{} types are not supported for flatten",
};

Result<TokenStream> init_delegated(const FieldDefinition& field, const Item& item,
                                   const DelegatedInit& init) {
    const Sp<Ty>& shape = shape_of(item);
    // `Other` is a plain type that must be built, and `Option` one that may be absent. A shape
    // such as a list has no template, and the error names it at the span of the type.
    if (shape != Ty::Other && shape != Ty::Option)
        return format_error(shape.span(), init.unsupported_shape, shape->as_str());
    // The generated code takes the span of the kind, so compiler errors in it, such as a missing
    // trait, point there.
    const Span span = item.kind().span();
    const TypeNode ty = delegate_type(field, item);
    return quote(span, shape == Ty::Option ? init.optional : init.required,
                 {{"name", field.ident()},
                  {"matches", locals::arg_matches()},
                  {"ty", ty},
                  {"build", build_from_matches(ty, span)}});
}

TokenStream init_skipped(const Ident& name, const Sp<Kind>& kind) {
    if (!kind->skip_value())
        return quote(kind.span(), "#name: Default::default()", {{"name", name}});
    // The parentheses keep a compound value whole: `a + b` becomes `(a + b).into()`, where `a +
    // b.into()` would convert `b` alone.
    return quote(kind.span(), "#name: (#value).into()",
                 {{"name", name}, {"value", *kind->skip_value()}});
}

Result<TokenStream> init_field(const FieldDefinition& field, const Item& item) {
    // Skipped fields must be dealt with here too, though they read nothing from the matches. Every
    // kind without a case of its own is parsed as an argument.
    switch (item.kind().get()) {
    case Kind::Subcommand:
        return init_delegated(field, item, subcommand_init);
    case Kind::Flatten:
        return init_delegated(field, item, flatten_init);
    case Kind::Skip:
        return init_skipped(field.ident(), item.kind());
    default:
        return gen_parsers(item, shape_of(item), field.ident(), field, nullptr);
    }
}

} // namespace

Result<TokenStream> gen_constructor(const FieldList& fields) {
    std::vector<TokenStream> inits;
    for (const auto& [field, item] : fields) {
        ZILT_TRY_ASSIGN(auto&& init, init_field(field, item));
        inits.push_back(std::move(init));
    }
    // The separator goes between the initialisers, so two fields give `{ a: ..., b: ... }` and an
    // empty list gives `{ }`, which still builds a struct without fields.
    return quote("{ #(#inits),* }", {{"inits", inits}});
}

} // namespace zilt_derive::derives::args
