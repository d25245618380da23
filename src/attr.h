// The entries of the helper attributes: `#[family(name, name = value, name(arguments))]`.
//
// This module only reads entries. What they mean is decided in `item/`.
#pragma once

#include "syntax/attributes.h"
#include "syntax/expressions.h"
#include "utils/spanned.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zilt_derive::attr {

/// The helper attribute that an entry is written under.
class AttrKind {
public:
    enum Family { Zilt, Moblix, Command, Group, Arg, Value };

    constexpr AttrKind(Family family) : family_(family) {}
    constexpr operator Family() const { return family_; }

    std::string_view as_str() const;

    /// The two older attributes, which may hold any entry on any item.
    bool is_legacy() const { return family_ == Zilt || family_ == Moblix; }

private:
    Family family_;
};

/// The names that have a meaning of their own, rather than naming a builder method.
enum class MagicAttrName {
    Short,
    Long,
    ValueParser,
    Action,
    Env,
    Flatten,
    ValueEnum,
    FromGlobal,
    Subcommand,
    VerbatimDocComment,
    ExternalSubcommand,
    About,
    LongAbout,
    LongHelp,
    Author,
    Version,
    RenameAllEnv,
    RenameAll,
    Skip,
    DefaultValueT,
    DefaultValuesT,
    DefaultValueOsT,
    DefaultValuesOsT,
    NextDisplayOrder,
    NextHelpHeading,
};

/// `= "literal"`, `= expression` or `(expression, ...)`.
class AttrValue {
public:
    enum class Form { LitStr, Expr, Call };

    explicit AttrValue(StringLiteral literal) : form_(Form::LitStr), literal_(literal) {}
    explicit AttrValue(const ExprNode& expression) : form_(Form::Expr), expressions_{expression} {}
    explicit AttrValue(CommaList<ExprNode> arguments)
        : form_(Form::Call), expressions_(std::move(arguments)) {}

    Form form() const { return form_; }

    /// Present for the form `LitStr`.
    const std::optional<StringLiteral>& literal() const { return literal_; }

    /// The value as written; a call's arguments without their parentheses or a trailing comma.
    void to_tokens(TokenStream& out) const;

private:
    Form form_;
    std::optional<StringLiteral> literal_;
    CommaList<ExprNode> expressions_;
};

struct ZiltAttr {
    /// The entries of all helper attributes among `attrs`, in source order.
    static Result<std::vector<ZiltAttr>> parse_all(std::span<const AttributeNode> attrs);

    /// One entry, whose family `parse_all` fills in.
    static Result<ZiltAttr> parse(syntax::Cursor& cursor);

    /// The family, at the path of the attribute.
    utils::spanned::Sp<AttrKind> kind;
    Ident name;
    std::optional<MagicAttrName> magic;
    std::optional<AttrValue> value;

    bool is_call() const { return value && value->form() == AttrValue::Form::Call; }

    Result<const AttrValue*> value_or_abort() const;
    Result<StringLiteral> lit_str_or_abort() const;

    /// Fails if the entry has a value.
    Status expect_bare() const;
};

} // namespace zilt_derive::attr
