#include "data_manage/cleaning.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "base/files.h"
#include "base/job.h"
#include "base/text.h"
#include "data_manage/locations.h"
#include "data_manage/progress.h"
#include "db/open.h"
#include "db/owner.h"
#include "db/sql/transaction.h"
#include "json/write.h"

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kCancelledEarly = "已取消，未清理任何数据";

constexpr std::size_t kRowsPerBatch = 500;
constexpr std::chrono::milliseconds kReportInterval(80);

struct Category {
    std::string_view key;
    std::string_view label;
    bool CleanOptions::*option;
    /// Null for one that is not in the store.
    std::vector<RowSet> (*rows)(const CleanOptions&) = nullptr;

    bool is_chosen(const CleanOptions& options) const { return options.all || options.*option; }
};

constexpr Category kCategories[] = {
    {"todos", "待办事项", &CleanOptions::todos, todo_rows},
    {"customers", "客户资料", &CleanOptions::customers, customer_rows},
    {"collect", "采集数据", &CleanOptions::collect, collected_rows},
    {"cart", "购物车", &CleanOptions::cart, cart_rows},
    {"files", "导入结果与更新缓存", &CleanOptions::all},
    {"logs", "日志", &CleanOptions::logs},
};

struct Stage {
    std::string_view name;
    std::int32_t percent;
    bool can_cancel;
    std::string_view message;
};

constexpr Stage kBackup{"backup", 0, true, "正在备份数据，请稍候…"};
constexpr Stage kClean{"clean", 5, true, "正在清理数据…"};
constexpr Stage kRestore{"restore", 95, false, "正在恢复清理前的数据，请稍候…"};
constexpr Stage kFiles{"files", 95, false, "正在清理导入结果与更新缓存…"};
constexpr Stage kFinish{"finish", 97, false, "正在收尾…"};

/// The rows that one step removes, table by table.
struct Deletion {
    CleanStep& step;
    std::vector<std::pair<std::string_view, std::vector<std::int64_t>>> tables;
};

/// One run. Until the commit, a failure carries the closing message.
class Cleaning {
public:
    explicit Cleaning(const CleanJob& job) : job_(job) {
        for (const Category& category : kCategories) {
            if (category.is_chosen(job.options)) {
                progress_.steps.push_back({category.key, category.label});
            }
        }
    }

    /// Gives the last payload, unsent.
    DataCleanProgress run() && {
        enter(kBackup);
        const Result<> cleaned = clean_store(*job_.db.lock());
        if (cleaned) {
            remove_files();
            finish();
        } else {
            discard_backup();
            progress_.message = cleaned.error();
        }
        progress_.stage = "done";
        progress_.canCancel = false;
        progress_.finished = true;
        if (has_begun_deleting_) {
            for (const CleanStep& step : progress_.steps) {
                progress_.touched.push_back(step.key);
            }
        }
        return std::move(progress_);
    }

private:
    Result<> clean_store(LocalDb& db) {
        database_ = db.path();
        const Result<Path> backup = back_up_store(db, job_.folders, "before-cleaning");
        if (!backup) {
            return fail("{}。未清理任何数据", backup.error());
        }
        backup_to_discard_ = *backup;
        progress_.backupPath = path_text(*backup);

        const Result<std::vector<Deletion>> deletions = find_deletions(db);
        if (!deletions) {
            return fail("统计待清理数据失败：{}。未清理任何数据", deletions.error());
        }
        if (!check_cancel()) {
            return fail(kCancelledEarly);
        }
        Result<Transaction> transaction = Transaction::begin(db);
        if (!transaction) {
            return fail("清理失败：{}。未清理任何数据", transaction.error());
        }
        const Result<> deleted = delete_and_commit(db, *deletions, *transaction);
        return deleted ? deleted : restore(*transaction, deleted.error());
    }

    Result<std::vector<Deletion>> find_deletions(LocalDb& db) {
        const std::string owner = data_owner_uid(db);
        std::vector<Deletion> deletions;
        for (const Category& category : kCategories) {
            CleanStep* const step = find_step(category.key);
            if (step == nullptr || category.rows == nullptr) {
                continue;
            }
            deletions.push_back({*step});
            for (const RowSet& rows : category.rows(job_.options)) {
                TRY_ASSIGN(std::vector<std::int64_t> ids, find_rows(db, rows, owner));
                step->total += std::ssize(ids);
                deletions.back().tables.emplace_back(rows.table, std::move(ids));
            }
            total_ += step->total;
        }
        return deletions;
    }

    Result<> delete_and_commit(LocalDb& db, const std::vector<Deletion>& deletions,
                               Transaction& transaction) {
        has_begun_deleting_ = true;
        enter(kClean);
        for (const auto& [step, tables] : deletions) {
            step.state = "running";
            progress_.message = fmt::format("正在清理{}…", step.label);
            for (const auto& [table, ids] : tables) {
                TRY(delete_in_batches(db, step, table, ids));
            }
            step.state = "done";
            report();
        }
        TRY(check_cancel()); // the last payload still offered it
        return transaction.commit();
    }

