#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "sheet/writer.h"

// What all sheets of the export share.
namespace ostrel {

struct ExportFormats {
    explicit ExportFormats(WorkbookWriter& workbook);

    CellFormat header;
    CellFormat title;
    CellFormat data;
    CellFormat text;
    CellFormat failed;
};

/// In characters, by what the header says.
double export_column_width(std::string_view header);

/// Whether the column holds long runs of digits, which a spreadsheet would round as numbers.
bool is_text_column(std::string_view header);

/// 成功, 部分成功 or 失败.
std::string export_status_label(std::string_view fetch_status);

template <class Line>
struct Column {
    std::string_view header;
    /// Null for the running number.
    std::string (*value)(const Line&) = nullptr;
    /// Zero takes `export_column_width`.
    double width = 0;
};

/// A sheet of one header row and one row for each line.
template <class Line>
struct Table {
    std::string_view name;
    std::span<const Column<Line>> columns;
    /// Stands under the header when there is no line.
    std::string_view empty_text;
    bool dashes_blanks = true;
};

template <class Line, class Lines>
Result<> write_table(WorkbookWriter& workbook, const ExportFormats& formats,
                     const Table<Line>& table, const Lines& lines) {
    TRY_ASSIGN(SheetWriter sheet, workbook.add_sheet(std::string(table.name)));
    TRY(sheet.set_autofilter(table.columns.size(), lines.size()));
    std::vector<CellFormat> cell_formats;
    for (const auto& [header, value, width] : table.columns) {
        const std::size_t at = cell_formats.size();
        const bool is_text = is_text_column(header);
        TRY(sheet.set_column(at, width > 0 ? width : export_column_width(header),
                             is_text ? formats.text : nullptr));
        TRY(sheet.write(0, at, std::string(header), formats.header));
        cell_formats.push_back(is_text ? formats.text : formats.data);
    }

    std::size_t row = 0;
    for (const Line& line : lines) {
        ++row;
        for (std::size_t at = 0; at < table.columns.size(); ++at) {
            const auto value = table.columns[at].value;
            std::string text = value == nullptr ? std::to_string(row) : value(line);
            const bool is_dashed = table.dashes_blanks && is_blank(text);
            TRY(sheet.write(row, at, is_dashed ? "-" : std::move(text), cell_formats[at]));
        }
    }
    return lines.empty() ? sheet.write(1, 0, std::string(table.empty_text), formats.data)
                         : Result<>();
}

} // namespace ostrel
