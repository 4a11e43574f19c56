#pragma once

#include "app_config/app_config.h"
#include "base/launcher.h"

namespace ostrel {

/// Shows the maker's customer-service page in a window of its own.
Result<> open_customer_service(Launcher& launcher, const AppConfig& config);

} // namespace ostrel
