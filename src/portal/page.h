#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "app_config/app_config.h"
#include "base/result.h"
#include "portal/view.h"

namespace ostrel {

/// Runs scripts in the portal view and waits for them, so not on the window's thread.
class PortalPage {
public:
    /// Whatever page the view shows.
    explicit PortalPage(PortalView& view) : view_(view) {}

    /// Only a page of the portal: what another site says about the agent counts for nothing.
    PortalPage(PortalView& view, const AppConfig& portal) : view_(view), portal_(&portal) {}

    /// The text that the expression gives. A promise is not awaited.
    Result<std::string> eval_biz_script(std::string expression) const;

    /// The text that the expression's promise settles with; any other value as JSON text.
    Result<std::string> eval_biz_async_script(std::string_view expression) const;

    /// For a script to answer, and again for its promise to settle.
    std::chrono::milliseconds patience = std::chrono::seconds(12);

private:
    Result<> admit(std::string_view url) const;
    Result<std::string> await_slot(std::string_view slot) const;

    PortalView& view_;
    const AppConfig* portal_ = nullptr;
};

/// The content of a string literal; any other JSON text as it is.
std::string decode_script_result(std::string_view value);

} // namespace ostrel
