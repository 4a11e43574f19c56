#include "update/installer.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

/// Lets the page hear the answer first.
constexpr std::chrono::milliseconds kExitDelay(500);

Result<> start_checked(Launcher& launcher, const Path& path, const Path& folder,
                       std::string_view digest) {
    std::error_code error;
    const Path file = fs::canonical(path, error); // where `..` and links truly lead
    TRY(check(error));
    if (!fs::equivalent(file.parent_path(), folder, error) || !fs::is_regular_file(file, error)) {
        return fail("不是更新下载目录中的文件");
    }
    if (digest.empty()) {
        return fail("没有可用于校验的版本信息，请先检查更新");
    }
    TRY(check_digest(file, digest));
    return launcher.start_program(file);
}

} // namespace

Result<> check_digest(const Path& file, std::string_view digest) {
    TRY_ASSIGN(const std::string found, sha256_of_file(file));
    if (to_hex(found) != digest) {
        return fail("安装包校验失败：SHA-256 与版本信息不一致");
    }
    return {};
}

Result<> launch_installer(UpdateState& state, const AppFolders& folders, Launcher& launcher,
                          const std::optional<std::string>& local_path) {
    const std::optional<Path> path = local_path && !is_blank(*local_path)
                                         ? path_from_text(*local_path)
                                         : *state.downloaded_installer.lock();
    if (!path) {
        return fail("未找到已下载的安装包");
    }
    if (!path_exists(*path).value_or(false)) {
        return fail("安装包不存在: {}", path_text(*path));
    }
    const std::string digest = *state.installer_digest.lock();
    const Result<> started = start_checked(launcher, *path, updates_folder(folders), digest);
    if (!started) {
        return fail("启动安装程序失败: {}", started.error());
    }
    launcher.exit_after(kExitDelay);
    return {};
}

} // namespace ostrel
