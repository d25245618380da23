// The operators of an expression. Since no tree is built, precedence matters only for refusing
// `a < b < c` and `a..b..c`, and a chain is read in a loop rather than by recursion.
#include "syntax/expressions.h"

#include "syntax/attributes.h"
#include "syntax/fragments.h"
#include "syntax/generics.h"
#include "syntax/operands.h"
#include "syntax/paths.h"
#include "syntax/patterns.h"
#include "syntax/types.h"

namespace zilt_derive {
namespace syntax {
namespace {

/// From the loosest binding to the tightest; `Arithmetic` is all that binds tighter than `==`.
enum class Precedence { Assignment, Range, Logical, Comparison, Arithmetic };

struct BinaryOperator {
    std::string_view text;
    Precedence precedence;
};

/// An operator stands before those that it starts with.
constexpr BinaryOperator binary_operators[] = {
    {"<<=", Precedence::Assignment}, {">>=", Precedence::Assignment},
    {"+=", Precedence::Assignment},  {"-=", Precedence::Assignment},
    {"*=", Precedence::Assignment},  {"/=", Precedence::Assignment},
    {"%=", Precedence::Assignment},  {"^=", Precedence::Assignment},
    {"&=", Precedence::Assignment},  {"|=", Precedence::Assignment},
    {"..=", Precedence::Range},      {"..", Precedence::Range},
    {"&&", Precedence::Logical},     {"||", Precedence::Logical},
    {"<<", Precedence::Arithmetic},  {">>", Precedence::Arithmetic},
    {"==", Precedence::Comparison},  {"!=", Precedence::Comparison},
    {"<=", Precedence::Comparison},  {">=", Precedence::Comparison},
    {"<", Precedence::Comparison},   {">", Precedence::Comparison},
    {"+", Precedence::Arithmetic},   {"-", Precedence::Arithmetic},
    {"*", Precedence::Arithmetic},   {"/", Precedence::Arithmetic},
    {"%", Precedence::Arithmetic},   {"^", Precedence::Arithmetic},
    {"&", Precedence::Arithmetic},   {"|", Precedence::Arithmetic},
    {"=", Precedence::Assignment},
};

const BinaryOperator* find_binary_operator(const Cursor& cursor) {
    if (cursor.at_end() || cursor.at_punct(",") || cursor.at_punct("=>") || cursor.at_punct("->"))
        return nullptr;
    for (const BinaryOperator& op : binary_operators) {
        if (cursor.at_punct(op.text))
            return &op;
    }
    return nullptr;
}

bool eat_unary_operator(Cursor& cursor) {
    if (!cursor.eat_punct("&"))
        return cursor.eat_punct("-") || cursor.eat_punct("!") || cursor.eat_punct("*");
    const Cursor after = cursor.next();
    if (cursor.at_keyword("raw") && (after.at_keyword("const") || after.at_keyword("mut")))
        cursor = after.next();
    else
        cursor.eat_keyword("mut");
    return true;
}

void eat_closure_qualifiers(Cursor& cursor) {
    cursor.eat_keyword("async");
    cursor.eat_keyword("move");
}

bool at_closure(Cursor cursor) {
    if (at_binder(cursor))
        return true;
    eat_closure_qualifiers(cursor);
    return cursor.at_punct("|");
}

/// All of a closure but its body.
Status skip_closure_head(Cursor& cursor) {
    ZILT_TRY(cursor.deepen(level_depth));
    ZILT_TRY(skip_binder(cursor));
    eat_closure_qualifiers(cursor);
    ZILT_TRY(cursor.expect_punct("|"));
    while (!cursor.eat_punct("|")) {
        ZILT_TRY(AttributeNode::parse_outer(cursor));
        ZILT_TRY(skip_pattern_without_alternatives(cursor));
        if (cursor.eat_punct(":"))
            ZILT_TRY(skip_type(cursor));
        if (!cursor.at_punct("|") && !cursor.eat_punct(","))
            return cursor.expected("`,` or `|`");
    }
    if (!cursor.at_punct("->"))
        return {};
    ZILT_TRY(skip_return_type(cursor));
    return at_block(cursor) ? Status() : cursor.expected("`{`");
}

/// Reads operands and the operators around them, from left to right, and marks the fragments among
/// them that need parentheses.
class OperatorChain {
public:
    OperatorChain(Cursor& cursor, ExpressionContext context) : cursor_(cursor), context_(context) {}

    Status skip() {
        for (;;) {
            ZILT_TRY(skip_prefixed_operand());
            ZILT_TRY(skip_casts());
            const BinaryOperator* op = find_binary_operator(cursor_);
            if (op == nullptr)
                return {};
            ZILT_TRY(skip_binary_operator(*op));
        }
    }

private:
    Status skip_prefixed_operand() {
        while (!is_operand_optional_ || at_expression()) {
            is_operand_optional_ = false;
            const Cursor start = cursor_;
            ZILT_TRY(skip_prefix());
            if (cursor_.since(start).empty())
                return skip_bare_operand();
            ZILT_TRY(cursor_.deepen(link_depth));
        }
        return {};
    }

