// What the tests of the core compare: tokens, the spans that they carry, and errors.
#pragma once

#include "lib.h"
#include "support/printer.h"
#include "support/source.h"
#include "tokens/result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace zilt_derive {

using support::call_site;
using support::Source;

/// The tokens with a space around each, so that comparing ignores layout.
std::string spaced(const TokenStream& tokens);
std::string spaced(std::string_view rust);

template <TokenRender T>
std::string spaced(const T& node) {
    return spaced(TokenStream::of(node));
}

/// Whether the tokens `part` occur in `whole`. The part may leave groups open.
testing::AssertionResult holds(const std::string& whole, std::string_view part);

/// The generated tokens in `output` that carry the span of the token that `snippet` starts with.
std::string generated_at(const Source& source, std::string_view snippet, const TokenStream& output);

/// The output of a derive, spaced.
std::string expand(EntryFunction& derive, std::string_view definition);

/// A faulty text, the message that it earns, and the part of it that the error underlines.
struct Refusal {
    std::string text;
    std::string message;
    std::string_view underlined;
};

void expect_error(const Source& source, const SyntaxError& error, const Refusal& expected);

/// Checks that the output of `derive` ends with that error, and holds no other.
void expect_refusal(EntryFunction& derive, const Refusal& expected);

/// Sets or unsets an environment variable until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value);
    ScopedVariable(ScopedVariable&&) = delete;
    ~ScopedVariable();

private:
    const char* name_;
    std::optional<std::string> previous_;
};

} // namespace zilt_derive
