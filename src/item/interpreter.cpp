// The second pass over an item's entries, which gives each its effect, in source order.
#include "item/item.h"

#include "item/families.h"
#include "item/typed_defaults.h"
#include "tokens/invariant.h"
#include "utils/error.h"

namespace zilt_derive::item {
namespace {

using attr::AttrKind;
using attr::MagicAttrName;
using attr::ZiltAttr;
using utils::error::format_error;

using Families = std::span<const AttrKind>;

constexpr Families anywhere;
constexpr AttrKind on_arg[] = {AttrKind::Arg};
constexpr AttrKind on_command[] = {AttrKind::Command};
constexpr AttrKind on_command_or_arg[] = {AttrKind::Command, AttrKind::Arg};

bool mentions_value_enum(std::span<const ZiltAttr> attrs) {
    for (const ZiltAttr& entry : attrs) {
        if (entry.magic == MagicAttrName::ValueEnum)
            return true;
    }
    return false;
}

} // namespace

class Item::Interpreter {
public:
    Interpreter(Item& item, std::span<const ZiltAttr> attrs)
        : item_(item), is_value_enum_(mentions_value_enum(attrs)) {}

    Status apply(const ZiltAttr& entry) {
        ZILT_TRY(assert_item_family(entry, item_.kind_->attr_kind()));
        if (!entry.magic || entry.is_call())
            return pass_on(entry);

        const BuiltIn& built_in = find_built_in(*entry.magic);
        if (entry.value && built_in.with_value == WithValue::PassedOn)
            return pass_on(entry);
        if (built_in.with_value == WithValue::Refused)
            ZILT_TRY(entry.expect_bare());
        if (!built_in.families.empty())
            ZILT_TRY(assert_attr_kind(entry, built_in.families));
        return built_in.effect != nullptr ? (this->*built_in.effect)(entry) : Status();
    }

private:
    /// What `name = value` does for a built-in name.
    enum class WithValue {
        /// The name loses its built-in meaning, and calls the builder method like any other.
        PassedOn,
        Refused,
        /// The built-in meaning applies, as it does to the bare name.
        Interpreted,
    };

    struct BuiltIn {
        MagicAttrName name;
        Families families;
        WithValue with_value;
        /// Null if the name is read elsewhere: by the kind inference or by a typed default.
        Status (Interpreter::*effect)(const ZiltAttr&);
    };

    static const BuiltIn& find_built_in(MagicAttrName name) {
        using enum MagicAttrName;
        using enum WithValue;
        using I = Interpreter;
        // clang-format off
        static constexpr BuiltIn built_ins[] = {
            {Short,              on_arg,            PassedOn,    &I::derive_short},
            {Long,               on_arg,            PassedOn,    &I::derive_long},
            {ValueParser,        on_arg,            PassedOn,    &I::infer_value_parser},
            {Action,             on_arg,            PassedOn,    &I::infer_action},
            {Env,                on_arg,            PassedOn,    &I::derive_env},
            {Flatten,            anywhere,          Refused,     nullptr},
            {ValueEnum,          on_arg,            Refused,     nullptr},
            {FromGlobal,         anywhere,          Refused,     nullptr},
            {Subcommand,         anywhere,          Refused,     nullptr},
            {VerbatimDocComment, anywhere,          Refused,     &I::keep_doc_verbatim},
            {ExternalSubcommand, anywhere,          Refused,     nullptr},
            {About,              on_command,        PassedOn,    &I::package_description},
            {LongAbout,          on_command,        PassedOn,    &I::force_long_help},
            {LongHelp,           on_arg,            PassedOn,    &I::force_long_help},
            {Author,             on_command,        PassedOn,    &I::package_authors},
            {Version,            on_command,        PassedOn,    &I::package_version},
            {RenameAllEnv,       on_command_or_arg, Interpreted, &I::rename_all_env},
            {RenameAll,          anywhere,          Interpreted, &I::rename_all},
            {Skip,               anywhere,          Interpreted, &I::skip_group},
            {DefaultValueT,      on_arg,            Interpreted, &I::typed_default},
            {DefaultValuesT,     on_arg,            Interpreted, &I::typed_default},
            {DefaultValueOsT,    on_arg,            Interpreted, &I::typed_default},
            {DefaultValuesOsT,   on_arg,            Interpreted, &I::typed_default},
            {NextDisplayOrder,   on_command,        Interpreted, &I::next_display_order},
            {NextHelpHeading,    on_command,        Interpreted, &I::next_help_heading},
        };
        // clang-format on
        for (const BuiltIn& built_in : built_ins) {
            if (built_in.name == name)
                return built_in;
        }
        broken_invariant("a built-in name has no meaning");
    }

    template <TokenRender Arg>
    Status route(const ZiltAttr& entry, const Arg& arg) {
        item_.push_method(entry.kind.get(), entry.name, arg);
        return {};
    }

