/*
 * Sorts words by looking them up in three tables, whose overlaps carry the meaning: a word of the
 * later editions is both a keyword and a possible name.
 */
#include "syntax/keywords.h"

#include <span>

namespace zilt_derive::syntax {
namespace {

// Listing `_` here also keeps it from being read as a path segment.
constexpr std::string_view keywords_of_every_edition[] = {
    "_",      "abstract", "as",      "become",   "box",     "break", "const", "continue",
    "crate",  "do",       "else",    "enum",     "extern",  "false", "final", "fn",
    "for",    "if",       "impl",    "in",       "let",     "loop",  "macro", "match",
    "mod",    "move",     "mut",     "override", "priv",    "pub",   "ref",   "return",
    "self",   "Self",     "static",  "struct",   "super",   "trait", "true",  "type",
    "typeof", "unsafe",   "unsized", "use",      "virtual", "where", "while", "yield",
};

// can_be_name ignores this table, so `gen` passes both is_keyword and can_be_name.
constexpr std::string_view keywords_of_later_editions[] = {"async", "await", "dyn", "gen", "try"};

// These stand in the first table as well. can_be_name therefore refuses `self`, and only
// can_be_path_segment lets it through.
constexpr std::string_view path_keywords[] = {"crate", "self", "Self", "super"};

bool is_among(std::string_view word, std::span<const std::string_view> words) {
    for (const std::string_view candidate : words) {
        if (candidate == word)
            return true;
    }
    return false;
}

} // namespace

bool is_keyword(std::string_view word) {
    return !can_be_name(word) || is_among(word, keywords_of_later_editions);
}

bool can_be_name(std::string_view word) {
    return !is_among(word, keywords_of_every_edition);
}

bool can_be_path_segment(std::string_view word) {
    return can_be_name(word) || is_among(word, path_keywords);
}

} // namespace zilt_derive::syntax
