#include "import/job.h"

#include <functional>
#include <memory>

#include "base/app_folders.h"
#include "base/files.h"
#include "base/job.h"
#include "base/text.h"
#include "db/owner.h"
#include "json/write.h"

namespace ostrel {
namespace {

void emit_import_progress(EventSink& events, const ImportProgress& progress) {
    events.send("import-progress", json::write(progress));
}

void report_end(EventSink& events, const ImportProgress& last) {
    emit_import_progress(events, last);
    if (last.todoAdded > 0) {
        events.send("todos-updated", json::write(last.todoAdded));
    }
}

Result<> copy_whole(const Path& source, const Path& target) {
    TRY_ASSIGN(const std::string bytes, read_file(source));
    return replace_file(target, bytes);
}

} // namespace

Result<ImportProgress> start_import(const ImportJob& job, ThreadPool& background,
                                    const Path& path) {
    Flag::Hold running = job.running.hold();
    if (!running) {
        return fail("已有导入任务正在进行，请稍候");
    }
    // It would delete rows that are reported as saved. Each side sets its own flag before it tests
    // the other's, so the two cannot both pass.
    if (job.cleaning.is_set()) {
        return fail("已有清理任务正在进行");
    }

    TRY_ASSIGN(const Dicts dicts, load_dicts(*job.db.lock()));
    TRY_ASSIGN(ImportWorkbook read, read_import_workbook(path, dicts));
    const auto workbook = std::make_shared<const ImportWorkbook>(std::move(read));
    const std::string name = signed_in_owner_name(*job.db.lock()).value_or("");
    const Path folder = import_results_folder(job.db.lock()->path());
    const auto on_progress = [job](auto& progress) { emit_import_progress(job.events, progress); };
    const ImportRun run{job.db, *workbook, job.cancel, on_progress, first_non_empty({name, "本机"}),
                        folder};

    job.cancel.clear();
    job.last_result.lock()->clear();
    const auto run_import_job = [job, run, workbook] {
        ImportEnd end = import_rows_and_report(run);
        *job.last_result.lock() = std::move(end.result);
        return std::move(end.progress);
    };
    if (!start_job(background, std::move(running), run_import_job,
                   std::bind_front(report_end, std::ref(job.events)))) {
        return fail("启动导入线程失败：{}", kNoThread);
    }
    return count_rows_by_kind(*workbook);
}

Result<> save_last_import_result(Guarded<Path>& last_result, const Path& path) {
    const Path source = *last_result.lock();
    if (!path_exists(source).value_or(false)) {
        return fail("没有可下载的导入结果");
    }
    const Result<> copied = copy_whole(source, path);
    return copied ? copied : fail("保存结果失败：{}", copied.error());
}

} // namespace ostrel
