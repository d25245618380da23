#include "syntax/fragments.h"

#include "syntax/operands.h"
#include "syntax/paths.h"
#include "tokens/quote.h"

namespace zilt_derive::syntax {
namespace {

bool is_one_path(Cursor contents) {
    return skip_path(contents, PathStyle::Type) && contents.at_end();
}

/// In a condition, a struct literal is not one operand: its braces would be taken for the block.
bool is_one_operand(Cursor contents, ExpressionContext context) {
    return skip_operand(contents, context) && contents.at_end();
}

/// Arguments after `a.b` would turn the field into a method.
bool ends_with_field(TokenRange operand) {
    return operand.size() > 2 && operand.end()[-2].is_punct('.');
}

} // namespace

bool at_fragile_operand(const Cursor& cursor, ExpressionContext context) {
    if (!cursor.at_fragment())
        return false;
    const Cursor after = cursor.next();
    const Cursor contents(cursor.unwrapped());
    if (after.at_punct("::") || is_one_path(contents))
        return false;
    return !is_one_operand(contents, context) ||
           (after.at_group(Delimiter::Parenthesis) && ends_with_field(contents.rest()));
}

// The span of a fragment lies in a macro, where the compiler does not warn of needless parentheses.
void append_parenthesizing(TokenRange tokens, const Fragments& fragments, TokenStream& out) {
    const Token* position = tokens.begin();
    for (const TokenRange fragment : fragments) {
        out.append({position, fragment.begin()});
        quote(fragment.span(), "(#fragment)", {{"fragment", fragment}}).to_tokens(out);
        position = fragment.end();
    }
    out.append({position, tokens.end()});
}

} // namespace zilt_derive::syntax
