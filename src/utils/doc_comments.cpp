#include "utils/doc_comments.h"

#include "text/unicode.h"

namespace zilt_derive::utils::doc_comments {
namespace {

using Lines = std::span<const std::string>;

bool is_blank(std::string_view text) {
    return text::trim_start(text).empty();
}

void append_lines(std::vector<std::string>& lines, std::string_view text) {
    for (;;) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        lines.emplace_back(line.starts_with(' ') ? line.substr(1) : line);
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

/// The lines before the first blank one.
Lines leading_paragraph(Lines lines) {
    std::size_t count = 0;
    while (count < lines.size() && !is_blank(lines[count]))
        ++count;
    return lines.first(count);
}

bool has_blank_line(Lines lines) {
    return leading_paragraph(lines).size() < lines.size();
}

std::string join(Lines texts, std::string_view separator) {
    std::string joined;
    for (const std::string& text : texts)
        joined.append(&text == texts.data() ? "" : separator).append(text);
    return joined;
}

std::string merge_lines(Lines paragraph) {
    std::string merged;
    for (const std::string& line : paragraph)
        merged.append(merged.empty() ? "" : " ").append(text::trim(line));
    return merged;
}

std::vector<std::string> split_paragraphs(Lines lines) {
    std::vector<std::string> paragraphs;
    while (!lines.empty()) {
        const Lines paragraph = leading_paragraph(lines);
        if (!paragraph.empty())
            paragraphs.push_back(merge_lines(paragraph));
        lines = lines.subspan(paragraph.empty() ? 1 : paragraph.size());
    }
    return paragraphs;
}

HelpText parse_markdown(Lines lines) {
    if (!has_blank_line(lines))
        return {merge_lines(lines), std::nullopt};
    const std::vector<std::string> paragraphs = split_paragraphs(lines);
    return {paragraphs.at(0), join(paragraphs, "\n\n")};
}

HelpText keep_verbatim(Lines lines) {
    if (!has_blank_line(lines))
        return {join(lines, "\n"), std::nullopt};
    return {join(leading_paragraph(lines), "\n"), join(lines, "\n")};
}

void remove_period(std::string& text) {
    if (text.ends_with('.') && !text.ends_with(".."))
        text.pop_back();
}

} // namespace

std::vector<std::string> extract_doc_comment(std::span<const AttributeNode> attrs) {
    std::vector<std::string> lines;
    for (const AttributeNode& attr : attrs) {
        const auto literal = attr.path_is("doc") ? attr.string_value() : std::nullopt;
        if (!literal)
            continue;
        const std::string text = literal->value();
        if (!lines.empty() || !is_blank(text))
            append_lines(lines, text);
    }
    while (!lines.empty() && is_blank(lines.back()))
        lines.pop_back();
    return lines;
}

HelpText format_doc_comment(Lines lines, bool preprocess, bool force_long) {
    HelpText help = preprocess ? parse_markdown(lines) : keep_verbatim(lines);
    if (force_long && !help.long_text)
        help.long_text = help.short_text;
    if (preprocess)
        remove_period(help.short_text);
    return help;
}

} // namespace zilt_derive::utils::doc_comments
