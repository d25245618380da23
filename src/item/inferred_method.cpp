#include "item/inferred_method.h"

#include "tokens/quote.h"
#include "utils/ty.h"

namespace zilt_derive::item {
namespace {

const char* default_action_source(const TypeNode& field_type) {
    using utils::ty::Ty;
    const Ty shape = Ty::from_type(field_type).get();
    if (shape == Ty::Vec || shape == Ty::OptionVec)
        return "zilt::ArgAction::Append";
    if (utils::ty::is_simple_ty(field_type, "bool"))
        return "zilt::ArgAction::SetTrue";
    return "zilt::ArgAction::Set";
}

} // namespace

Method default_value_parser(const TypeNode& inner_type, Span span) {
    return {Ident("value_parser", span),
            quote(span, "zilt::value_parser!(#inner)", {{"inner", inner_type}})};
}

Method default_action(const TypeNode& field_type, Span span) {
    return {Ident("action", span), quote(span, default_action_source(field_type))};
}

} // namespace zilt_derive::item
