#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The files of portal/scripts, embedded by the build.
namespace ostrel {

// These run as they are.
extern const std::string_view kBrowserCompatScript;
extern const std::string_view kLoginWatchScript;
extern const std::string_view kPageFitScript;

// Each of these is one function, for `script_call`.
extern const std::string_view kCookieScript;
extern const std::string_view kPageSignalsScript;
extern const std::string_view kProfileScript;
extern const std::string_view kSlotClearScript;
extern const std::string_view kSlotPollScript;
extern const std::string_view kSlotStartScript;
extern const std::string_view kUserInfoScript;

/// The expression that calls a script with these expressions. A text goes in through `json::write`.
std::string script_call(std::string_view script,
                        std::initializer_list<std::string_view> arguments = {});

} // namespace ostrel
