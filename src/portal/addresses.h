#pragma once

#include <string>
#include <string_view>

#include "app_config/app_config.h"

namespace ostrel {

std::string login_page_url(const AppConfig& config);

/// Holds the present time, so that no cache answers it.
std::string user_info_url(const AppConfig& config);

/// One of the JSON endpoints, which are all on the agent origin.
std::string endpoint_url(const AppConfig& config, std::string_view path);

std::string collect_list_url(const AppConfig& config);

/// True when the address's host is the portal's domain or below it.
bool is_portal_url(std::string_view url, const AppConfig& config);

bool is_local_or_blank_url(std::string_view url);

} // namespace ostrel
