/*
 * Classifies a field's type by its spelling alone and peels off the layers that the classification
 * names. Apart from the unit check, the queries rest on `only_last_segment`, which accepts just a
 * plain path of one segment; `subty_if` then tests that segment and takes its single argument.
 * `inner_type` trusts `shape_of` to have found those arguments, so the two must agree on which
 * shapes have layers.
 */
#include "utils/ty.h"

#include "syntax/paths.h"

#include <array>

namespace zilt_derive::utils::ty {
namespace {

template <class T>
const T* only_one(const std::vector<T>& sequence) {
    return sequence.size() == 1 ? &sequence.front() : nullptr;
}

std::optional<PathSegment> only_last_segment(const TypeNode& ty) {
    const std::optional<Path> path = Path::of(ty);
    if (!path || path->is_qualified || path->has_leading_colon)
        return std::nullopt;
    const PathSegment* segment = only_one(path->segments);
    return segment != nullptr ? std::optional(*segment) : std::nullopt;
}

template <class Predicate>
std::optional<TypeNode> subty_if(const TypeNode& ty, Predicate accepts) {
    const std::optional<PathSegment> segment = only_last_segment(ty);
    if (!segment || !accepts(*segment))
        return std::nullopt;
    // No argument gives no result, and neither do two, as in `Vec<A, B>`.
    const GenericArgument* argument = only_one(segment->angle_bracketed);
    return argument != nullptr ? argument->type : std::nullopt;
}

bool is_generic_ty(const TypeNode& ty, std::string_view name) {
    return subty_if_name(ty, name).has_value();
}

bool is_unit_ty(const TypeNode& ty) {
    return ty.is_empty_tuple();
}

std::optional<Ty> get_vec_ty(const TypeNode& ty, Ty vec_ty) {
    return is_generic_ty(ty, "Vec") ? std::optional(vec_ty) : std::nullopt;
}

Ty shape_of(const TypeNode& ty) {
    if (is_unit_ty(ty))
        return Ty::Unit;
    if (const std::optional<Ty> vec = get_vec_ty(ty, Ty::Vec))
        return *vec;
    const std::optional<TypeNode> optional = subty_if_name(ty, "Option");
    if (!optional)
        return Ty::Other;
    // No deeper layer is looked at: `Option<Option<Vec<T>>>` ends here, and its inner type is
    // `Vec<T>`.
    if (is_generic_ty(*optional, "Option"))
        return Ty::OptionOption;
    return get_vec_ty(*optional, Ty::OptionVec).value_or(Ty::Option);
}

} // namespace

spanned::Sp<Ty> Ty::from_type(const TypeNode& ty) {
    return {shape_of(ty), ty.span()};
}

std::string_view Ty::as_str() const {
    static constexpr std::array<std::string_view, 6> texts = {
        "()", "Vec<T>", "Option<T>", "Option<Option<T>>", "Option<Vec<T>>", "...other...",
    };
    // The enumerator is the index, so the texts must keep the order of `Shape`.
    return texts[shape_];
}

TypeNode inner_type(const TypeNode& ty) {
    switch (shape_of(ty)) {
    case Ty::Vec:
    case Ty::Option:
        return sub_type(ty).value();
    case Ty::OptionOption:
    case Ty::OptionVec:
        // For `Option<Vec<u8>>` the inner call gives `Vec<u8>` and the outer one `u8`. Neither is
        // empty, because `shape_of` found one argument in each layer.
        return sub_type(sub_type(ty).value()).value();
    case Ty::Unit:
    case Ty::Other:
        break;
    }
    return ty;
}

std::optional<TypeNode> sub_type(const TypeNode& ty) {
    return subty_if(ty, [](const PathSegment&) { return true; });
}

std::optional<TypeNode> subty_if_name(const TypeNode& ty, std::string_view name) {
    return subty_if(ty, [name](const PathSegment& segment) { return segment.ident == name; });
}

bool is_simple_ty(const TypeNode& ty, std::string_view name) {
    const std::optional<PathSegment> segment = only_last_segment(ty);
    return segment && segment->arguments == PathSegment::Arguments::None && segment->ident == name;
}

} // namespace zilt_derive::utils::ty
