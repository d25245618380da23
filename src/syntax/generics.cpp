/*
 * Cuts `<...>` and where clauses into ranges of the user's tokens, and joins them again for the
 * three places of an impl. Each parameter is split into a declaration, a name and a comma;
 * split_for_impl renders the list once with the declarations and once with the names. A default is
 * read but belongs to none of the ranges. The binder functions run the same parameter parser on a
 * node that is then thrown away.
 */
#include "syntax/generics.h"

#include "syntax/attributes.h"
#include "syntax/paths.h"
#include "syntax/types.h"

namespace zilt_derive {
namespace {

// Returns an empty range if `op` does not come next, and that is how parse_params notices a
// missing `<` or comma.
TokenRange take_punct(syntax::Cursor& cursor, std::string_view op) {
    const syntax::Cursor start = cursor;
    cursor.eat_punct(op);
    return cursor.since(start);
}

Status skip_where_predicate(syntax::Cursor& cursor) {
    if (!cursor.eat_lifetime())
        ZILT_TRY(syntax::skip_type(cursor));
    // A parameter may go without bounds, so skip_colon_and_bounds lets a missing colon pass. A
    // predicate may not, hence the check here.
    if (!cursor.at_punct(":"))
        return cursor.expected("`:`");
    return syntax::skip_colon_and_bounds(cursor);
}

bool at_end_of_where_clause(const syntax::Cursor& cursor) {
    return cursor.at_end() || cursor.at_punct(";") || cursor.at_group(Delimiter::Brace);
}

} // namespace

Result<GenericsNode::Param> GenericsNode::parse_param(syntax::Cursor& cursor) {
    const syntax::Cursor start = cursor;
    ZILT_TRY(AttributeNode::parse_outer(cursor));
    const bool is_constant = cursor.eat_keyword("const");

    const syntax::Cursor name_start = cursor;
    // After `const` only a name will do, so a lifetime there is left for parse_name to refuse.
    if (is_constant || !cursor.eat_lifetime())
        ZILT_TRY(cursor.parse_name());
    const TokenRange name = cursor.since(name_start);

    if (is_constant) {
        ZILT_TRY(cursor.expect_punct(":"));
        ZILT_TRY(syntax::skip_type(cursor));
    } else {
        ZILT_TRY(syntax::skip_colon_and_bounds(cursor));
    }
    // Taken before the default is read: `T: Clone = u8` is declared as `T: Clone`.
    const TokenRange declaration = cursor.since(start);

    if (cursor.eat_punct("="))
        ZILT_TRY(syntax::skip_generic_argument(cursor));
    return Param{declaration, name, take_punct(cursor, ",")};
}

Status GenericsNode::parse_params(syntax::Cursor& cursor) {
    opening_angle_ = take_punct(cursor, "<");
    if (opening_angle_.empty())
        return {};
    while (!cursor.at_punct(">")) {
        ZILT_TRY_ASSIGN(const Param param, parse_param(cursor));
        // The comma is optional only before `>`, so a trailing one is fine.
        if (param.comma.empty() && !cursor.at_punct(">"))
            return cursor.expected("`,` or `>`");
        params_.push_back(param);
    }
    closing_angle_ = take_punct(cursor, ">");
    return {};
}

Status GenericsNode::parse_where_clause(syntax::Cursor& cursor) {
    const syntax::Cursor start = cursor;
    // A `where` without predicates is consumed too, but where_clause_ stays empty and the impl
    // gets no bare `where`.
    if (!cursor.eat_keyword("where") || at_end_of_where_clause(cursor))
        return {};
    do {
        ZILT_TRY(skip_where_predicate(cursor));
    } while (cursor.eat_punct(",") && !at_end_of_where_clause(cursor));
    where_clause_ = cursor.since(start);
    return {};
}

// From `<'a, T: Clone = u8>`, the declarations give `<'a, T: Clone>` and the names `<'a, T>`. An
// empty `<>` renders as nothing.
TokenStream GenericsNode::render_params(TokenRange Param::*part) const {
    TokenStream out;
    if (params_.empty())
        return out;
    out.append(opening_angle_);
    for (const Param& param : params_) {
        out.append(param.*part);
        out.append(param.comma);
    }
    out.append(closing_angle_);
    return out;
}

SplitGenerics GenericsNode::split_for_impl() const {
    return {render_params(&Param::declaration), render_params(&Param::name),
            TokenStream::of(where_clause_)};
}

namespace syntax {

bool at_binder(const Cursor& cursor) {
    if (!cursor.at_keyword("for") || !cursor.next().at_punct("<"))
        return false;
    const Cursor first = cursor.next().next();
    // A loop over `<T>::CONSTANT` has a type after the `<`. A binder has a lifetime there, an
    // attribute before one, or nothing at all.
    return first.at_lifetime() || first.at_punct(">") || first.at_punct("#");
}

Status skip_binder(Cursor& cursor) {
    if (!at_binder(cursor))
        return {};
    cursor.bump();
    return GenericsNode().parse_params(cursor);
}

} // namespace syntax
} // namespace zilt_derive
