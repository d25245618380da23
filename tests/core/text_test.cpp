/*
 * Runs the case conversions, the trimming and the UTF-8 check over small tables of strings. Each
 * row of the first table goes through all five conversions, so a disagreement about where words
 * begin shows up at once.
 */
#include "text/case.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

namespace zilt_derive::text {
namespace {

TEST(Text, CaseConversionsSplitWordsAlike) {
    // Digits stay with the word before them and keep its case in mind: `foo2Bar` splits before
    // `B`, but `AB1C` stays whole. A run of capitals gives its last one to a following lowercase
    // letter, as in `http-server`.
    const struct {
        const char *text, *kebab, *snake, *screaming, *lower_camel, *upper_camel;
    } cases[] = {
        {"foo_bar2", "foo-bar2", "foo_bar2", "FOO_BAR2", "fooBar2", "FooBar2"},
        {"foo2Bar", "foo2-bar", "foo2_bar", "FOO2_BAR", "foo2Bar", "Foo2Bar"},
        {"HTTPServer", "http-server", "http_server", "HTTP_SERVER", "httpServer", "HttpServer"},
        {"X86Mode", "x86-mode", "x86_mode", "X86_MODE", "x86Mode", "X86Mode"},
        {"AB1C", "ab1c", "ab1c", "AB1C", "ab1c", "Ab1c"},
        {"_a__B-c 2D_", "a-b-c-2d", "a_b_c_2d", "A_B_C_2D", "aBC2d", "ABC2d"},
        {"__", "", "", "", "", ""},
        {"straße", "straße", "straße", "STRASSE", "straße", "Straße"},
        {"ÉtéChaud", "été-chaud", "été_chaud", "ÉTÉ_CHAUD", "étéChaud", "ÉtéChaud"},
        {"ΟΣ_ΩΣ", "ος-ως", "ος_ως", "ΟΣ_ΩΣ", "οςΩς", "ΟςΩς"},
        {"ŉa名前B", "ŉa名前-b", "ŉa名前_b", "ʼNA名前_B", "ŉa名前B", "ʼNa名前B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_kebab_case(c.text), c.kebab);
        EXPECT_EQ(to_snake_case(c.text), c.snake);
        EXPECT_EQ(to_screaming_snake_case(c.text), c.screaming);
        EXPECT_EQ(to_lower_camel_case(c.text), c.lower_camel);
        EXPECT_EQ(to_upper_camel_case(c.text), c.upper_camel);
    }
}

TEST(Text, TrimKnowsUnicodeWhiteSpace) {
    EXPECT_EQ(trim("\u3000\t a é\u00A0\u2028"), "a é");
    EXPECT_EQ(trim("\u200B"), "\u200B"); // A zero-width space is not white space.
    EXPECT_EQ(trim(" \u0085 "), "");
}

TEST(Text, ValidationRefusesEachWayOfBreakingUtf8) {
    // These characters sit at the edges of the surrogate gap and at the very end of Unicode; the
    // broken strings below include encodings just across those edges, overlong forms and sequences
    // cut short.
    EXPECT_TRUE(is_valid_utf8("a\u00E9\uD7FF\uE000\U0010FFFF"));
    for (const char* broken : {"\x80", "a\xC3", "\xC3(", "\xC0\xAF", "\xE0\x9F\xBF", "\xED\xA0\x80",
                               "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(is_valid_utf8(broken)) << testing::PrintToString(broken);
}

} // namespace
} // namespace zilt_derive::text
