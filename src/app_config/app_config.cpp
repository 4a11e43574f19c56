#include "app_config/app_config.h"

#include <map>
#include <system_error>

#include "app_config/deployment.h"
#include "base/ini.h"
#include "base/text.h"

namespace ostrel {
namespace {

/// Only the first of these that exists is read.
constexpr std::string_view kFileNames[] = {"CorvaneTool.ini", "Ostrel.ini", "ostrel.ini"};

constexpr std::string_view kDemoEmpNo = "1000000001";

/// Values by "Section.Key".
using Settings = std::map<std::string, std::string>;

Settings read_settings(const Path& program_folder) {
    Settings settings;
    if (program_folder.empty()) {
        return settings;
    }
    for (const std::string_view name : kFileNames) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(program_folder / name, ignored)) {
            for (IniEntry& entry : read_ini(program_folder / name)) {
                settings[entry.section + '.' + entry.key] = std::move(entry.value);
            }
            break;
        }
    }
    return settings;
}

bool is_switched_on(std::string_view value) {
    const std::string lower = ascii_lower(value);
    return lower.starts_with('1') || lower == "on" || lower == "yes" || lower == "true";
}

std::string service_url(std::string_view path) {
    return normalize_base_url(kDeployment.service_root).append(path);
}

} // namespace

AppConfig load_app_config(const Path& program_folder) {
    const Settings settings = read_settings(program_folder);
    const auto text = [&](const char* key, std::string_view fallback) {
        const auto found = settings.find(key);
        return std::string(found == settings.end() || found->second.empty() ? fallback
                                                                            : found->second);
    };
    const auto base_url = [&](const char* key, std::string_view fallback) {
        return normalize_base_url(text(key, fallback));
    };

    return {
        .shopApiBase = base_url("Shop.ApiBaseUrl", service_url("/index.php?s=/api")),
        .h5BaseUrl = base_url("Shop.H5BaseUrl", kDeployment.service_root),
        .customerServiceUrl =
            text("Shop.CustomerServiceUrl", service_url("/ostrel/customer_service/index.html")),
        .appKey = text("Shop.AppKey", "rmmbmba-zhhqylv-qoe"),
        .appSecret = text("Shop.AppSecret", kDeployment.app_secret),
        .demoExternalUid = text("Demo.ExternalUid", kDemoEmpNo),
        .demoDisplayName = text("Demo.DisplayName", "林知远"),
        .demoEmpNo = text("Demo.EmpNo", kDemoEmpNo),
        .saveHttpDump = is_switched_on(text("Debug.SaveHttpDump", "")),
        .accountOrigin = base_url("Portal.AccountOrigin", kDeployment.account_origin),
        .agentOrigin = base_url("Portal.AgentOrigin", kDeployment.agent_origin),
        .salesOrigin = base_url("Portal.SalesOrigin", kDeployment.sales_origin),
        .loginOrigin = base_url("Portal.LoginOrigin", kDeployment.login_origin),
        .portalDomain = text("Portal.Domain", kDeployment.portal_domain),
    };
}

std::string normalize_base_url(std::string_view url) {
    url = trim(url);
    return std::string(url.substr(0, url.find_last_not_of("/\\") + 1)); // npos + 1 is 0
}

DemoIdentity demo_identity(const AppConfig& config) {
    return {config.demoExternalUid, config.demoDisplayName, config.demoEmpNo};
}

std::string update_base_url() {
    return service_url("/ostrel");
}

std::string update_check_url() {
    return update_base_url() + "/version.json";
}

std::string changelog_url() {
    return update_base_url() + "/versions/changelog.html";
}

} // namespace ostrel
