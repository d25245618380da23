// The six ways in which an item is made. They differ in their starting values and their `Context`,
// and share the steps of `Item::interpret`.
#include "item/item.h"

#include "utils/doc_comments.h"
#include "utils/error.h"

namespace zilt_derive::item {

// What sets one constructor apart within `interpret`. It depends on no input, so the constructors
// keep theirs as `static constexpr`, and the lambdas must not capture anything.
struct Item::Context {
    /// Whether an item that ends up with this kind shows its doc comment.
    bool (*is_documented)(Kind::Role);
    // May stay empty only if `is_documented` refuses every kind, as in `from_value_enum`, because
    // `push_doc_comment` makes an identifier of it.
    std::string_view short_doc_method = {};
    // If absent, the long text is dropped, as it is for the variants of a `ValueEnum`.
    std::optional<std::string_view> long_doc_method = {};
    /// Judges the first explicit builder method of the finished item. Null if all are welcome.
    Status (*check_method)(const Sp<Kind>&, const Method&) = nullptr;
};

namespace {

// A flattened variant registers no command of its own, so its methods would have nothing to act
// on. The error points at the kind, not at the method.
Status check_variant_method(const Sp<Kind>& kind, const Method&) {
    if (kind == Kind::Flatten)
        return utils::error::format_error(kind.span(),
                                          "methods are not allowed for flattened entry");
    return {};
}

// Adds a ban to the rule for variants, so a field refuses methods for both `Subcommand` and
// `Flatten`. Variants cannot share the extra ban, since a nested subcommand variant makes a
// command that takes its methods.
Status check_field_method(const Sp<Kind>& kind, const Method& method) {
    if (kind == Kind::Subcommand)
        return utils::error::format_error(kind.span(),
                                          "methods in attributes are not allowed for subcommand");
    return check_variant_method(kind, method);
}

// Fails whatever it is given, as `interpret` calls it only once an explicit method exists.
Status check_value_enum_method(const Sp<Kind>&, const Method& method) {
    return utils::error::format_error(
        method.name().span(), "{} doesn't exist for `ValueEnum` enums", method.name().text());
}

// Unit variants, named fields and longer tuples have no single type to classify, so they count as
// `Ty::Other`.
Sp<Ty> variant_shape(const VariantDefinition& variant) {
    const TypeNode* type = variant.fields.sole_tuple_type();
    return type != nullptr ? Ty::from_type(*type) : Sp<Ty>(Ty::Other, variant.span());
}

} // namespace

// The order of the steps matters. The kind is settled first, because both the documentation and
// the method check depend on it. The entries are pushed before the doc comment, which is formatted
// according to flags of the item, and before the check, which looks at the methods they left.
Result<Item> Item::interpret(Item item, std::span<const AttributeNode> attrs,
                             const Context& context) {
    ZILT_TRY_ASSIGN(const auto& entries, attr::ZiltAttr::parse_all(attrs));
    ZILT_TRY(item.infer_kind(entries));
    ZILT_TRY(item.push_attrs(entries));
    if (context.is_documented(item.kind_.get()))
        item.push_doc_comment(attrs, context.short_doc_method, context.long_doc_method);
    if (context.check_method != nullptr && item.has_explicit_methods())
        ZILT_TRY(context.check_method(item.kind_, *item.first_explicit_method()));
    return item;
}

// Starting values for an enum or struct as a whole: no field type, kebab case for names and
// screaming snake case for environment variables. Members do not repeat these defaults but are
// given their casings as arguments.
Item Item::container(const TypeDefinition& input, Name name, const Kind& kind) {
    const Span span = input.ident.span();
    const Sp<CasingStyle> casing(CasingStyle::Kebab, span);
    const Sp<CasingStyle> env_casing(CasingStyle::ScreamingSnake, span);
    return {std::move(name), input.ident, std::nullopt, casing, env_casing, {kind, span}};
}

Result<Item> Item::from_args_struct(const TypeDefinition& input, Name name) {
    static constexpr Context context = {
        .is_documented = [](Kind::Role) { return true; },
        .short_doc_method = "about",
        .long_doc_method = "long_about",
    };
    const Kind kind(Kind::Command, {Ty::Other, input.ident.span()});
    return interpret(container(input, std::move(name), kind), input.attrs, context);
}

Result<Item> Item::from_subcommand_enum(const TypeDefinition& input, Name name) {
    // Both containers describe a command, and neither item depends on the body.
    return from_args_struct(input, std::move(name));
}

// The doc comment of the enum is ignored, and any explicit builder method on it is an error, since
// the generated implementation has no command or argument to apply them to.
Result<Item> Item::from_value_enum(const TypeDefinition& input, Name name) {
    static constexpr Context context = {
        .is_documented = [](Kind::Role) { return false; },
        .check_method = check_value_enum_method,
    };
    return interpret(container(input, std::move(name), Kind(Kind::Value)), input.attrs, context);
}

Result<Item> Item::from_args_field(const FieldDefinition& field, Sp<CasingStyle> casing,
                                   Sp<CasingStyle> env_casing) {
    // Only a plain argument shows its doc comment as help; on a field of another kind, such as a
    // flattened one, it is passed over without an error.
    static constexpr Context context = {
        .is_documented = [](Kind::Role role) { return role == Kind::Arg; },
        .short_doc_method = "help",
        .long_doc_method = "long_help",
        .check_method = check_field_method,
    };
    const Ident& ident = field.ident();
    // The type is classified at once and stored in the kind, and is also kept whole in the item.
    const Sp<Kind> kind(Kind(Kind::Arg, Ty::from_type(field.type)), field.span());
    return interpret(Item(Name::derived(ident), ident, field.type, casing, env_casing, kind),
                     field.attrs, context);
}

Result<Item> Item::from_subcommand_variant(const VariantDefinition& variant, Sp<CasingStyle> casing,
                                           Sp<CasingStyle> env_casing) {
    // Documents just the kinds that create a command. Flattened and external variants register
    // none, so they have no place for an `about`.
    static constexpr Context context = {
        .is_documented =
            [](Kind::Role role) { return role == Kind::Command || role == Kind::Subcommand; },
        .short_doc_method = "about",
        .long_doc_method = "long_about",
        .check_method = check_variant_method,
    };
    const Ident& ident = variant.ident;
    // A command is only the starting assumption; `interpret` lets the attributes change it before
    // anything reads the kind.
    const Sp<Kind> kind(Kind(Kind::Command, variant_shape(variant)), variant.span());
    return interpret(Item(Name::derived(ident), ident, std::nullopt, casing, env_casing, kind),
                     variant.attrs, context);
}

Result<Item> Item::from_value_enum_variant(const VariantDefinition& variant, Sp<CasingStyle> casing,
                                           Sp<CasingStyle> env_casing) {
    // Sets no `check_method`, so explicit methods are welcome here: `lits` in `value_enum.cpp`
    // appends them to the `PossibleValue`.
    static constexpr Context context = {
        .is_documented = [](Kind::Role role) { return role == Kind::Value; },
        .short_doc_method = "help",
    };
    const Ident& ident = variant.ident;
    const Sp<Kind> kind(Kind(Kind::Value), variant.span());
    return interpret(Item(Name::derived(ident), ident, std::nullopt, casing, env_casing, kind),
                     variant.attrs, context);
}

void Item::push_doc_comment(std::span<const AttributeNode> attrs, std::string_view short_name,
                            std::optional<std::string_view> long_name) {
    const std::vector<std::string> lines = utils::doc_comments::extract_doc_comment(attrs);
    // Adds no methods at all, not even the explicit `None` below, so text set earlier survives
    // when there is no doc comment.
    if (lines.empty())
        return;
    // The formatter's first flag asks for processing, hence the negation of the verbatim setting.
    const auto [short_text, long_text] =
        utils::doc_comments::format_doc_comment(lines, !verbatim_doc_comment_, force_long_help_);
    doc_comment_.push_back(Method(Ident(short_name), TokenStream::of(Literal::string(short_text))));
    if (!long_name)
        return;
    // An explicit `None` clears the long text that a flattened type may have set before.
    doc_comment_.push_back(
        Method(Ident(*long_name), long_text ? TokenStream::of(Literal::string(*long_text))
                                            : TokenStream::of(Ident("None"))));
}

} // namespace zilt_derive::item
