// The rules by which identifiers become the names that users type.
#pragma once

#include "syntax/string_literal.h"
#include "utils/spanned.h"

#include <string>
#include <string_view>

namespace zilt_derive::item {

class CasingStyle {
public:
    enum Style { Camel, Kebab, Pascal, ScreamingSnake, Snake, Lower, Upper, Verbatim };

    constexpr CasingStyle(Style style) : style_(style) {}
    constexpr operator Style() const { return style_; }

    /// The style that the literal of a `rename_all` entry names, however that is itself cased.
    static Result<utils::spanned::Sp<CasingStyle>> from_lit(const StringLiteral& name);

    std::string apply(std::string_view text) const;

private:
    Style style_;
};

} // namespace zilt_derive::item
