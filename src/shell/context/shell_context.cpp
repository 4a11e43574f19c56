#include "shell/context/shell_context.h"

#include "base/identity.h"
#include "shell/context/security_policy.h"

namespace ostrel {

Result<ShellContext> build_shell_context(const EmbeddedAssets& assets) {
    constexpr WindowSpec kWindow{
        .label = kMainWindow,
        .title = kProductName,
        .entry_page = "/index.html",
        .size = {1360, 800},
        .minimum_size = {1100, 640},
    };
    if (assets.find(kWindow.entry_page) == nullptr) {
        return fail("{} is not embedded", kWindow.entry_page);
    }
    const EmbeddedFile* const icon = assets.find("/favicon.ico");
    return ShellContext{
        .window = kWindow,
        .security_policy = kSecurityPolicy,
        .assets = assets,
        .window_icon = icon == nullptr ? "" : decode(*icon).value_or(""),
        .capability = APP_CAPABILITY,
    };
}

} // namespace ostrel