    Result<> delete_in_batches(LocalDb& db, CleanStep& step, std::string_view table,
                               std::span<const std::int64_t> ids) {
        while (!ids.empty()) {
            const auto batch = ids.first(std::min(ids.size(), kRowsPerBatch));
            ids = ids.subspan(batch.size());
            TRY(check_cancel());
            TRY(delete_rows(db, table, batch));

            step.deleted += std::ssize(batch);
            progress_.deletedTotal += std::ssize(batch);
            progress_.percent =
                kClean.percent + static_cast<std::int32_t>(progress_.deletedTotal * 90 / total_);
            if (Clock::now() - last_report_ >= kReportInterval) {
                report();
            }
        }
        return {};
    }

    Failure restore(Transaction& transaction, std::string_view error) {
        enter(kRestore);
        const std::string cause = progress_.cancelled ? "" : fmt::format("清理失败：{}。", error);
        if (const Result<> undone = transaction.roll_back(); !undone) {
            backup_to_discard_.clear();
            progress_.cancelled = false;
            return fail("{}自动恢复失败：{}。备份文件保留在：{}", cause, undone.error(),
                        progress_.backupPath);
        }
        for (CleanStep& step : progress_.steps) {
            step.state = "pending";
            step.deleted = 0;
        }
        if (progress_.cancelled && progress_.deletedTotal == 0) {
            has_begun_deleting_ = false;
            return fail(kCancelledEarly);
        }
        progress_.deletedTotal = 0;
        return progress_.cancelled ? fail("已取消，已恢复清理前的数据")
                                   : fail("{}已恢复清理前的数据", cause);
    }

    void remove_files() {
        if (CleanStep* const step = find_step("files")) {
            step->state = "running";
            enter(kFiles);
            const Emptied emptied = empty_file_locations(database_, job_.folders);
            files_left_ += emptied.left;
            step->total = step->deleted = emptied.removed;
            step->state = "done";
            report();
        }
    }

    void finish() {
        enter(kFinish);
        discard_backup();
        if (progress_.deletedTotal > 0) {
            progress_.message = "正在回收磁盘空间…";
            report();
            (void)compact(*job_.db.lock()); // the rows are gone even if their room is not
        }
        if (CleanStep* const logs = find_step("logs")) {
            logs->state = "done";
            progress_.clearLogs = true;
        }
        progress_.ok = true;
        progress_.percent = 100;
        progress_.message = success_message();
        if (files_left_ > 0) {
            progress_.message += fmt::format("；有 {} 个文件未能删除", files_left_);
        }
    }

    std::string success_message() const {
        const std::int64_t rows = progress_.deletedTotal;
        if (rows == 0) {
            return progress_.clearLogs ? "清理完成，已清空日志" : "清理完成，没有需要清理的数据";
        }
        return progress_.clearLogs ? fmt::format("清理完成，共清理 {} 条数据，并已清空日志", rows)
                                   : fmt::format("清理完成，共清理 {} 条数据", rows);
    }

    void discard_backup() {
        if (!backup_to_discard_.empty()) {
            std::error_code error;
            std::filesystem::remove(backup_to_discard_, error);
            files_left_ += error ? 1 : 0;
        }
    }

    Result<> check_cancel() {
        progress_.cancelled = job_.cancel.is_set();
        return progress_.cancelled ? fail("cancelled") : Result<>();
    }

    /// Null unless it was chosen.
    CleanStep* find_step(std::string_view key) {
        const auto step = std::ranges::find(progress_.steps, key, &CleanStep::key);
        return step == progress_.steps.end() ? nullptr : &*step;
    }

    void enter(const Stage& stage) {
        progress_.stage = stage.name;
        progress_.percent = stage.percent;
        progress_.canCancel = stage.can_cancel;
        progress_.message = stage.message;
        report();
    }

    void report() {
        last_report_ = Clock::now();
        job_.events.send(kCleanProgressEvent, json::write(progress_));
    }

    const CleanJob& job_;
    DataCleanProgress progress_;
    Clock::time_point last_report_;
    Path database_;
    Path backup_to_discard_;
    std::int64_t total_ = 0;
    std::int64_t files_left_ = 0;
    bool has_begun_deleting_ = false;
};

Result<> check_clean_options(const CleanOptions& options) {
    if (options.all && trim(options.confirmText) != kConfirmText) {
        return fail("请输入“确认清空”以确认清空所有数据");
    }
    const auto is_chosen = [&](const Category& category) { return category.is_chosen(options); };
    if (std::ranges::none_of(kCategories, is_chosen)) {
        return fail("请先选择要清理的内容");
    }
    return {};
}

void report_end(EventSink& events, const DataCleanProgress& last) {
    if (std::ranges::count(last.touched, "todos") > 0) {
        events.send("todos-updated", "0");
    }
    events.send(kCleanProgressEvent, json::write(last));
}

} // namespace

Result<> start_data_clean(const CleanJob& job, ThreadPool& background) {
    TRY(check_clean_options(job.options));
    Flag::Hold running = job.running.hold();
    if (job.importing.is_set()) {
        return fail("客户资料正在导入，请导入结束后再清理");
    }
    if (!running) {
        return fail("已有清理任务正在进行");
    }
    job.cancel.clear();
    const auto run_data_clean = [job] { return Cleaning(job).run(); };
    if (!start_job(background, std::move(running), run_data_clean,
                   std::bind_front(report_end, std::ref(job.events)))) {
        return fail("启动清理线程失败：{}", kNoThread);
    }
    return {};
}

} // namespace ostrel