    Status skip_bare_operand() {
        if (cursor_.collects_marks() && at_fragile_operand(cursor_, context_))
            cursor_.mark_fragment();
        return skip_operand(cursor_, context_);
    }

    Status skip_casts() {
        while (cursor_.eat_keyword("as")) {
            ZILT_TRY(cursor_.deepen(link_depth));
            ZILT_TRY(skip_cast_type());
        }
        return {};
    }

    /// A fragment is a whole type, so a `<` after it is an operator. The compiler would take that
    /// for the start of arguments once the fragment has lost its bounds.
    Status skip_cast_type() {
        if (!cursor_.at_fragment() || !at_opening_angle(cursor_.next()))
            return skip_type_without_plus(cursor_);
        cursor_.mark_fragment();
        cursor_.bump();
        return {};
    }

    /// Consumes one of the things that may stand before an operand, if any comes next.
    Status skip_prefix() {
        if (eat_unary_operator(cursor_))
            return {};
        if (eat_range_prefix() || eat_jump())
            return cursor_.deepen(level_depth);
        if (at_closure(cursor_)) {
            start_subexpression();
            return skip_closure_head(cursor_);
        }
        if (context_ == ExpressionContext::Condition && cursor_.eat_keyword("let")) {
            ZILT_TRY(skip_pattern(cursor_));
            return cursor_.expect_punct("=");
        }
        ZILT_TRY(AttributeNode::parse_outer(cursor_));
        return {};
    }

    bool eat_range_prefix() {
        const bool is_closed = cursor_.eat_punct("..=");
        if (!is_closed && !cursor_.eat_punct(".."))
            return false;
        is_operand_optional_ = !is_closed;
        in_range_ = true;
        in_comparison_ = false;
        return true;
    }

    bool eat_jump() {
        if (cursor_.eat_keyword("break"))
            cursor_.eat_lifetime();
        else if (!cursor_.eat_keyword("return"))
            return false;
        is_operand_optional_ = true;
        start_subexpression();
        return true;
    }

    Status skip_binary_operator(const BinaryOperator& op) {
        if (op.precedence == Precedence::Comparison && in_comparison_)
            return cursor_.error("comparison operators cannot be chained");
        if (op.precedence == Precedence::Range && in_range_)
            return cursor_.error("range operators cannot be chained");
        if (op.precedence <= Precedence::Comparison)
            in_comparison_ = op.precedence == Precedence::Comparison;
        if (op.precedence <= Precedence::Range)
            in_range_ = op.precedence == Precedence::Range;
        is_operand_optional_ = op.text == "..";
        ZILT_TRY(cursor_.deepen(link_depth));
        return cursor_.expect_punct(op.text);
    }

    /// Whether what comes next can start an expression, where one may also be left out.
    bool at_expression() const {
        if (cursor_.at_end() || cursor_.at_keyword("as"))
            return false;
        if (cursor_.at_group(Delimiter::Brace))
            return context_ == ExpressionContext::Value;
        if (cursor_.token().kind != TokenKind::Punct)
            return true;
        const BinaryOperator* op = find_binary_operator(cursor_);
        if (op != nullptr && op->text.ends_with('=') && op->precedence != Precedence::Range)
            return false;
        return std::string_view("-!*&|<:.#'").find(cursor_.token().text()) !=
               std::string_view::npos;
    }

    /// The body of a closure and the value of a jump reach as far right as they can.
    void start_subexpression() { in_comparison_ = in_range_ = false; }

    Cursor& cursor_;
    ExpressionContext context_;
    bool is_operand_optional_ = false;
    bool in_comparison_ = false;
    bool in_range_ = false;
};

Status skip_expression_here(Cursor& cursor) {
    return OperatorChain(cursor, ExpressionContext::Value).skip();
}

Status skip_condition_here(Cursor& cursor) {
    return OperatorChain(cursor, ExpressionContext::Condition).skip();
}

} // namespace

Status skip_expression(Cursor& cursor) {
    return cursor.nest(skip_expression_here);
}

Status skip_condition(Cursor& cursor) {
    return cursor.nest(skip_condition_here);
}

} // namespace syntax

Result<ExprNode> ExprNode::parse(syntax::Cursor& cursor) {
    const syntax::Cursor start = cursor;
    syntax::Fragments fragile;
    ZILT_TRY(cursor.collect_marks(syntax::skip_expression, fragile));
    const TokenRange tokens = cursor.since(start);
    if (syntax::estimate_depth(tokens) > syntax::max_depth)
        return start.error(syntax::too_deep_message);
    if (syntax::Cursor(tokens).next().at_end())
        fragile.clear(); // A fragment that is the whole expression has nothing to run into.
    return ExprNode(tokens, std::move(fragile));
}

void ExprNode::to_tokens(TokenStream& out) const {
    syntax::append_parenthesizing(tokens_, fragile_fragments_, out);
}

} // namespace zilt_derive
