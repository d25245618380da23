// The statements that change the fields of an existing value.
#include "derives/args/args.h"

#include "derives/args/extraction.h"
#include "derives/args/field_type.h"
#include "derives/impls.h"
#include "derives/locals.h"
#include "tokens/quote.h"

namespace zilt_derive::derives::args {
namespace {

TokenStream bind_through_self(const Ident& name) {
    return quote("#[allow(non_snake_case)] let #name = &mut self.#name;", {{"name", name}});
}

TokenStream update_delegated(const FieldDefinition& field, const Item& item,
                             const TokenStream& access) {
    const Span span = item.kind().span();
    const TypeNode ty = delegate_type(field, item);
    const char* update_source = R"rs(
        <#ty as zilt::FromArgMatches>::update_from_arg_matches_mut(#name, #matches)?;
    )rs";
    const TokenStream update =
        quote(shape_of(item).span(), update_source,
              {{"ty", ty}, {"name", field.ident()}, {"matches", locals::arg_matches()}});
    if (shape_of(item) != Ty::Option)
        return quote(span, "{ #access #update }", {{"access", access}, {"update", update}});
    const char* source = R"rs({
        #access
        if let Some(#name) = #name.as_mut() {
            #update
        } else {
            *#name = Some(#build);
        }
    })rs";
    return quote(span, source,
                 {{"access", access},
                  {"name", field.ident()},
                  {"update", update},
                  {"build", build_from_matches(ty, span)}});
}

} // namespace

TokenStream gen_updater(const FieldList& fields, bool use_self) {
    std::vector<TokenStream> statements;
    for (const auto& [field, item] : fields) {
        if (item.kind() == Kind::Skip)
            continue;
        const TokenStream access = use_self ? bind_through_self(field.ident()) : TokenStream();
        if (item.kind() == Kind::Subcommand || item.kind() == Kind::Flatten)
            statements.push_back(update_delegated(field, item, access));
        else
            statements.push_back(gen_parsers(item, shape_of(item), field.ident(), field, &access));
    }
    return quote("#(#statements)*", {{"statements", statements}});
}

} // namespace zilt_derive::derives::args
