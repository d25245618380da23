// The input of a derive: one struct, enum or union.
//
// Every node borrows from the token stream that it was parsed from.
#pragma once

#include "syntax/attributes.h"
#include "syntax/expressions.h"
#include "syntax/generics.h"
#include "syntax/types.h"

#include <optional>
#include <vector>

namespace zilt_derive {

struct FieldDefinition {
    TokenRange tokens;
    std::vector<AttributeNode> attrs;
    TokenRange visibility;
    /// Absent for the field of a tuple.
    std::optional<Ident> name;
    TypeNode type;

    /// The name of a field that is known to have one.
    const Ident& ident() const;

    Span span() const { return tokens.span(); }
};

struct FieldSet {
    enum class Style { Named, Tuple, Unit };

    Style style = Style::Unit;
    CommaList<FieldDefinition> list;

    /// The field's type if this is a tuple of exactly one field, else null.
    const TypeNode* sole_tuple_type() const;
};

struct VariantDefinition {
    TokenRange tokens;
    std::vector<AttributeNode> attrs;
    Ident ident;
    FieldSet fields;
    std::optional<ExprNode> discriminant;

    Span span() const { return tokens.span(); }
    void to_tokens(TokenStream& out) const { out.append(tokens); }
};

struct TypeDefinition {
    enum class Body { Struct, Enum, Union };

    static Result<TypeDefinition> parse(const TokenStream& input);

    std::vector<AttributeNode> attrs;
    TokenRange visibility;
    Body body;
    Ident ident;
    GenericsNode generics = {};
    /// Of a struct or union.
    FieldSet fields = {};
    /// Of an enum.
    CommaList<VariantDefinition> variants = {};

    bool is_enum() const { return body == Body::Enum; }

    /// Whether this is a struct with named fields or a unit struct.
    bool is_non_tuple_struct() const {
        return body == Body::Struct && fields.style != FieldSet::Style::Tuple;
    }
};

} // namespace zilt_derive
