#include "import/job.h"

#include <exception>
#include <memory>

#include "base/files.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "db/open.h"
#include "db/owner.h"
#include "json/write.h"

namespace ostrel {
namespace {

void emit_import_progress(EventSink& events, const ImportProgress& progress) {
    events.send("import-progress", json::write(progress));
}

void run_import_job(const ImportJob& job, const ImportRun& run) {
    ImportEnd end{count_rows_by_kind(run.workbook)};
    try {
        end = import_rows_and_report(run);
    } catch (const std::exception& error) { // the page's dialog closes only after a last payload
        end.progress.finished = true;
        end.progress.message = fmt::format("导入失败：{}", error.what());
    }
    *job.last_result.lock() = end.result;
    job.running.clear();
    emit_import_progress(job.events, end.progress);
    if (end.progress.todoAdded > 0) {
        job.events.send("todos-updated", json::write(end.progress.todoAdded));
    }
}

Result<> copy_whole(const Path& source, const Path& target) {
    TRY_ASSIGN(const std::string bytes, read_file(source));
    return replace_file(target, bytes);
}

} // namespace

Result<ImportProgress> start_import(const ImportJob& job, ThreadPool& background,
                                    const Path& path) {
    if (!job.running.set()) {
        return fail("已有导入任务正在进行，请稍候");
    }
    bool has_started = false;
    const ScopeExit release([&] {
        if (!has_started) {
            job.running.clear();
        }
    });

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
    has_started = background.detach([job, run, workbook] { run_import_job(job, run); });
    if (!has_started) {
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
