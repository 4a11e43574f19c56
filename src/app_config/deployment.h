#pragma once

#include <string_view>

namespace ostrel {

/// What the build supplies; see cmake/Deployment.cmake.
struct Deployment {
    std::string_view service_root;
    std::string_view app_secret;
    std::string_view rule_pack_key;
    std::string_view update_platform;
    std::string_view account_origin;
    std::string_view agent_origin;
    std::string_view sales_origin;
    std::string_view login_origin;
    std::string_view portal_domain;
};

extern const Deployment kDeployment;

} // namespace ostrel
