// The record of an item and the queries that the generators put to it.
#include "item/item.h"

#include "tokens/quote.h"

namespace zilt_derive::item {
namespace {

TokenStream tokens_if_set(const std::optional<Method>& method) {
    return method ? TokenStream::of(*method) : TokenStream();
}

} // namespace

Item::Item(Name name, const Ident& ident, std::optional<TypeNode> ty, Sp<CasingStyle> casing,
           Sp<CasingStyle> env_casing, Sp<Kind> kind)
    : name_(std::move(name)), casing_(casing), env_casing_(env_casing), ty_(ty),
      group_id_(Name::derived(ident)), kind_(std::move(kind)) {}

Item::Item(Item&& other) noexcept = default;
Item::~Item() = default;

TokenStream Item::cased_name() const {
    return name_.translate(casing_.get());
}

TokenStream Item::value_name() const {
    return name_.translate(CasingStyle::ScreamingSnake);
}

Method Item::value_parser(const TypeNode& field_type) const {
    const TypeNode inner = utils::ty::inner_type(field_type);
    if (value_parser_)
        return value_parser_->resolve(inner);
    return default_value_parser(inner, action_ ? action_->span() : kind_.span());
}

Method Item::action(const TypeNode& field_type) const {
    if (action_)
        return action_->resolve(field_type);
    return default_action(field_type, value_parser_ ? value_parser_->span() : kind_.span());
}

const Method* Item::first_explicit_method() const {
    for (const Method& method : methods_) {
        if (method.name() != "help" && method.name() != "long_help")
            return &method;
    }
    return nullptr;
}

const Method* Item::find_default_method() const {
    for (const Method& method : methods_) {
        if (method.name() == "default_value" || method.name() == "default_value_os")
            return &method;
    }
    return nullptr;
}

TokenStream Item::field_methods() const {
    return quote("#(#doc_comment)* #(#methods)*",
                 {{"doc_comment", doc_comment_}, {"methods", methods_}});
}

TokenStream Item::initial_top_level_methods() const {
    return quote("#order #heading",
                 {{"order", next_display_order()}, {"heading", next_help_heading()}});
}

TokenStream Item::next_display_order() const {
    return tokens_if_set(next_display_order_);
}

TokenStream Item::next_help_heading() const {
    return tokens_if_set(next_help_heading_);
}

TokenStream Item::group_methods() const {
    return quote("#(#methods)*", {{"methods", group_methods_}});
}

} // namespace zilt_derive::item
