// Runs all four derives on the input, read as Rust source in which `«...»` is an invisible group.
//
// Whatever the tokens, a derive must not crash, leak or throw, and its output must be something
// that the bridge can hand to the compiler, with at most one error of our making.
#include "lib.h"
#include "plan.h"
#include "support/source.h"
#include "text/utf8.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zilt_derive {
namespace {

void check(bool condition, const char* fault) {
    if (!condition)
        throw std::logic_error(fault);
}

void check_balance(TokenRange output) {
    std::vector<const Token*> open_groups;
    for (const Token& token : output) {
        if (token.kind == TokenKind::Open)
            open_groups.push_back(&token);
        if (token.kind != TokenKind::Close)
            continue;
        check(!open_groups.empty(), "a group is closed twice");
        const Token* open = open_groups.back();
        check(open + open->extent == &token && open->delimiter == token.delimiter,
              "the ends of a group do not match");
        open_groups.pop_back();
    }
    check(open_groups.empty(), "a group is left open");
}

void check_generated_tokens(TokenRange output) {
    int errors = 0;
    for (const Token& token : output) {
        if (token.from_input)
            continue;
        check(text::is_valid_utf8(token.text()), "a token is not UTF-8");
        if (token.kind == TokenKind::Char)
            check(text::first_char(token.text()).value().size == token.text_size,
                  "a character literal is not one character");
        if (token.kind == TokenKind::Ident && token.text() == "compile_error")
            ++errors;
    }
    check(errors <= 1, "there is more than one error");
}

void check_derives(const TokenStream& input) {
    for (EntryFunction* derive : {value_enum, parser, subcommand, args}) {
        const bridge::Plan plan = bridge::make_plan(derive(input));
        const TokenStream output = plan.tokens.flattened();
        check(output.size() > 0, "there is no output");
        check_balance(output.range());
        check_generated_tokens(output.range());
    }
}

} // namespace
} // namespace zilt_derive

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zilt_derive::support::Source source(std::string(data, data + size));
    if (source.is_well_formed())
        zilt_derive::check_derives(source.tokens());
    return 0;
}
