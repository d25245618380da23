// The generic parameters and the where clause of a definition.
#pragma once

#include "syntax/cursor.h"

#include <vector>

namespace zilt_derive {

/// The three places of `impl<T: Clone> Trait for Name<T> where T: Default`; each may be empty.
struct SplitGenerics {
    TokenStream impl_params;
    TokenStream type_args;
    TokenStream where_clause;
};

class GenericsNode {
public:
    /// Consumes `<...>`, if it comes next.
    Status parse_params(syntax::Cursor& cursor);

    /// Consumes a where clause, if one comes next.
    Status parse_where_clause(syntax::Cursor& cursor);

    /// Defaults are dropped, since an impl may not have them. Every token is the user's own.
    SplitGenerics split_for_impl() const;

private:
    struct Param {
        /// From the attributes to the bounds, or to the type of a constant.
        TokenRange declaration;
        TokenRange name;
        TokenRange comma;
    };

    static Result<Param> parse_param(syntax::Cursor& cursor);
    TokenStream render_params(TokenRange Param::*part) const;

    TokenRange opening_angle_;
    std::vector<Param> params_;
    TokenRange closing_angle_;
    TokenRange where_clause_;
};

namespace syntax {

/// Whether `for<...>` comes next, as opposed to a loop over `<T>::CONSTANT`.
bool at_binder(const Cursor& cursor);

/// `for<'a>`, if it comes next.
Status skip_binder(Cursor& cursor);

} // namespace syntax
} // namespace zilt_derive
