// The value parser and the action of an argument, which follow from the field's type unless an
// entry spells them out.
#pragma once

#include "item/method.h"
#include "syntax/types.h"

#include <optional>

namespace zilt_derive::item {

Method default_value_parser(const TypeNode& inner_type, Span span);
Method default_action(const TypeNode& field_type, Span span);

/// What an entry says of such a method: the whole call, or just that `infer` should supply it.
template <Method (&infer)(const TypeNode&, Span)>
class InferredMethod {
public:
    /// From an entry with a value.
    static InferredMethod explicit_(const Method& method) { return {method.name(), method}; }

    /// From a bare entry.
    static InferredMethod implicit(const Ident& entry) { return {entry, std::nullopt}; }

    Span span() const { return entry_.span(); }
    Method resolve(const TypeNode& type) const { return method_ ? *method_ : infer(type, span()); }

private:
    InferredMethod(const Ident& entry, std::optional<Method> method)
        : entry_(entry), method_(std::move(method)) {}

    Ident entry_;
    std::optional<Method> method_;
};

using ValueParser = InferredMethod<default_value_parser>;
using Action = InferredMethod<default_action>;

} // namespace zilt_derive::item
