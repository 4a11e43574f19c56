#include <gmock/gmock.h>

#include "app_config/deployment.h"
#include "base/identity.h"
#include "standin/release.h"
#include "support/desktop.h"
#include "support/file_size_limit.h"
#include "support/results.h"
#include "support/temp_folder.h"
#include "update/check.h"
#include "update/download.h"
#include "update/installer.h"
#include "update/progress.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using standin::kInstallerPath;
using standin::kManifestPath;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Update : public testing::Test {
protected:
    Update() { standin::announce(site, "optional"); }

    Result<UpdateCheckResult> check(std::string_view platform = kDeployment.update_platform) {
        return check_for_update(state, {site.origin() + kManifestPath, "usual", platform});
    }

    Result<> start(std::string_view address, std::string_view name = "") {
        return start_update_download(state, folders, events, background, address, name);
    }

    std::vector<Json> payloads() { return events.take_until_finished("update-download-progress"); }

    /// Gives the last payload.
    Json fetch(std::string_view address, std::string_view name = "") {
        must(start(address, name));
        return payloads().back();
    }

    std::string launch(const std::optional<std::string>& path = {}) {
        return failure_of(launch_installer(state, folders, launcher, path));
    }

    TempFolder temp;
    const AppFolders folders = temp.app_folders();
    const Path installer = temp / "data/updates/ostrel-setup.sh";
    UpdateState state;
    RecordedEvents events;
    RecordedLaunches launcher;
    ThreadPool background{2};
    standin::Faults faults;
    standin::Site site{0, faults};
    const std::string url = site.origin() + kInstallerPath;
};

TEST_F(Update, TheManifestDecides) {
    const Json platforms = {{"here", {{"url", "u"}, {"sha256", std::string(64, 'A')}}},
                            {"unchecked", {{"url", "u"}}}};
    const char* const forced = "版本已升级至 V10，当前版本已不支持，请更新再继续使用";
    const char* const none = "发现新版本 V10，但未找到本平台安装包地址";
    const std::tuple<const char*, bool, const char*, bool, bool, std::string> cases[] = {
        {"0.9", true, "here", false, false, fmt::format("当前已是最新版本 V{}", kVersion)},
        {"10", false, "here", true, false, "发现新版本 V10"},
        {"10", false, "elsewhere", false, false, none},
        {"10", false, "unchecked", false, false, none},
        {"10", true, "here", true, true, forced},
        {"10", true, "elsewhere", false, true, forced},
    };
    for (const auto& [version, force, platform, has_update, is_forced, message] : cases) {
        const Json manifest = {{"version", version}, {"force", force}, {"platforms", platforms}};
        site.serve(kManifestPath, manifest.dump(), standin::kJson);
        const UpdateCheckResult result = must(check(platform));
        EXPECT_EQ(std::tie(result.hasUpdate, result.forceUpdate, result.message),
                  std::tie(has_update, is_forced, message));
        EXPECT_EQ(result.changelogUrl, "usual");
    }
    standin::announce(site, "none");
    EXPECT_FALSE(must(check()).hasUpdate);

    const std::tuple<int, const char*, const char*> failures[] = {
        {503, "", "获取版本信息失败: HTTP 503"},
        {200, "<html>", "解析 version.json 失败: "},
        {200, R"({"version":" "})", "version.json 缺少 version 字段"},
    };
    for (const auto& [status, body, text] : failures) {
        faults.intercept(kManifestPath, standin::answer_with(status, body));
        EXPECT_THAT(failure_of(check()), StartsWith(text));
    }
}

TEST_F(Update, DownloadsThroughARedirectAndLaunches) {
    site.on("GET", "/latest", [&](const standin::Request&, standin::Response& response) {
        response.set_redirect(url);
        response.body = "not the installer";
    });
    temp.write("data/updates/killed.0a1b2c3d4e5f.partial", "x");
    const UpdateCheckResult offer = must(check());
    EXPECT_EQ(offer.downloadUrl, url);
    state.download_cancel_flag.set(); // meant for no download
    must(start(site.origin() + "/latest", "../../" + offer.fileName));

    const std::vector<Json> all = payloads();
    ASSERT_THAT(all.size(), testing::AllOf(testing::Ge(7), testing::Le(8))); // one per 256 KiB
    EXPECT_EQ(all.front()["message"], "正在连接…");
    EXPECT_EQ(all.end()[-2]["message"], "\n已下载 1.5 MB / 1.5 MB");
    EXPECT_EQ(all.back(), Json({{"downloaded", 0},
                                {"total", 0},
                                {"percent", 100},
                                {"phase", "下载完成"},
                                {"finished", true},
                                {"ok", true},
                                {"message", "下载完成，可以开始安装"},
                                {"localPath", path_text(installer)}}));
    EXPECT_THAT(files_in(temp.path()), ElementsAre("data/updates/ostrel-setup.sh"));

    EXPECT_EQ(launch(), "(no failure)");
    EXPECT_THAT(launcher.log, ElementsAre("start " + path_text(canonical(installer)), "exit 500"));
}