    Status pass_on(const ZiltAttr& entry) {
        ZILT_TRY_ASSIGN(const attr::AttrValue* value, entry.value_or_abort());
        return route(entry, *value);
    }

    Status derive_short(const ZiltAttr& entry) {
        const std::optional<TokenStream> flag = item_.name_.translate_char(item_.casing_.get());
        if (!flag)
            return format_error(entry.name, "cannot derive `short` from a name without letters or "
                                            "digits; write `short = '...'`");
        return route(entry, *flag);
    }

    Status derive_long(const ZiltAttr& entry) { return route(entry, item_.cased_name()); }

    Status derive_env(const ZiltAttr& entry) {
        return route(entry, item_.name_.translate(item_.env_casing_.get()));
    }

    Status infer_value_parser(const ZiltAttr& entry) {
        item_.value_parser_ = ValueParser::implicit(entry.name);
        return {};
    }

    Status infer_action(const ZiltAttr& entry) {
        item_.action_ = Action::implicit(entry.name);
        return {};
    }

    Status keep_doc_verbatim(const ZiltAttr&) {
        item_.verbatim_doc_comment_ = true;
        return {};
    }

    Status force_long_help(const ZiltAttr&) {
        item_.force_long_help_ = true;
        return {};
    }

    Status package_description(const ZiltAttr& entry) {
        return package_metadata(entry, "CARGO_PKG_DESCRIPTION");
    }

    Status package_authors(const ZiltAttr& entry) {
        return package_metadata(entry, "CARGO_PKG_AUTHORS");
    }

    Status package_version(const ZiltAttr& entry) {
        return package_metadata(entry, "CARGO_PKG_VERSION");
    }

    Status package_metadata(const ZiltAttr& entry, const char* variable) {
        ZILT_TRY_ASSIGN(auto&& method, Method::from_env(entry.name, variable));
        if (method)
            item_.methods_.push_back(std::move(*method));
        return {};
    }

    Status rename_all(const ZiltAttr& entry) { return set_casing(item_.casing_, entry); }
    Status rename_all_env(const ZiltAttr& entry) { return set_casing(item_.env_casing_, entry); }

    static Status set_casing(Sp<CasingStyle>& casing, const ZiltAttr& entry) {
        ZILT_TRY_ASSIGN(const StringLiteral literal, entry.lit_str_or_abort());
        ZILT_TRY_ASSIGN(casing, CasingStyle::from_lit(literal));
        return {};
    }

    /// Under any other family, `skip` has already changed the item's kind.
    Status skip_group(const ZiltAttr& entry) {
        if (entry.kind == AttrKind::Group)
            item_.skip_group_ = true;
        return {};
    }

    Status typed_default(const ZiltAttr& entry) {
        ZILT_TRY_ASSIGN(auto&& method, typed_default_method(entry, item_.ty_, is_value_enum_));
        item_.methods_.push_back(std::move(method));
        return {};
    }

    Status next_display_order(const ZiltAttr& entry) {
        return set_method(item_.next_display_order_, entry);
    }

    Status next_help_heading(const ZiltAttr& entry) {
        return set_method(item_.next_help_heading_, entry);
    }

    static Status set_method(std::optional<Method>& method, const ZiltAttr& entry) {
        ZILT_TRY_ASSIGN(const attr::AttrValue* value, entry.value_or_abort());
        method.emplace(entry.name, TokenStream::of(*value));
        return {};
    }

    Item& item_;
    bool is_value_enum_;
};

Status Item::push_attrs(std::span<const ZiltAttr> attrs) {
    Interpreter interpreter(*this, attrs);
    for (const ZiltAttr& entry : attrs)
        ZILT_TRY(interpreter.apply(entry));

    // These two kinds register nothing that a method could be called on.
    const Method* offender = first_explicit_method();
    if (offender != nullptr && kind_ == Kind::Skip)
        return format_error(offender->name().span(), "`{}` cannot be used with `#[{}(skip)]",
                            offender->name().text(), kind_->attr_kind().as_str());
    if (offender != nullptr && kind_ == Kind::FromGlobal)
        return format_error(offender->name().span(),
                            "`{}` cannot be used with `#[arg(from_global)]",
                            offender->name().text());
    return {};
}

void Item::push_method_(AttrKind kind, const Ident& name, TokenStream arg) {
    const bool is_group = kind == AttrKind::Group;
    if (name == "id") {
        (is_group ? group_id_ : name_) = Name::assigned(std::move(arg));
    } else if (name == "name" && !is_group) {
        name_ = Name::assigned(std::move(arg));
    } else if (name == "value_parser") {
        value_parser_ = ValueParser::explicit_(Method(name, std::move(arg)));
    } else if (name == "action") {
        action_ = Action::explicit_(Method(name, std::move(arg)));
    } else {
        if (name == "short" || name == "long")
            is_positional_ = false;
        (is_group ? group_methods_ : methods_).push_back(Method(name, std::move(arg)));
    }
}

} // namespace zilt_derive::item
