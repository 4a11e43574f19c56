#include "import/result.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "import/styles.h"

namespace ostrel {
namespace {

constexpr double kCopiedWidth = 16;
constexpr double kResultWidth = 44;
constexpr double kSummaryWidths[] = {14, 22, 12, 40, 12, 50};

using Details = std::vector<ImportDetail>;

std::string_view result_text(RowResult result) {
    return result == RowResult::Saved ? "成功" : result == RowResult::Failed ? "失败" : "未处理";
}

class ResultWriter {
public:
    ResultWriter(WorkbookWriter& target, const ImportWorkbook& workbook, const ImportReport& report)
        : target_(target), workbook_(workbook), report_(report) {}

    Result<> write() {
        for (const RawSheet& sheet : workbook_.sheets) {
            if (sheet.name != kImportSummarySheet) { // that of an earlier import
                TRY(copy_sheet(sheet));
            }
        }
        TRY_ASSIGN(SheetWriter summary, target_.add_sheet(std::string(kImportSummarySheet)));
        for (std::size_t column = 0; column < std::size(kSummaryWidths); ++column) {
            TRY(summary.set_column(column, kSummaryWidths[column], nullptr));
        }
        TRY(write_facts(summary));
        TRY(write_totals(summary));
        return write_details(summary);
    }

private:
    Result<> copy_sheet(const RawSheet& source) {
        TRY_ASSIGN(SheetWriter sheet, target_.add_sheet(source.name));
        const std::size_t width = source.width();
        for (std::size_t column = 0; column < width; ++column) {
            TRY(sheet.set_column(column, kCopiedWidth, nullptr));
        }
        for (std::size_t index = 0; index < workbook_.recognised.size(); ++index) {
            if (workbook_.recognised[index].spec.sheet_name == source.name) {
                return copy_with_results(sheet, source, workbook_.recognised[index],
                                         report_.details[index]);
            }
        }
        return copy_cells(sheet, source.cells, body_);
    }

    /// The sheet's rows and the imported ones among them are both in order, so one pass pairs them.
    Result<> copy_with_results(SheetWriter& sheet, const RawSheet& source,
                               const ImportSheetRows& imported, const Details& details) {
        const std::size_t column = source.width();
        TRY(sheet.set_column(column, kResultWidth, nullptr));
        std::size_t next = 0;
        for (const RawRow cells : source.rows()) {
            const std::size_t row = cells.front().row;
            if (row == imported.header_row) {
                TRY(copy_cells(sheet, cells, header_));
                TRY(sheet.write(row, column, "导入结果", header_));
            } else if (next < details.size() && imported.rows[next].row_number == row + 1) {
                const auto& [result, note] = details[next++];
                const bool is_saved = result == RowResult::Saved;
                TRY(copy_cells(sheet, cells, is_saved ? body_ : failed_));
                TRY(sheet.write(row, column, fmt::format("{}：{}", result_text(result), note),
                                is_saved ? success_ : failed_));
            } else {
                TRY(copy_cells(sheet, cells, body_));
            }
        }
        return {};
    }

    static Result<> copy_cells(SheetWriter& sheet, std::span<const RawCell> cells,
                               CellFormat format) {
        for (const RawCell& cell : cells) {
            TRY(sheet.write(cell.row, cell.column, std::string(cell.text), format));
        }
        return {};
    }

    Result<> write_facts(SheetWriter& summary) {
        const std::pair<const char*, std::string> facts[] = {
            {"账号", report_.account},
            {"导入文件", workbook_.file_name},
            {"开始时间", report_.started_at},
            {"结束时间", now_ymd_hms()},
            {"状态", report_.cancelled ? "已取消（部分未处理）" : "已完成"},
            {"新增待办事项", fmt::format("{} 条", report_.todo_added)},
        };
        TRY(write_line(summary, {"客户资料导入汇总"}, title_));
        for (const auto& [label, value] : facts) {
            TRY(summary.write(row_, 0, label, header_));
            TRY(summary.write(row_++, 1, value, body_));
        }
        return {};
    }

