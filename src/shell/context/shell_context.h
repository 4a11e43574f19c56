#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "shell/context/assets.h"
#include "shell/context/permissions.h"
#include "shell/context/size.h"

namespace ostrel {

/// A frameless, resizable window that opens centred.
struct WindowSpec {
    std::string_view label;
    std::string_view title;
    std::string_view entry_page;
    Size size;
    Size minimum_size;
};

/// What the shell starts from; nothing changes it afterwards.
struct ShellContext {
    WindowSpec window;
    std::string_view security_policy;
    EmbeddedAssets assets;
    /// An .ico file; empty when the page has none.
    std::string window_icon;
    Capability capability;
};

Result<ShellContext> build_shell_context(const EmbeddedAssets& assets);

} // namespace ostrel
