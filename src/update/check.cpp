#include "update/check.h"

#include "base/identity.h"
#include "base/text.h"
#include "base/version.h"
#include "http/client.h"
#include "json/document.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;

struct Installer {
    std::string url;
    std::string file_name;
    std::string digest;
};

/// An installer without a digest could never be launched, and so counts as none.
Installer read_installer(json::Node entry) {
    std::string digest = ascii_lower(trim(entry["sha256"].string()));
    if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return {};
    }
    return {std::string(trim(entry["url"].string())), std::string(entry["fileName"].string()),
            std::move(digest)};
}

Result<std::string> fetch_manifest(const std::string& url) {
    TRY_ASSIGN(HttpClient client, HttpClient::create({.timeout = 20s, .connect_timeout = 8s}));
    return fetch_no_cache(client, url);
}

Result<json::Document> load_manifest(const std::string& url) {
    if (url.empty()) {
        return fail("未配置 UPDATE_CHECK_URL");
    }
    const Result<std::string> text = fetch_manifest(url);
    if (!text) {
        return fail("获取版本信息失败: {}", text.error());
    }
    Result<json::Document> manifest = json::Document::parse(*text);
    if (!manifest) {
        return fail("解析 version.json 失败: {}", manifest.error());
    }
    return manifest;
}

std::string message_of(const UpdateCheckResult& result, bool is_newer) {
    if (!is_newer) {
        return fmt::format("当前已是最新版本 V{}", result.currentVersion);
    }
    const std::string& version = result.latestVersion;
    if (result.forceUpdate) {
        return fmt::format("版本已升级至 V{}，当前版本已不支持，请更新再继续使用", version);
    }
    return result.hasUpdate ? fmt::format("发现新版本 V{}", version)
                            : fmt::format("发现新版本 V{}，但未找到本平台安装包地址", version);
}

} // namespace

Result<UpdateCheckResult> check_for_update(UpdateState& state, const UpdateSource& source) {
    const std::scoped_lock turn(state.check_lock);
    TRY_ASSIGN(const json::Document manifest, load_manifest(source.manifest_url));
    const std::string_view version = trim(manifest["version"].string());
    if (version.empty()) {
        return fail("version.json 缺少 version 字段");
    }
    const bool is_newer = read_version(version) > read_version(kVersion);
    const Installer installer = read_installer(manifest["platforms"][source.platform]);
    *state.installer_digest.lock() = installer.digest;

    UpdateCheckResult result{
        .hasUpdate = is_newer && !installer.url.empty(),
        .forceUpdate = is_newer && manifest["force"].is_true(),
        .currentVersion = std::string(kVersion),
        .latestVersion = std::string(version),
        .downloadUrl = installer.url,
        .fileName = installer.file_name,
        .changelogUrl =
            first_non_empty({trim(manifest["changelogUrl"].string()), source.changelog_url}),
        .platform = std::string(source.platform),
    };
    result.message = message_of(result, is_newer);
    return result;
}

} // namespace ostrel
