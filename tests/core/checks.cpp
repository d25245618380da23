/*
 * Brings generated tokens and handwritten Rust into one form that can be compared as text, and
 * builds the checks for pieces, spans and errors on it. `expand` and `expect_refusal` run a derive
 * on a source text; the latter reads the error back from the last tokens of the output. A separate
 * helper changes an environment variable and restores it afterwards.
 */
#include "checks.h"

#include "text/unicode.h"
#include "tokens/lexer.h"

#include <cstdlib>

namespace zilt_derive {
namespace {

void assign_variable(const char* name, const char* value) {
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

} // namespace

std::string spaced(const TokenStream& tokens) {
    const TokenStream flat = tokens.flattened();
    // With a space before the first token and after each one, a search matches whole tokens only:
    // ` arg ` is not found in ` args `.
    std::string text = " ";
    for (const Token& token : flat.range())
        text += support::spell(token) + ' ';
    return text;
}

std::string spaced(std::string_view rust) {
    std::string text = " ";
    while (!(rust = text::trim_start(rust)).empty()) {
        const std::string_view token = support::lex_input_token(rust).value().text();
        text.append(token).append(" ");
        // The token's text must be exactly what stood at the front, because its length decides
        // where the next one starts.
        rust.remove_prefix(token.size());
    }
    return text;
}

testing::AssertionResult holds(const std::string& whole, std::string_view part) {
    if (whole.find(spaced(part)) != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << spaced(part) << "\nis not in\n" << whole;
}

std::string generated_at(const Source& source, std::string_view snippet,
                         const TokenStream& output) {
    const Handle handle = source.handle_at(snippet);
    const TokenStream flat = output.flattened();
    std::string text = " ";
    for (const Token& token : flat.range()) {
        // Tokens copied from the input can carry the same handle, so they are left out explicitly.
        if (token.handle == handle && !token.from_input)
            text += support::spell(token) + ' ';
    }
    return text;
}

std::string expand(EntryFunction& derive, std::string_view definition) {
    const Source source{std::string(definition)};
    return spaced(derive(source.tokens()));
}

void expect_error(const Source& source, const SyntaxError& error, const Refusal& expected) {
    SCOPED_TRACE(expected.text);
    EXPECT_EQ(error.message(), expected.message);
    EXPECT_EQ(source.excerpt(error.span()), expected.underlined);
}

void expect_refusal(EntryFunction& derive, const Refusal& expected) {
    const Source source(expected.text);
    const TokenStream output = derive(source.tokens()).flattened();
    const std::string text = spaced(output);
    const std::string invocation = spaced("::std::compile_error! {");
    ASSERT_NE(text.find(invocation), std::string::npos) << expected.text;
    // The first and the last occurrence coincide only if there is exactly one.
    ASSERT_EQ(text.find(invocation), text.rfind(invocation)) << expected.text;

    const Token* const end = output.range().end();
    // The flattened output ends in `!`, `{`, the message and `}`, which puts the `!` four from the
    // end. The assertions above ensure that these tokens exist.
    const Token& bang = end[-4];
    const Token& message = end[-2];
    const Token& brace = end[-1];
    ASSERT_TRUE(bang.is_punct('!')) << expected.text;
    // The error's span is rebuilt from its two ends: the `!` carries the first and the closing
    // brace the last.
    expect_error(source, {{bang.handle, brace.handle}, std::string(message.text())}, expected);
}

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* previous = std::getenv(name))
        previous_ = previous;
    // The old value has been copied by now, which matters because changing the environment may
    // invalidate what `getenv` returned.
    assign_variable(name, value);
}

ScopedVariable::~ScopedVariable() {
    // A variable that was not set before is removed again instead of being left empty.
    assign_variable(name_, previous_ ? previous_->c_str() : nullptr);
}

} // namespace zilt_derive
