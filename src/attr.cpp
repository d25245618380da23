/*
 * Reads the entries of the helper attributes into a flat list, keeping source order and leaving
 * other attributes alone. `ZiltAttr::parse_all` picks the attributes by family, parses the comma
 * list inside each, and then stamps the family on its entries. An entry keeps its name, the magic
 * name if it has one, and an optional value in one of three forms. The remaining methods let later
 * code demand a value, a string literal or no value at all, with an error placed at the entry.
 */
#include "attr.h"

#include "tokens/quote.h"
#include "utils/error.h"

#include <array>

namespace zilt_derive::attr {
namespace {

using syntax::Cursor;
using utils::error::format_error;

/// In the order of `AttrKind::Family`.
constexpr std::array<std::string_view, 6> family_keywords = {
    "zilt", "moblix", "command", "group", "arg", "value",
};

struct Spelling {
    std::string_view text;
    MagicAttrName name;
};

// Names are compared whole, so the order of the rows does not matter. A name without a row is no
// error: its entry has an empty `magic`.
constexpr Spelling spellings[] = {
    {"short", MagicAttrName::Short},
    {"long", MagicAttrName::Long},
    {"value_parser", MagicAttrName::ValueParser},
    {"action", MagicAttrName::Action},
    {"env", MagicAttrName::Env},
    {"flatten", MagicAttrName::Flatten},
    {"value_enum", MagicAttrName::ValueEnum},
    {"from_global", MagicAttrName::FromGlobal},
    {"subcommand", MagicAttrName::Subcommand},
    {"verbatim_doc_comment", MagicAttrName::VerbatimDocComment},
    {"external_subcommand", MagicAttrName::ExternalSubcommand},
    {"about", MagicAttrName::About},
    {"long_about", MagicAttrName::LongAbout},
    {"long_help", MagicAttrName::LongHelp},
    {"author", MagicAttrName::Author},
    {"version", MagicAttrName::Version},
    {"rename_all_env", MagicAttrName::RenameAllEnv},
    {"rename_all", MagicAttrName::RenameAll},
    {"skip", MagicAttrName::Skip},
    {"default_value_t", MagicAttrName::DefaultValueT},
    {"default_values_t", MagicAttrName::DefaultValuesT},
    {"default_value_os_t", MagicAttrName::DefaultValueOsT},
    {"default_values_os_t", MagicAttrName::DefaultValuesOsT},
    {"next_display_order", MagicAttrName::NextDisplayOrder},
    {"next_help_heading", MagicAttrName::NextHelpHeading},
};

std::optional<AttrKind> family_of(const AttributeNode& attr) {
    for (std::size_t index = 0; index < family_keywords.size(); ++index) {
        // The position in `family_keywords` becomes the enumerator, so a new family must take the
        // same place in both lists.
        if (attr.path_is(family_keywords[index]))
            return static_cast<AttrKind::Family>(index);
    }
    return std::nullopt;
}

std::optional<MagicAttrName> magic_name_of(const Ident& name) {
    for (const Spelling& spelling : spellings) {
        if (name == spelling.text)
            return spelling.name;
    }
    return std::nullopt;
}

/// `= value`, from its `=`.
Result<AttrValue> parse_assigned_value(Cursor& cursor) {
    // Kept before the cursor moves on, so that the error can point at the `=` even if nothing
    // follows it.
    const Punct equals(cursor.token());
    cursor.bump();
    // Tried before the expression, as a string literal would also parse as one and
    // `lit_str_or_abort` could not accept it then.
    if (const std::optional<StringLiteral> literal = StringLiteral::eat(cursor))
        return AttrValue(*literal);
    // The parser's own error is dropped in favour of the message below.
    if (const Result<ExprNode> expression = ExprNode::parse(cursor))
        return AttrValue(expression.value());
    return format_error(equals, "expected `string literal` or `expression` after `=`");
}

Result<ZiltAttr> parse_entry(Cursor& cursor) {
    ZILT_TRY_ASSIGN(const Ident name, cursor.parse_ident());
    // The family is not known at this level. `Zilt` at the span of the name is a placeholder until
    // `parse_all` overwrites it.
    ZiltAttr entry{{AttrKind::Zilt, name.span()}, name, magic_name_of(name), std::nullopt};
    if (cursor.at_punct("=")) {
        ZILT_TRY_ASSIGN(entry.value, parse_assigned_value(cursor));
    } else if (cursor.at_group(Delimiter::Parenthesis)) {
        ZILT_TRY_ASSIGN(auto&& arguments,
                        syntax::parse_comma_list(cursor.enter_group(), ExprNode::parse));
        // `value_parser(a, b)` gets a value of the form `Call` with two expressions, whereas a
        // plain `long` takes neither branch and keeps no value.
        entry.value.emplace(std::move(arguments));
    }
    return entry;
}

} // namespace

std::string_view AttrKind::as_str() const {
    return family_keywords[family_];
}

void AttrValue::to_tokens(TokenStream& out) const {
    if (literal_)
        literal_->to_tokens(out);
    else
        quote("#(#expressions),*", {{"expressions", expressions_}}).to_tokens(out);
}

Result<std::vector<ZiltAttr>> ZiltAttr::parse_all(std::span<const AttributeNode> attrs) {
    std::vector<ZiltAttr> all;
    for (const AttributeNode& attr : attrs) {
        const std::optional<AttrKind> family = family_of(attr);
        if (!family)
            continue;
        // The first attribute or entry that fails ends the whole parse, and the entries read so
        // far are dropped.
        ZILT_TRY_ASSIGN(const Cursor arguments, attr.arguments());
        ZILT_TRY_ASSIGN(auto&& entries, syntax::parse_comma_list(arguments, ZiltAttr::parse));
        for (ZiltAttr& entry : entries) {
            entry.kind = {*family, attr.path_span()};
            all.push_back(std::move(entry));
        }
    }
    return all;
}

Result<ZiltAttr> ZiltAttr::parse(Cursor& cursor) {
    // A fragment that reads as an identifier is just the name of an entry. Its `= value` or
    // arguments may follow outside the fragment, so it is parsed from the outer cursor.
    if (!cursor.at_fragment() || cursor.ident())
        return parse_entry(cursor);
    // A `$meta` of `macro_rules!` brings a whole entry in an invisible group.
    Cursor fragment(cursor.unwrapped(), cursor.token().span());
    // The outer cursor passes the whole group, ready for the comma after it. This must come after
    // `fragment` is made from the current token.
    cursor.bump();
    ZILT_TRY_ASSIGN(auto&& entry, parse_entry(fragment));
    // One fragment holds one entry, so tokens left over inside it are an error and not silently
    // lost.
    ZILT_TRY(fragment.expect_end("`,`"));
    return std::move(entry);
}

Result<const AttrValue*> ZiltAttr::value_or_abort() const {
    if (!value)
        return format_error(name, "attribute `{}` requires a value", name.text());
    // Points into this entry, so the result must not outlive it.
    return &*value;
}

Result<StringLiteral> ZiltAttr::lit_str_or_abort() const {
    ZILT_TRY_ASSIGN(const AttrValue* present, value_or_abort());
    // Expressions and calls are refused here, even a call with a single string such as
    // `name("x")`.
    if (!present->literal())
        return format_error(name, "attribute `{}` can only accept string literals", name.text());
    return *present->literal();
}

Status ZiltAttr::expect_bare() const {
    if (value)
        return format_error(*value, "attribute `{}` does not accept a value", name.text());
    return {};
}

} // namespace zilt_derive::attr
