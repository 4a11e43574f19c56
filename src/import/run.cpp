#include "import/run.h"

#include <algorithm>
#include <chrono>
#include <span>

#include "base/files.h"
#include "db/customers/todo_links.h"
#include "import/context.h"
#include "import/result.h"

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kBatchSize = 50;
constexpr std::chrono::milliseconds kProgressInterval(60);

class Importer {
public:
    explicit Importer(const ImportRun& run) : run_(run) {}

    ImportEnd run() {
        progress_.resultName = result_file_name(report_);
        announce();
        for (const ImportSheetRows& sheet : run_.workbook.recognised) {
            import_sheet(sheet, report_.details.emplace_back(sheet.rows.size()));
        }
        progress_.finished = true;
        progress_.cancelled = report_.cancelled;
        progress_.ok = !report_.cancelled;
        progress_.message = report_.cancelled ? "导入已取消" : "导入完成";
        store_todos();
        Path result = write_result();
        return {std::move(progress_), std::move(result)};
    }

private:
    void import_sheet(const ImportSheetRows& sheet, std::vector<ImportDetail>& details) {
        for (std::size_t done = 0; done < sheet.rows.size();) {
            if (report_.cancelled || run_.cancel.is_set()) {
                report_.cancelled = true;
                return;
            }
            const std::size_t size = std::min(kBatchSize, sheet.rows.size() - done);
            const auto batch = std::span(sheet.rows).subspan(done, size);
            for (const Result<ImportSaveOutcome>& outcome : save(sheet.spec.kind, batch)) {
                details[done] = record(sheet.rows[done], outcome);
                report_row(sheet, done++);
            }
        }
    }

    /// One entry for each row, also for those that fail before they reach the store.
    std::vector<Result<ImportSaveOutcome>> save(const CustKind& kind,
                                                std::span<const ImportRow> rows) {
        std::vector<Result<ImportSaveOutcome>> outcomes;
        std::vector<ImportSaveRow> resolved;
        for (const ImportRow& row : rows) {
            if (const auto found = row.error ? fail(*row.error) : context_.resolve(row)) {
                resolved.push_back(*found);
                outcomes.emplace_back();
            } else {
                outcomes.emplace_back(fail(found.error()));
            }
        }
        if (!resolved.empty()) {
            auto saved = save_import_rows(*run_.db.lock(), kind, resolved);
            auto next = saved.begin();
            for (Result<ImportSaveOutcome>& outcome : outcomes) {
                if (outcome) {
                    outcome = std::move(*next++);
                }
            }
        }
        return outcomes;
    }

    ImportDetail record(const ImportRow& row, const Result<ImportSaveOutcome>& outcome) {
        if (!outcome) {
            ++progress_.failCount;
            return {RowResult::Failed, outcome.error()};
        }
        context_.after_saved(row, *outcome);
        ++progress_.okCount;
        return {RowResult::Saved, outcome->inserted ? "新增" : "已存在，已更新非空字段"};
    }

    void report_row(const ImportSheetRows& sheet, std::size_t index) {
        progress_.currentKind = sheet.spec.sheet_name;
        progress_.currentIndex = static_cast<std::int32_t>(index + 1);
        progress_.currentTotal = static_cast<std::int32_t>(sheet.rows.size());
        progress_.currentName = sheet.rows[index].label;
        if (Clock::now() - announced_at_ >= kProgressInterval) {
            announce();
        }
    }

    void announce() {
        run_.on_progress(progress_);
        announced_at_ = Clock::now();
    }

    void store_todos() {
        const auto added = link_todos_to_customers(*run_.db.lock(), context_.take_candidates());
        if (!added) {
            progress_.message += fmt::format("；待办生成失败：{}", added.error());
        }
        progress_.todoAdded = report_.todo_added = static_cast<std::int32_t>(added.value_or(0));
    }

    Path write_result() {
        Path path = run_.result_folder / path_from_text(progress_.resultName);
        if (const Result<> written = write_result_workbook(path, run_.workbook, report_);
            !written) {
            progress_.message += fmt::format("；结果文件生成失败：{}", written.error());
            return {};
        }
        return path;
    }

    const ImportRun& run_;
    ImportReport report_{.account = run_.account, .started_at = now_ymd_hms()};
    ImportProgress progress_ = count_rows_by_kind(run_.workbook);
    ImportRunContext context_{run_.db, local_today()};
    Clock::time_point announced_at_;
};

} // namespace

ImportProgress count_rows_by_kind(const ImportWorkbook& workbook) {
    const auto count = [&](const CustKind& kind) {
        const auto sheet = std::ranges::find_if(
            workbook.recognised, [&](auto& candidate) { return &candidate.spec.kind == &kind; });
        return sheet == workbook.recognised.end() ? 0
                                                  : static_cast<std::int32_t>(sheet->rows.size());
    };
    return {count(kCustomer), count(kPolicy), count(kPlan), count(kBeneficiary)};
}

ImportEnd import_rows_and_report(const ImportRun& run) {
    return Importer(run).run();
}

} // namespace ostrel
