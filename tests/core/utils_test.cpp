/*
 * Checks how field types are classified and how doc comments turn into help text. Types and
 * attributes are parsed from a `Source` first, since the helpers work on syntax nodes; the last
 * step, `format_doc_comment`, takes plain lines and is tested without parsing.
 */
#include "checks.h"
#include "utils/doc_comments.h"
#include "utils/ty.h"

namespace zilt_derive::utils {
namespace {

TEST(Ty, OnlyPathsOfOneSegmentHaveAShape) {
    // The inner type is what remains once the shape is taken off. `Option<Option<Vec<u8>>>` has
    // the shape `Option<Option<T>>` and leaves `Vec<u8>`, but a `Vec` is never looked into, so
    // `Vec<Vec<u8>>` is just `Vec<T>`.
    const struct {
        const char *type, *shape, *inner;
    } cases[] = {
        {"()", "()", "()"},
        {"Vec<Vec<u8>>", "Vec<T>", "Vec<u8>"},
        {"Vec::<(A, B),>", "Vec<T>", "(A, B)"},
        {"Option<std::vec::Vec<u8>>", "Option<T>", "std::vec::Vec<u8>"},
        {"Option<Option<Vec<u8>>>", "Option<Option<T>>", "Vec<u8>"},
        {"Option<Vec<Vec<u8>>>", "Option<Vec<T>>", "Vec<u8>"},
        {"««Option<«Vec<«u8»>»>»»", "Option<Vec<T>>", "«u8»"},
        {"«Option»<u8>", "Option<T>", "u8"},
    };
    for (const auto& c : cases) {
        const Source source(c.type);
        syntax::Cursor cursor(source.tokens().range());
        const TypeNode type = TypeNode::parse(cursor).value();
        EXPECT_EQ(ty::Ty::from_type(type)->as_str(), c.shape) << c.type;
        EXPECT_EQ(source.excerpt(ty::Ty::from_type(type).span()), c.type);
        EXPECT_EQ(spaced(ty::inner_type(type)), spaced(c.inner));
    }
    // Near misses: a qualified path, a second argument or an argument that is no type is enough to
    // lose the shape, and the inner type is then the type itself.
    for (const char* other :
         {"«()»", "(u8,)", "Vec", "Vec<u8, A>", "Option<'a>", "Option<«1»>", "Option<T = u8>",
          "::Vec<u8>", "a::Vec<u8>", "<A>::Vec<u8>", "Vec<u8>::A", "(Vec<u8>)", "r#Vec<u8>",
          "Vec(u8)", "Vec<u8> + Send", "&Vec<u8>"}) {
        const Source source(other);
        syntax::Cursor cursor(source.tokens().range());
        const TypeNode type = TypeNode::parse(cursor).value();
        EXPECT_EQ(ty::Ty::from_type(type)->as_str(), "...other...") << other;
        EXPECT_EQ(spaced(ty::inner_type(type)), spaced(other));
    }
}

TEST(DocComments, LinesLoseOneSpaceAndTheBlankEnds) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"///\n/// \u3000\n///   a\n///\tb\n///\n///c\n///\n", {"  a", "\tb", "", "c"}},
        {R"(#[doc = "a\n b"] #[doc(hidden)] #[doc = m!()] #[x = "y"] #[doc = «r"c"»])",
         {"a", "b", "c"}},
        {"/**\n a\n */", {"", "a"}},
        {"///\n", {}},
    };
    for (const auto& [text, lines] : cases) {
        const Source source(text);
        syntax::Cursor cursor(source.tokens().range());
        EXPECT_EQ(doc_comments::extract_doc_comment(AttributeNode::parse_outer(cursor).value()),
                  lines);
    }
}

TEST(DocComments, LinesBecomeAShortAndALongText) {
    enum Mode { Verbatim = 0, Processed = 1, ForceLong = 2 };
    // Processing joins the lines of a paragraph and drops one final period from the short text,
    // though `Wait..` keeps both. The long text exists if a blank line occurs or it is forced, and
    // it keeps its periods. Verbatim text keeps line breaks and spaces.
    const struct {
        std::vector<std::string> lines;
        int mode;
        const char* short_text;
        std::optional<std::string> long_text;
    } cases[] = {
        {{" Print the ", "name."}, Processed, "Print the name", std::nullopt},
        {{"Print."}, Processed | ForceLong, "Print", "Print."},
        {{"Wait.."}, Processed, "Wait..", std::nullopt},
        {{"A.", "", " ", "B", "c.", "", "D."}, Processed | ForceLong, "A", "A.\n\nB c.\n\nD."},
        {{"", "A."}, Processed, "A", "A."},
        {{" Print", "it."}, Verbatim, " Print\nit.", std::nullopt},
        {{"Print."}, Verbatim | ForceLong, "Print.", "Print."},
        {{"A", "b.", " ", "C"}, Verbatim, "A\nb.", "A\nb.\n \nC"},
        {{"", "A"}, Verbatim, "", "\nA"},
    };
    for (const auto& c : cases) {
        const auto help = doc_comments::format_doc_comment(c.lines, (c.mode & Processed) != 0,
                                                           (c.mode & ForceLong) != 0);
        EXPECT_EQ(help.short_text, c.short_text);
        EXPECT_EQ(help.long_text, c.long_text);
    }
}

} // namespace
} // namespace zilt_derive::utils
