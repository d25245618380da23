// Everything that the attributes, doc comment and type of one container, field or variant say.
//
// An item is complete when one of its six constructors returns, and is only read from then on. It
// borrows from the input of the expansion.
#pragma once

#include "item/casing.h"
#include "item/inferred_method.h"
#include "item/kind.h"
#include "item/method.h"
#include "item/name.h"
#include "syntax/definitions.h"

#include <optional>
#include <span>
#include <vector>

namespace zilt_derive::item {

class Item {
public:
    static Result<Item> from_args_struct(const TypeDefinition& input, Name name);
    static Result<Item> from_subcommand_enum(const TypeDefinition& input, Name name);
    static Result<Item> from_value_enum(const TypeDefinition& input, Name name);

    /// A field or variant starts from the casings of its container. The field must be named.
    static Result<Item> from_args_field(const FieldDefinition& field, Sp<CasingStyle> casing,
                                        Sp<CasingStyle> env_casing);
    static Result<Item> from_subcommand_variant(const VariantDefinition& variant,
                                                Sp<CasingStyle> casing, Sp<CasingStyle> env_casing);
    static Result<Item> from_value_enum_variant(const VariantDefinition& variant,
                                                Sp<CasingStyle> casing, Sp<CasingStyle> env_casing);

    Item(Item&& other) noexcept;
    ~Item();

    /// At the entry that set the kind, else at the container's name, the field or the variant.
    const Sp<Kind>& kind() const { return kind_; }
    Sp<CasingStyle> casing() const { return casing_; }
    Sp<CasingStyle> env_casing() const { return env_casing_; }

    const Name& id() const { return name_; }
    const Name& group_id() const { return group_id_; }
    TokenStream cased_name() const;
    TokenStream value_name() const;

    bool is_positional() const { return is_positional_; }
    bool skip_group() const { return skip_group_; }

    Method value_parser(const TypeNode& field_type) const;
    Method action(const TypeNode& field_type) const;

    /// Whether an entry calls a builder method other than `help` and `long_help`.
    bool has_explicit_methods() const { return first_explicit_method() != nullptr; }

    /// The first method that gives the argument a single default value, or null.
    const Method* find_default_method() const;

    /// The doc comment's methods, then those of the entries, which thereby override them.
    TokenStream field_methods() const;
    TokenStream final_top_level_methods() const { return field_methods(); }

    /// The methods that must precede the arguments and subcommands that they affect.
    TokenStream initial_top_level_methods() const;
    TokenStream next_display_order() const;
    TokenStream next_help_heading() const;

    TokenStream group_methods() const;

private:
    struct Context;
    class Interpreter;

    Item(Name name, const Ident& ident, std::optional<TypeNode> ty, Sp<CasingStyle> casing,
         Sp<CasingStyle> env_casing, Sp<Kind> kind);

    // constructors.cpp
    static Item container(const TypeDefinition& input, Name name, const Kind& kind);
    static Result<Item> interpret(Item item, std::span<const AttributeNode> attrs,
                                  const Context& context);
    void push_doc_comment(std::span<const AttributeNode> attrs, std::string_view short_name,
                          std::optional<std::string_view> long_name);

    // kind_inference.cpp
    Status infer_kind(std::span<const attr::ZiltAttr> attrs);
    Status set_kind(const Sp<Kind>& kind);

    // interpreter.cpp
    Status push_attrs(std::span<const attr::ZiltAttr> attrs);
    void push_method_(attr::AttrKind kind, const Ident& name, TokenStream arg);

    template <TokenRender Arg>
    void push_method(attr::AttrKind kind, const Ident& name, const Arg& arg) {
        push_method_(kind, name, TokenStream::of(arg));
    }

    const Method* first_explicit_method() const;

    Name name_;
    Sp<CasingStyle> casing_;
    Sp<CasingStyle> env_casing_;
    /// The declared type of a field.
    std::optional<TypeNode> ty_;
    std::vector<Method> doc_comment_;
    std::vector<Method> methods_;
    std::optional<ValueParser> value_parser_;
    std::optional<Action> action_;
    bool verbatim_doc_comment_ = false;
    bool force_long_help_ = false;
    std::optional<Method> next_display_order_;
    std::optional<Method> next_help_heading_;
    bool is_positional_ = true;
    bool skip_group_ = false;
    Name group_id_;
    std::vector<Method> group_methods_;
    Sp<Kind> kind_;
};

} // namespace zilt_derive::item
