/*
 * Maps the name of a casing style to the style, and a style to the function that converts text.
 * One table serves both directions: `from_lit` searches it by spelling and turns the index into a
 * style, and `apply` uses the style as the index.
 */
#include "item/casing.h"

#include "text/case.h"
#include "text/unicode.h"
#include "utils/error.h"

#include <array>

namespace zilt_derive::item {
namespace {

// Joins the words that snake casing has separated: `fooBar` becomes `foo_bar`, then `foobar`.
std::string without_underscores(std::string text) {
    std::erase(text, '_');
    return text;
}

struct Casing {
    /// Normalised, and without the optional "case" at its end.
    std::string_view spelling;
    std::string (*convert)(std::string_view);
};

/// In the order of `CasingStyle::Style`.
constexpr std::array<Casing, 8> casings = {{
    {"camel", text::to_lower_camel_case},
    {"kebab", text::to_kebab_case},
    {"pascal", text::to_upper_camel_case},
    {"screamingsnake", text::to_screaming_snake_case},
    {"snake", text::to_snake_case},
    {"lower", [](std::string_view s) { return without_underscores(text::to_snake_case(s)); }},
    {"upper",
     [](std::string_view s) { return without_underscores(text::to_screaming_snake_case(s)); }},
    {"verbatim", [](std::string_view s) { return std::string(s); }},
}};

} // namespace

Result<utils::spanned::Sp<CasingStyle>> CasingStyle::from_lit(const StringLiteral& name) {
    constexpr std::string_view optional_suffix = "case";
    // Removes separators and case, so `kebab-case` and `KebabCase` both become `kebabcase`, and
    // then `kebab` once the suffix is gone.
    const std::string normalized = text::to_lowercase(text::to_upper_camel_case(name.value()));
    std::string_view spelling = normalized;
    if (spelling.ends_with(optional_suffix))
        spelling.remove_suffix(optional_suffix.size());
    for (std::size_t index = 0; index < casings.size(); ++index) {
        // The cast is valid only while the table and the enum share their order: `kebab` is at
        // index 1, as is `Kebab`.
        if (casings[index].spelling == spelling)
            return utils::spanned::Sp<CasingStyle>(static_cast<Style>(index), name.span());
    }
    return utils::error::format_error(name, "unsupported casing: `{}`", normalized);
}

std::string CasingStyle::apply(std::string_view text) const {
    return casings[style_].convert(text);
}

} // namespace zilt_derive::item
