/*
 * Parses one type definition by descent, from its attributes and visibility through its generics
 * to its fields or variants. Each function picks up where the one before left the cursor, so the
 * order of calls is the order of the grammar. `TypeDefinition::parse` creates the node once the
 * name is known, and `parse_body` fills in the rest. The first error ends the parse and is handed
 * up unchanged.
 */
#include "syntax/definitions.h"

#include "tokens/invariant.h"

namespace zilt_derive {
namespace {

using syntax::Cursor;

/// An empty `$vis` leaves an invisible group behind. The user sees no token there, so it is not
/// where a field or variant starts.
void eat_empty_fragment(Cursor& cursor) {
    if (cursor.at_group(Delimiter::None) && !cursor.at_fragment())
        cursor.bump();
}

/// Tells `pub(crate)` and `pub(in a)` from the tuple fields `pub (u8, u8)` and `pub (crate::A)`.
bool at_visibility_restriction(Cursor cursor) {
    // The cursor is a copy, so looking into the group consumes nothing for the caller.
    if (!cursor.at_group(Delimiter::Parenthesis))
        return false;
    const Cursor scope = cursor.enter_group();
    const bool starts_with_module =
        scope.at_keyword("crate") || scope.at_keyword("self") || scope.at_keyword("super");
    // `in` cannot start a type, so it decides alone. `crate`, `self` and `super` can, so they must
    // be the only thing in the parentheses: in `(crate::A)` more tokens follow, which makes it a
    // field.
    return scope.at_keyword("in") || (starts_with_module && scope.next().at_end());
}

TokenRange take_visibility(Cursor& cursor) {
    eat_empty_fragment(cursor);
    const Cursor start = cursor;
    // A bare `pub` is consumed by the condition, and the bump then takes its restriction, if there
    // is one. Otherwise the bump takes a whole `$vis` group, recognised by the `pub` that it
    // starts with.
    if (cursor.eat_keyword("pub") ? at_visibility_restriction(cursor)
                                  : Cursor(cursor.unwrapped()).at_keyword("pub"))
        cursor.bump();
    // Empty if there is no visibility, since nothing was consumed after `start`.
    return cursor.since(start);
}

Result<FieldDefinition> parse_field(Cursor& cursor, FieldSet::Style style) {
    eat_empty_fragment(cursor);
    const Cursor start = cursor;
    ZILT_TRY_ASSIGN(auto&& attrs, AttributeNode::parse_outer(cursor));
    const TokenRange visibility = take_visibility(cursor);
    std::optional<Ident> name;
    if (style == FieldSet::Style::Named) {
        ZILT_TRY_ASSIGN(name, cursor.parse_name());
        ZILT_TRY(cursor.expect_punct(":"));
    }
    ZILT_TRY_ASSIGN(const TypeNode type, TypeNode::parse(cursor));
    // Taken last, so the range runs from the first attribute to the end of the type.
    return FieldDefinition{cursor.since(start), std::move(attrs), visibility, name, type};
}

Result<FieldDefinition> parse_named_field(Cursor& cursor) {
    return parse_field(cursor, FieldSet::Style::Named);
}

Result<FieldDefinition> parse_tuple_field(Cursor& cursor) {
    return parse_field(cursor, FieldSet::Style::Tuple);
}

Result<FieldSet> parse_fields(Cursor& cursor) {
    const bool is_named = cursor.at_group(Delimiter::Brace);
    // Nothing is consumed here, so the variant `A` has the style `Unit`, whereas `A()` is a
    // `Tuple` and `A {}` is `Named`, both with empty lists.
    if (!is_named && !cursor.at_group(Delimiter::Parenthesis))
        return FieldSet{};
    auto& element = is_named ? parse_named_field : parse_tuple_field;
    ZILT_TRY_ASSIGN(auto&& list, syntax::parse_comma_list(cursor.enter_group(), element));
    return FieldSet{is_named ? FieldSet::Style::Named : FieldSet::Style::Tuple, std::move(list)};
}

Result<VariantDefinition> parse_variant(Cursor& cursor) {
    eat_empty_fragment(cursor);
    const Cursor start = cursor;
    ZILT_TRY_ASSIGN(auto&& attrs, AttributeNode::parse_outer(cursor));
    take_visibility(cursor); // Grammatical on a variant, though the compiler refuses it later.
    ZILT_TRY_ASSIGN(const Ident ident, cursor.parse_name());
    ZILT_TRY_ASSIGN(auto&& fields, parse_fields(cursor));
    std::optional<ExprNode> discriminant;
    if (cursor.eat_punct("=")) {
        // The expression has to stop before a comma, because `parse_comma_list` expects to find it
        // next.
        ZILT_TRY_ASSIGN(discriminant, ExprNode::parse(cursor));
    }
    return VariantDefinition{cursor.since(start), std::move(attrs), ident, std::move(fields),
                             discriminant};
}

Result<TypeDefinition::Body> parse_body_keyword(Cursor& cursor) {
    if (cursor.eat_keyword("struct"))
        return TypeDefinition::Body::Struct;
    if (cursor.eat_keyword("enum"))
        return TypeDefinition::Body::Enum;
    // `union` is a keyword only in this position, but it is found like the others because
    // `eat_keyword` compares the text of any identifier token.
    if (cursor.eat_keyword("union"))
        return TypeDefinition::Body::Union;
    return cursor.expected("`struct`, `enum` or `union`");
}

/// The where clause comes after the fields of a tuple struct, and before every other body.
Status parse_body(Cursor& cursor, TypeDefinition& definition) {
    const bool is_struct = definition.body == TypeDefinition::Body::Struct;
    // Covers `struct A(u8) where ...;`, in which the semicolon is required even without a where
    // clause.
    if (is_struct && cursor.at_group(Delimiter::Parenthesis)) {
        ZILT_TRY_ASSIGN(definition.fields, parse_fields(cursor));
        ZILT_TRY(definition.generics.parse_where_clause(cursor));
        return cursor.expect_punct(";");
    }
    ZILT_TRY(definition.generics.parse_where_clause(cursor));
    // A unit struct, whose `fields` keep the default style `Unit`.
    if (is_struct && cursor.eat_punct(";"))
        return {};
    // Needed before both branches below: `enter_group` must be at a group, and `parse_fields`
    // would take parentheses on a union or report a missing body as a unit.
    if (!cursor.at_group(Delimiter::Brace))
        return cursor.expected(is_struct ? "`{`, `(` or `;`" : "`{`");
    if (definition.is_enum()) {
        ZILT_TRY_ASSIGN(definition.variants,
                        syntax::parse_comma_list(cursor.enter_group(), parse_variant));
    } else {
        ZILT_TRY_ASSIGN(definition.fields, parse_fields(cursor));
    }
    return {};
}

} // namespace

const Ident& FieldDefinition::ident() const {
    // A tuple field here is a mistake of the caller and not of the user's input, so it is not
    // reported as a `Result`.
    if (!name)
        broken_invariant("the field of a tuple is asked for its name");
    return *name;
}

const TypeNode* FieldSet::sole_tuple_type() const {
    // `(u8)` gives the `u8`, while `(u8, u8)` and `{ a: u8 }` give null. The pointer leads into
    // `list`, so it is valid only as long as that element stays in place.
    return style == Style::Tuple && list.size() == 1 ? &list.front().type : nullptr;
}

Result<TypeDefinition> TypeDefinition::parse(const TokenStream& input) {
    // The whole definition may lie in an invisible group, which would otherwise hide its first
    // token.
    Cursor cursor(input.range().unwrapped());
    ZILT_TRY_ASSIGN(auto&& attrs, AttributeNode::parse_outer(cursor));
    const TokenRange visibility = take_visibility(cursor);
    ZILT_TRY_ASSIGN(const Body body, parse_body_keyword(cursor));
    ZILT_TRY_ASSIGN(const Ident ident, cursor.parse_name());

    // The members not named here start with their defaults, so an enum keeps unit `fields` and the
    // other bodies keep empty `variants`.
    TypeDefinition definition{std::move(attrs), visibility, body, ident};
    // Comes before `parse_body`, which adds the where clause to the same `generics`.
    ZILT_TRY(definition.generics.parse_params(cursor));
    ZILT_TRY(parse_body(cursor, definition));
    // Tokens left after the body, as in `struct A {} x`, are an error.
    ZILT_TRY(cursor.expect_end("the end of the definition"));
    return definition;
}

} // namespace zilt_derive
