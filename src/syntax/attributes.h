// Outer attributes, doc comments among them. Their arguments are not looked at until asked for.
#pragma once

#include "syntax/cursor.h"
#include "syntax/string_literal.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zilt_derive {

class AttributeNode {
public:
    /// Consumes all the attributes that come next.
    static Result<std::vector<AttributeNode>> parse_outer(syntax::Cursor& cursor);

    /// Whether the path is the single identifier `name`.
    bool path_is(std::string_view name) const;
    Span path_span() const { return path_.span(); }

    /// The literal of an attribute of the form `#[path = "literal"]`.
    std::optional<StringLiteral> string_value() const;

    /// A cursor over the arguments of `#[path(...)]`, whichever delimiter encloses them; an error
    /// for an attribute of another form.
    Result<syntax::Cursor> arguments() const;

private:
    AttributeNode(TokenRange path, TokenRange tail) : path_(path), tail_(tail) {}

    static Result<AttributeNode> parse(syntax::Cursor& cursor);

    TokenRange path_;
    TokenRange tail_;
};

} // namespace zilt_derive
