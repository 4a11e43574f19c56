#include "import/sheet_specs.h"

#include <algorithm>

#include "base/text.h"
#include "todo_rules/checks.h"

namespace ostrel {
namespace {

constexpr std::size_t kRowsSearched = 10;
constexpr std::ptrdiff_t kHeadersNeeded = 2;

} // namespace

std::string normalize_header_text(std::string_view text) {
    std::string packed;
    while (!(text = trim_start(text)).empty()) {
        packed += text.front();
        text.remove_prefix(1);
    }
    return replace_all(replace_all(packed, "*", ""), "＊", "");
}

std::optional<HeaderRow> find_header_row(const RawSheet& sheet, const ImportSheetSpec& spec) {
    for (const RawRow row : sheet.rows()) {
        HeaderRow headers{row.front().row};
        if (headers.index >= kRowsSearched) {
            break;
        }
        for (const RawCell& cell : row) {
            if (std::string text = normalize_header_text(cell.text); !text.empty()) {
                headers.columns.emplace(std::move(text), cell.column);
            }
        }
        const auto is_there = [&](const CustField& field) {
            return headers.columns.contains(field.label);
        };
        if (std::ranges::count_if(spec.kind.fields, is_there) >= kHeadersNeeded) {
            return headers;
        }
    }
    return std::nullopt;
}

std::string_view cell_by_header(const HeaderRow& headers, RawRow row, std::string_view header) {
    const auto found = headers.columns.find(header);
    return found == headers.columns.end() ? "" : present_or(text_at(row, found->second), "");
}

} // namespace ostrel
