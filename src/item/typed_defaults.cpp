/*
 * Turns a default written as a typed expression into a builder call that passes text. The entry
 * function picks the text type and then one of two builders, for a single value or for several.
 * Both fill a Rust template by way of `quote`, taking the parts that depend on the text type from
 * a constant table. The generated block renders the value once into a static and borrows from it.
 */
#include "item/typed_defaults.h"

#include "tokens/quote.h"
#include "utils/error.h"
#include "utils/ty.h"

namespace zilt_derive::item {
namespace {

constexpr std::string_view documentation_note =
    "\n\n= note: see https://docs.rs/zilt/latest/zilt/_derive/index.html#arg-attributes\n\n";

/// The type that a default is rendered to, and how the templates get there.
struct TextType {
    const char* owned;
    const char* borrowed;
    // A function from a reference to `owned` to a reference to `borrowed`; the plural template
    // passes it to `map`.
    const char* as_borrowed;
    /// From a value `val`.
    const char* render_value;
    /// From something `val` that an element can be borrowed from.
    const char* render_element;
    // From an element that is a value enum: the name of its possible value, converted to `owned`.
    const char* render_value_enum_element;
};

// Rendering goes through `ToString`, so the type of the value must implement it.
constexpr TextType string_text = {
    .owned = "String",
    .borrowed = "str",
    .as_borrowed = "::std::string::String::as_str",
    .render_value = "::std::string::ToString::to_string(&val)",
    .render_element = "val.borrow().to_string()",
    .render_value_enum_element =
        "{ zilt::ValueEnum::to_possible_value(val.borrow()).unwrap().get_name().to_owned() }",
};

// Rendering is a conversion instead of formatting, so the value needs one into `OsString`; being
// printable is not enough.
constexpr TextType os_string_text = {
    .owned = "::std::ffi::OsString",
    .borrowed = "::std::ffi::OsStr",
    .as_borrowed = "::std::ffi::OsString::as_os_str",
    .render_value = "::std::ffi::OsString::from(val)",
    .render_element = "val.borrow().into()",
    .render_value_enum_element = "{ zilt::ValueEnum::to_possible_value(val.borrow()).unwrap()"
                                 ".get_name().to_owned().into() }",
};

// Yields a `String`, so it fits only a static of that type. `single_default` therefore switches to
// `string_text` whenever it uses this.
constexpr const char* render_value_enum =
    "zilt::ValueEnum::to_possible_value(&val).unwrap().get_name().to_owned()";

// For a `u8` field with `default_value_t = 3`, the generated block stores the string `3` in a
// `OnceLock<String>` and evaluates to a `&'static str` that points to it.
Method single_default(const attr::ZiltAttr& entry, const TypeNode& ty, const TextType& wanted,
                      bool is_value_enum) {
    const Span span = entry.name.span();
    // The name of a possible value is a string, whichever type the entry asks for.
    const TextType& text = is_value_enum ? string_text : wanted;
    // A bare `default_value_t` falls back to the default of the field's type, such as 0 for a
    // `u32`, so that type must then implement `Default`.
    const TokenStream value =
        entry.value ? TokenStream::of(*entry.value)
                    : quote("<#ty as ::std::default::Default>::default()", {{"ty", ty}});
    // The render fragments refer to `val` by name, and its declared type makes a literal such as
    // `3` take the type of the field. The text has to be in a static because a local string would
    // be dropped at the end of the block, while the borrow must last for `'static`.
    const char* source = R"rs({
        static DEFAULT_VALUE: ::std::sync::OnceLock<#owned> = ::std::sync::OnceLock::new();
        let s = DEFAULT_VALUE.get_or_init(|| {
            let val: #ty = #value;
            #render
        });
        let s: &'static #borrowed = &*s;
        s
    })rs";
    return {Ident("default_value", span),
            quote(span, source,
                  {{"owned", quote(span, text.owned)},
                   {"ty", ty},
                   {"value", value},
                   {"render", quote(span, is_value_enum ? render_value_enum : text.render_value)},
                   {"borrowed", quote(span, text.borrowed)}})};
}

Result<Method> plural_default(const attr::ZiltAttr& entry, const TypeNode& ty, const TextType& text,
                              bool is_value_enum) {
    // There is no fallback to `Default` here: an error from `value_or_abort` ends the method
    // before the type is looked at.
    ZILT_TRY_ASSIGN(const attr::AttrValue* value, entry.value_or_abort());
    if (utils::ty::Ty::from_type(ty) != utils::ty::Ty::Vec)
        return utils::error::format_error(entry.name, "#[arg({})] can be used only on Vec types{}",
                                          entry.name.text(), documentation_note);
    const Span span = entry.name.span();
    // Unlike in `single_default`, a value enum keeps the wanted text type, since each table has a
    // fragment that converts the name to it.
    const char* render = is_value_enum ? text.render_value_enum_element : text.render_element;
    // Two statics are needed: the first owns the rendered strings, and the second holds references
    // into them, which stay valid because the first is never dropped. The `Borrow` bound lets a
    // `Vec<u32>` field take an iterable of `u32` as well as one of `&u32`.
    const char* source = R"rs({{
        fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = #owned>
        where
            T: ::std::borrow::Borrow<#inner>
        {
            iterable.into_iter().map(|val| #render)
        }

        static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<#owned>> = ::std::sync::OnceLock::new();
        static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&#borrowed>> =
            ::std::sync::OnceLock::new();
        DEFAULT_VALUES.get_or_init(|| {
            DEFAULT_STRINGS.get_or_init(|| iter_to_vals(#value).collect())
                .iter().map(#as_borrowed).collect()
        }).iter().copied()
    }})rs";
    return Method(Ident("default_values", span),
                  quote(span, source,
                        {{"owned", quote(span, text.owned)},
                         {"inner", utils::ty::inner_type(ty)},
                         {"render", quote(span, render)},
                         {"borrowed", quote(span, text.borrowed)},
                         {"value", *value},
                         {"as_borrowed", quote(span, text.as_borrowed)}}));
}

} // namespace

Result<Method> typed_default_method(const attr::ZiltAttr& entry,
                                    const std::optional<TypeNode>& field_type, bool is_value_enum) {
    using enum attr::MagicAttrName;
    // Both builders need the type: one declares `val` with it, the other takes the element type
    // from it.
    if (!field_type)
        return utils::error::format_error(
            entry.name, "#[arg({})] (without an argument) can be used only on field level{}",
            entry.name.text(), documentation_note);
    // Text type and builder are chosen independently: `default_values_os_t` gets `os_string_text`
    // here and goes to `plural_default` below.
    const bool is_os = entry.magic == DefaultValueOsT || entry.magic == DefaultValuesOsT;
    const TextType& text = is_os ? os_string_text : string_text;
    if (entry.magic == DefaultValuesT || entry.magic == DefaultValuesOsT)
        return plural_default(entry, *field_type, text, is_value_enum);
    return single_default(entry, *field_type, text, is_value_enum);
}

} // namespace zilt_derive::item