TEST_F(Update, AFailedDownloadLeavesNoFile) {
    const auto expect_failure = [&](const std::string& address, const char* text) {
        const Json last = fetch(address);
        EXPECT_EQ(last["phase"], "下载失败");
        EXPECT_THAT(last["message"].get<std::string>(), HasSubstr(text));
        EXPECT_THAT(files_in(temp.path()), IsEmpty());
        EXPECT_EQ(launch(), "未找到已下载的安装包");
    };
    EXPECT_EQ(fetch(url)["ok"], true);
    fs::remove(installer);

    EXPECT_EQ(failure_of(start(" ")), "下载地址为空");
    expect_failure("file:///etc/passwd", "仅支持 http 和 https 地址");
    expect_failure(url + "x", "HTTP 404");
    {
        const FileSizeLimit full_disk(100000);
        expect_failure(url, "File too large");
    }
    faults.intercept(kInstallerPath, standin::cut_off());
    expect_failure(url, "999 bytes");
    faults.clear();

    standin::announce(site, "tampered");
    must(check());
    expect_failure(url, "安装包校验失败");
}

TEST_F(Update, ACancelEndsADownloadThatIsSilentOrUnderWay) {
    const auto expect_cancelled = [&] {
        const std::vector<Json> all = payloads();
        EXPECT_LT(all.size(), 7); // it has not run to its end
        EXPECT_EQ(all.back()["message"], "已取消下载");
        EXPECT_THAT(files_in(temp.path()), IsEmpty());
    };
    faults.intercept(kInstallerPath, faults.stall());
    must(start(url));
    faults.wait_for_stall();
    EXPECT_EQ(failure_of(start(url)), "已有下载任务进行中");
    state.download_cancel_flag.set();
    expect_cancelled();
    faults.clear();

    events.listener = [&](const Json& payload) {
        if (payload["downloaded"] > 0) {
            state.download_cancel_flag.set();
        }
    };
    must(start(url));
    expect_cancelled();
}

TEST_F(Update, LaunchesNothingButTheManifestsFileInItsFolder) {
    fetch(url);
    EXPECT_THAT(launch(), HasSubstr("请先检查更新"));
    must(check());

    const Path outside = temp.write("data/updates-not/setup", must(read_file(installer)));
    fs::create_symlink(outside, temp / "data/updates/link");
    for (const Path& path : {outside, temp / "data/updates/../updates-not/setup",
                             temp / "data/updates/link", temp / "data/updates"}) {
        EXPECT_EQ(launch(path_text(path)), "启动安装程序失败: 不是更新下载目录中的文件") << path;
    }
    EXPECT_EQ(launch("/no/such"), "安装包不存在: /no/such");
    must(must(File::open(installer, File::Mode::Append)).write("changed since"));
    EXPECT_THAT(launch(), StartsWith("启动安装程序失败: 安装包校验失败"));
    EXPECT_THAT(launcher.log, IsEmpty());

    fetch(url);
    launcher.outcome = fail("no");
    EXPECT_EQ(launch(path_text(installer)), "启动安装程序失败: no");
    EXPECT_THAT(launcher.log, ElementsAre(StartsWith("start "))); // and no exit
}

TEST(UpdateDownload, NamesItsFileSafely) {
    using namespace std::string_view_literals;
    const std::array<std::string_view, 3> cases[] = {
        {"http://h/a.exe", "..\\..\\安装.exe", "安装.exe"},
        {"http://h/a.exe", "C:b.exe", "b.exe"},
        {"http://h/a.exe?from=/b#c", "", "a.exe"},
        {"http://h/a.exe", "x/..", "a.exe"},
        {"http://h/a.exe", "..\0x"sv, "a.exe"},
        {"http://h/dir/", "", "ostrel-update.bin"},
        {"https://updates.example?x=/a.exe", "", "ostrel-update.bin"},
    };
    for (const auto& [url, given, name] : cases) {
        EXPECT_EQ(installer_file_name(url, given), name);
    }
}

TEST(UpdateDownload, WordsItsProgress) {
    const std::tuple<std::uint64_t, std::uint64_t, std::uint32_t, const char*> cases[] = {
        {1023, 0, 0, "\n已下载 1023 B"},
        {1536, 2304, 67, "\n已下载 2 KB / 2 KB"},
        {1048575, 1048576, 99, "\n已下载 1024 KB / 1.0 MB"},
    };
    for (const auto& [downloaded, total, percent, message] : cases) {
        EXPECT_EQ(receiving_progress(downloaded, total).percent, percent);
        EXPECT_EQ(receiving_progress(downloaded, total).message, message);
    }
}

} // namespace
} // namespace ostrel
