#include "shell/context/permissions.h"

#include <algorithm>

namespace ostrel {
namespace {

constexpr std::string_view kWindows[] = {kMainWindow, "biz", "biz-embed", "customer-service"};

// clang-format off
constexpr std::string_view kOperations[] = {
    "app:bundle_type", "app:identifier", "app:name", "app:register_listener", "app:remove_listener",
    "app:supports_multiple_windows", "app:shell_version", "app:version",

    "event:emit", "event:emit_to", "event:listen", "event:unlisten",

    "image:from_bytes", "image:from_path", "image:new", "image:rgba", "image:size",

    "menu:append", "menu:create_default", "menu:get", "menu:insert", "menu:is_checked",
    "menu:is_enabled", "menu:items", "menu:new", "menu:popup", "menu:prepend", "menu:remove",
    "menu:remove_at", "menu:set_accelerator", "menu:set_as_app_menu",
    "menu:set_as_help_menu_for_nsapp", "menu:set_as_window_menu",
    "menu:set_as_windows_menu_for_nsapp", "menu:set_checked", "menu:set_enabled", "menu:set_icon",
    "menu:set_text", "menu:text",

    "path:basename", "path:dirname", "path:extname", "path:is_absolute", "path:join",
    "path:normalize", "path:resolve", "path:resolve_directory",

    "resources:close",

    "tray:get_by_id", "tray:new", "tray:remove_by_id", "tray:set_icon", "tray:set_icon_as_template",
    "tray:set_icon_with_as_template", "tray:set_menu", "tray:set_show_menu_on_left_click",
    "tray:set_temp_dir_path", "tray:set_title", "tray:set_tooltip", "tray:set_visible",

    "webview:create_webview", "webview:create_webview_window", "webview:get_all_webviews",
    "webview:internal_toggle_devtools", "webview:webview_position", "webview:webview_size",

    "window:activity_name", "window:available_monitors", "window:current_monitor",
    "window:cursor_position", "window:get_all_windows", "window:inner_position",
    "window:inner_size", "window:is_always_on_top", "window:is_closable", "window:is_decorated",
    "window:is_enabled", "window:is_focused", "window:is_fullscreen", "window:is_maximizable",
    "window:is_maximized", "window:is_minimizable", "window:is_minimized", "window:is_resizable",
    "window:is_visible", "window:monitor_from_point", "window:outer_position", "window:outer_size",
    "window:primary_monitor", "window:scale_factor", "window:scene_identifier", "window:theme",
    "window:title", "window:internal_toggle_maximize", "window:close", "window:maximize",
    "window:minimize", "window:set_focus", "window:start_dragging", "window:toggle_maximize",
    "window:unmaximize",

    "dialog:message", "dialog:open", "dialog:save",

    "fs:exists", "fs:mkdir", "fs:open", "fs:read_file", "fs:read_text_file", "fs:stat", "fs:write",
    "fs:write_file", "fs:write_text_file",
};
// clang-format on
static_assert(std::size(kOperations) == 113);

bool lists(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

constinit const Capability APP_CAPABILITY{kWindows, kOperations};

bool Capability::covers_window(std::string_view label) const {
    return lists(windows, label);
}

Result<> Capability::admit(const Caller& caller, std::string_view name) const {
    if (caller.origin != kAppOrigin) {
        return fail("{} is not allowed from this page", name);
    }
    if (!is_operation(name)) {
        return {};
    }
    if (!covers_window(caller.window)) {
        return fail("{} is not allowed in window {}", name, caller.window);
    }
    if (!lists(operations, name)) {
        return fail("{} is not allowed", name);
    }
    return {};
}

} // namespace ostrel
