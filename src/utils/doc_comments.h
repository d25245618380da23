// Doc comments as help text. The text is never interpreted as markup.
#pragma once

#include "syntax/attributes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zilt_derive::utils::doc_comments {

struct HelpText {
    std::string short_text;
    std::optional<std::string> long_text;
};

/// The lines of the doc comment among `attrs`, each less one leading space. Blank `///` lines at
/// the start are dropped, and the last line is never blank.
std::vector<std::string> extract_doc_comment(std::span<const AttributeNode> attrs);

/// The first paragraph as the short text, and the whole as the long text if there is a blank line
/// or `force_long` is set. With `preprocess`, the lines of each paragraph are merged and the short
/// text loses its final period. At least one of the lines is not blank.
HelpText format_doc_comment(std::span<const std::string> lines, bool preprocess, bool force_long);

} // namespace zilt_derive::utils::doc_comments
