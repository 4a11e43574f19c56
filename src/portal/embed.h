#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app_config/app_config.h"
#include "base/result.h"
#include "portal/view.h"

// What the page asks of the portal view, and what the view is to do by itself.
namespace ostrel {

/// The browser that the portal is made for.
inline constexpr std::string_view kPortalUserAgent =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/109.0.1518.78 Safari/537.36 Edg/109.0.1518.78";

/// To run in every page before its own scripts.
std::string biz_start_script();

/// To run in every page once it has loaded. Running it again does no harm.
std::string biz_page_script();

bool allow_biz_navigation(std::string_view url);

/// Shows the view over a rectangle of the page, or parks it. A view that is on the portal already
/// keeps its page unless `navigate` is true. A blank or local address stands for the login page.
Result<> set_biz_embed(PortalView& view, const AppConfig& config, std::string_view url, double x,
                       double y, double width, double height, bool visible,
                       std::optional<bool> navigate);

Result<> navigate_biz_view(PortalView& view, const AppConfig& config, std::string_view url);

Result<std::string> current_biz_embed_url(PortalView& view, const AppConfig& config);

/// The address that the view shows. Fails while the view does not exist.
Result<std::string> require_view_address(PortalView& view);

} // namespace ostrel