    Result<> write_totals(SheetWriter& summary) {
        ++row_;
        TRY(write_line(summary, {"类型", "总数", "成功", "失败", "未处理"}, header_));
        for (std::size_t index = 0; index < report_.details.size(); ++index, ++row_) {
            const Details& details = report_.details[index];
            const auto count = [&](RowResult result) {
                return static_cast<std::size_t>(
                    std::ranges::count(details, result, &ImportDetail::result));
            };
            const std::size_t failures = count(RowResult::Failed);
            const std::string name(workbook_.recognised[index].spec.sheet_name);
            TRY(summary.write(row_, 0, name, body_));
            TRY(summary.write_number(row_, 1, details.size(), body_));
            TRY(summary.write_number(row_, 2, count(RowResult::Saved), body_));
            TRY(summary.write_number(row_, 3, failures, failures > 0 ? failed_ : body_));
            TRY(summary.write_number(row_, 4, count(RowResult::Unprocessed), body_));
        }
        return {};
    }

    Result<> write_details(SheetWriter& summary) {
        ++row_;
        TRY(write_line(summary, {"导入明细"}, title_));
        TRY(write_line(summary, {"序号", "工作表", "行号", "名称/标识", "结果", "说明"}, header_));
        std::size_t number = 0;
        for (std::size_t index = 0; index < report_.details.size(); ++index) {
            const ImportSheetRows& imported = workbook_.recognised[index];
            for (std::size_t at = 0; at < imported.rows.size(); ++at, ++row_) {
                const auto& [result, note] = report_.details[index][at];
                CellFormat format = result == RowResult::Saved ? body_ : failed_;
                TRY(summary.write_number(row_, 0, ++number, format));
                TRY(summary.write(row_, 1, std::string(imported.spec.sheet_name), format));
                TRY(summary.write_number(row_, 2, imported.rows[at].row_number, format));
                TRY(summary.write(row_, 3, std::string(imported.rows[at].label), format));
                TRY(summary.write(row_, 4, std::string(result_text(result)), format));
                TRY(summary.write(row_, 5, note, format));
            }
        }
        return {};
    }

    Result<> write_line(SheetWriter& summary, std::initializer_list<const char*> texts,
                        CellFormat format) {
        std::size_t column = 0;
        for (const char* const text : texts) {
            TRY(summary.write(row_, column++, text, format));
        }
        ++row_;
        return {};
    }

    WorkbookWriter& target_;
    const ImportWorkbook& workbook_;
    const ImportReport& report_;
    CellFormat header_ = target_.add_format(kImportHeaderStyle);
    CellFormat body_ = target_.add_format({});
    CellFormat failed_ = target_.add_format({.color = 0xFF0000});
    CellFormat success_ = target_.add_format({.color = 0x15803D});
    CellFormat title_ = target_.add_format({.size = 12, .is_bold = true, .color = 0x1E3A8A});
    /// The summary's next row.
    std::size_t row_ = 0;
};

} // namespace

std::string result_file_stem(std::string_view account) {
    std::string safe(account);
    const auto is_refused = [](char c) {
        return static_cast<unsigned char>(c) < ' ' || contains(R"(\/:*?"<>|)", {&c, 1});
    };
    std::ranges::replace_if(safe, is_refused, '_');

    std::string_view stem = trim(safe);
    while (stem.starts_with('.') || stem.ends_with('.')) {
        stem = trim(stem.substr(stem.starts_with('.') ? 1 : 0, stem.size() - 1));
    }
    return first_non_empty({stem, "本机"});
}

std::string result_file_name(const ImportReport& report) {
    std::string stamp = report.started_at;
    std::erase_if(stamp, [](char c) { return c < '0' || c > '9'; });
    return fmt::format("{}{}.xlsx", result_file_stem(report.account), stamp);
}

Result<> write_result_workbook(const Path& path, const ImportWorkbook& workbook,
                               const ImportReport& report) {
    TRY(create_folder(path.parent_path(), Access::UserOnly));
    discard_partial_files(path.parent_path());
    const auto fill = [&](WorkbookWriter& target) {
        return ResultWriter(target, workbook, report).write();
    };
    return write_workbook(path, fill, Access::UserOnly);
}

} // namespace ostrel
