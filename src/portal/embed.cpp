#include "portal/embed.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "http/url.h"
#include "portal/addresses.h"
#include "portal/scripts.h"

namespace ostrel {
namespace {

/// A placeholder smaller than this is collapsed, or not laid out yet.
constexpr double kLeastSide = 16;

/// Beyond any screen, and well within an `int`.
constexpr double kFarthest = 1 << 15;

int to_pixels(double value) {
    return static_cast<int>(std::clamp(std::floor(value), -kFarthest, kFarthest));
}

bool names_no_host(std::string_view url) {
    return url.starts_with("about:") || url.starts_with("data:");
}

std::string or_login_page(std::string_view url, const AppConfig& config) {
    return is_local_or_blank_url(url) ? login_page_url(config) : std::string(trim(url));
}

Result<std::string> checked_target(std::string_view url, const AppConfig& config) {
    std::string target = or_login_page(url, config);
    if (const Result<Origin> origin = parse_origin(target); !origin && !names_no_host(target)) {
        return fail("无效 URL: {}", origin.error());
    }
    return target;
}

} // namespace

std::string biz_start_script() {
    return std::string(kBrowserCompatScript).append(kLoginWatchScript);
}

std::string biz_page_script() {
    return biz_start_script().append(kPageFitScript);
}

bool allow_biz_navigation(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || names_no_host(url);
}

Result<> set_biz_embed(PortalView& view, const AppConfig& config, std::string_view url, double x,
                       double y, double width, double height, bool visible,
                       std::optional<bool> navigate) {
    if (!visible || width < kLeastSide || height < kLeastSide) {
        view.park();
        return {};
    }
    TRY_ASSIGN(const std::string target, checked_target(url, config));
    const std::string current = view.address().value_or("");
    view.show_at({to_pixels(x), to_pixels(y), to_pixels(width), to_pixels(height)});
    if (navigate.value_or(false) || is_local_or_blank_url(current) ||
        !is_portal_url(current, config)) {
        view.navigate(target);
    } else { // the page may have grown since it was fitted
        (void)view.evaluate(fmt::format("(() => {{\n{}\n}})()", biz_page_script()));
    }
    return {};
}

Result<> navigate_biz_view(PortalView& view, const AppConfig& config, std::string_view url) {
    TRY_ASSIGN(const std::string target, checked_target(url, config));
    TRY(require_view_address(view));
    view.navigate(target);
    return {};
}

Result<std::string> current_biz_embed_url(PortalView& view, const AppConfig& config) {
    TRY_ASSIGN(const std::string address, require_view_address(view));
    return or_login_page(address, config);
}

Result<std::string> require_view_address(PortalView& view) {
    std::optional<std::string> address = view.address();
    if (!address) {
        return fail("内嵌业务页尚未创建");
    }
    return std::move(*address);
}

} // namespace ostrel
