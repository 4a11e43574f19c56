#include "update/download.h"

#include <functional>

#include "base/files.h"
#include "base/job.h"
#include "base/text.h"
#include "http/client.h"
#include "http/url.h"
#include "json/write.h"
#include "update/installer.h"
#include "update/progress.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::uint64_t kBytesPerReport = 262144;

/// A slow line may take as long as it needs, while something arrives.
constexpr HttpOptions kHttp{.connect_timeout = 20s, .stall_timeout = 60s};

struct DownloadJob {
    UpdateState& state;
    EventSink& events;
    std::string url;
    Path target;

    void report(const UpdateDownloadProgress& progress) const {
        events.send("update-download-progress", json::write(progress));
    }
};

/// Empty when it is no name. The separators of every platform count, a drive's colon among them.
std::string_view last_component(std::string_view path) {
    const std::string_view name = trim(path.substr(path.find_last_of("/\\:") + 1)); // npos + 1 is 0
    const bool is_only_dots = name.find_first_not_of('.') == std::string_view::npos;
    return is_only_dots || name.find('\0') != std::string_view::npos ? "" : name;
}

Result<> receive_into(const DownloadJob& job, const Path& path) {
    TRY_ASSIGN(HttpClient client, HttpClient::create(kHttp));
    TRY_ASSIGN(File file, File::open(path, File::Mode::Update));
    std::uint64_t downloaded = 0;
    std::uint64_t reported = 0;
    const auto receive = [&](std::string_view piece, std::uint64_t total) -> Result<> {
        TRY(file.write(piece));
        downloaded += piece.size();
        if (downloaded - reported >= kBytesPerReport || downloaded == total) {
            reported = downloaded;
            job.report(receiving_progress(downloaded, total));
        }
        return {};
    };
    return download(client, job.url, {receive, job.state.download_cancel_flag});
}

Result<> write_installer(const DownloadJob& job, const Path& path) {
    TRY(receive_into(job, path));
    if (const std::string digest = *job.state.installer_digest.lock(); !digest.empty()) {
        TRY(check_digest(path, digest));
    }
    if (job.state.download_cancel_flag.is_set()) {
        return fail("cancelled");
    }
    std::error_code error;
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add, error);
    return check(error);
}

Result<> fetch_installer(const DownloadJob& job) {
    if (const Result<> valid = check_web_url(job.url); !valid) {
        return fail("下载地址无效: {}", valid.error());
    }
    const Path folder = job.target.parent_path();
    TRY(create_folder(folder, Access::UserOnly));
    discard_partial_files(folder);
    const auto write = [&](const Path& sibling) { return write_installer(job, sibling); };
    TRY(replace_file(job.target, write, Access::UserOnly));
    *job.state.downloaded_installer.lock() = job.target;
    return {};
}

/// Gives the last payload, unsent.
UpdateDownloadProgress run_update_download(const DownloadJob& job) {
    job.report({.phase = "开始下载", .ok = true, .message = "正在连接…"});
    const Result<> fetched = fetch_installer(job);
    if (fetched) {
        return {.percent = 100,
                .phase = "下载完成",
                .finished = true,
                .ok = true,
                .message = "下载完成，可以开始安装",
                .localPath = path_text(job.target)};
    }
    if (job.state.download_cancel_flag.is_set()) {
        return {.phase = "已取消", .finished = true, .message = "已取消下载"};
    }
    return {.phase = "下载失败", .finished = true, .message = fetched.error()};
}

} // namespace

std::string installer_file_name(std::string_view url, std::string_view file_name) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    // The host is no file name.
    if (const auto scheme_end = path.find("://"); scheme_end != std::string_view::npos) {
        const auto path_start = path.find('/', scheme_end + 3);
        path = path_start == std::string_view::npos ? "" : path.substr(path_start);
    }
    return first_non_empty({last_component(file_name), last_component(path), "ostrel-update.bin"});
}

Result<> start_update_download(UpdateState& state, const AppFolders& folders, EventSink& events,
                               ThreadPool& background, std::string_view url,
                               std::string_view file_name) {
    Flag::Hold running = state.download_running_flag.hold();
    if (!running) {
        return fail("已有下载任务进行中");
    }
    url = trim(url);
    if (url.empty()) {
        return fail("下载地址为空");
    }
    state.download_cancel_flag.clear();
    state.downloaded_installer.lock()->reset();

    const DownloadJob job{
        state, events, std::string(url),
        updates_folder(folders) / path_from_text(installer_file_name(url, file_name))};
    if (!start_job(background, std::move(running), std::bind_front(run_update_download, job),
                   std::bind_front(&DownloadJob::report, job))) {
        return fail(std::string(kNoThread));
    }
    return {};
}

} // namespace ostrel
