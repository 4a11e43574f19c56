#include "import/blanks/splice.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"

namespace ostrel {
namespace {

constexpr std::size_t kNowhere = std::string::npos;

constexpr std::string_view kAfterValidations[] = {
    "<hyperlinks", "<printOptions",  "<pageMargins", "<pageSetup", "<headerFooter",
    "<drawing",    "<legacyDrawing", "<tableParts",  "<extLst",    "</worksheet>",
};

/// From the first `start` through the next `end`, or through the text's end. Empty without a start.
std::string_view stretch(std::string_view text, std::string_view start, std::string_view end) {
    text.remove_prefix(std::min(text.find(start), text.size()));
    const std::size_t last = text.find(end);
    return last == kNowhere ? text : text.substr(0, last + end.size());
}

std::string_view after(std::string_view text, std::string_view piece) {
    return text.substr(static_cast<std::size_t>(piece.data() - text.data()) + piece.size());
}

/// `piece` is a view into the text.
void splice(std::string& text, std::string_view piece, std::string_view by) {
    text.replace(static_cast<std::size_t>(piece.data() - text.data()), piece.size(), by);
}

void remove_element(std::string& xml, std::string_view name) {
    const std::string end = fmt::format("</{}>", name);
    if (const auto element = stretch(xml, fmt::format("<{}", name), end); element.ends_with(end)) {
        splice(xml, element, "");
    }
}

void rewrite_range_ref(std::string& xml, std::string_view prefix, std::size_t keep) {
    const auto range = xml_attr(stretch(xml, prefix, ">"), "ref");
    if (range && keep == 0) {
        splice(xml, *range, "A1");
    } else if (range && contains(*range, ":")) {
        splice(xml, range->substr(range->find_last_not_of("0123456789") + 1), std::to_string(keep));
    }
}

std::string rows_up_to(std::string_view rows, std::size_t keep) {
    std::string kept;
    for (std::string_view tag; !(tag = stretch(rows, "<row ", ">")).empty();) {
        const std::string_view row = tag.ends_with("/>") ? tag : stretch(rows, "<row ", "</row>");
        const auto number = parse_number<std::size_t>(xml_attr(tag, "r").value_or(""));
        if (number > 0 && number <= keep) {
            kept += row;
        }
        rows = after(rows, row);
    }
    return kept;
}

} // namespace

std::vector<std::string_view> xml_tags(std::string_view xml, std::string_view prefix) {
    std::vector<std::string_view> tags;
    for (std::string_view tag; !(tag = stretch(xml, prefix, ">")).empty(); xml = after(xml, tag)) {
        tags.push_back(tag);
    }
    return tags;
}

std::optional<std::string_view> xml_attr(std::string_view tag, std::string_view name) {
    const auto from_value = split_once(tag, fmt::format(" {}=\"", name));
    const auto value = from_value ? split_once(from_value->second, "\"") : std::nullopt;
    return value ? std::optional(value->first) : std::nullopt;
}

std::string xml_escaped(std::string_view text) {
    const std::string safe = replace_all(replace_all(text, "&", "&amp;"), "\"", "&quot;");
    return replace_all(replace_all(safe, "<", "&lt;"), ">", "&gt;");
}

std::string trim_sheet_rows(std::string worksheet, std::size_t keep) {
    const std::string_view tag = stretch(worksheet, "<sheetData", ">");
    const auto rows = split_once(after(worksheet, tag), "</sheetData>");
    if (!rows) {
        return worksheet;
    }
    splice(worksheet, rows->first, rows_up_to(rows->first, keep));
    rewrite_range_ref(worksheet, "<dimension ", keep);
    if (keep > 0) {
        rewrite_range_ref(worksheet, "<autoFilter ", keep);
    } else {
        remove_element(worksheet, "mergeCells");
    }
    return worksheet;
}

std::string replace_validations(std::string worksheet, std::string_view block) {
    remove_element(worksheet, "dataValidations");
    std::size_t at = worksheet.size();
    for (const std::string_view tag : kAfterValidations) {
        at = std::min(at, worksheet.find(tag));
    }
    return worksheet.insert(at, block);
}

} // namespace ostrel
