#include "ui_prefs/ui_prefs.h"

#include <cmath>

#include "base/files.h"
#include "base/ini.h"
#include "base/text.h"

namespace ostrel {
namespace {

constexpr std::string_view kSectionPrefix = "UI.";
constexpr const char* kKeyX = "FabCartX";
constexpr const char* kKeyY = "FabCartY";

std::optional<double> finite_number(const UiPrefs& prefs, const char* key) {
    const auto found = prefs.find(key);
    const auto number = found == prefs.end() ? std::nullopt : parse_number<double>(found->second);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string whole_number(double number) {
    return fmt::format("{:.0f}", std::round(number));
}

} // namespace

Result<Path> ui_prefs_path(const AppFolders& folders) {
    TRY_ASSIGN(const Path folder, ensure_store_folder(folders));
    return folder / "ui.ini";
}

UiPrefs read_ui_prefs(const Path& path) {
    UiPrefs prefs;
    for (const IniEntry& entry : read_ini(path)) {
        const std::string key = entry.section.empty() ? entry.key : entry.section + '.' + entry.key;
        if (key.starts_with(kSectionPrefix)) {
            prefs[key.substr(kSectionPrefix.size())] = entry.value;
        } else if (key.find('.') == std::string::npos) {
            prefs[key] = entry.value;
        }
    }
    return prefs;
}

Result<std::optional<FabCartPos>> ui_load_fab_cart_pos(const AppFolders& folders) {
    TRY_ASSIGN(const Path path, ui_prefs_path(folders));
    const UiPrefs prefs = read_ui_prefs(path);
    const auto x = finite_number(prefs, kKeyX);
    const auto y = finite_number(prefs, kKeyY);
    return x && y ? std::optional(FabCartPos{*x, *y}) : std::nullopt;
}

Result<> ui_save_fab_cart_pos(const AppFolders& folders, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return fail("坐标无效");
    }
    TRY_ASSIGN(const Path path, ui_prefs_path(folders));
    UiPrefs prefs = read_ui_prefs(path);
    prefs[kKeyX] = whole_number(x);
    prefs[kKeyY] = whole_number(y);

    std::string text = "; Ostrel UI prefs (UTF-8)\n[UI]\n";
    for (const auto& [key, value] : prefs) {
        text += fmt::format("{}={}\n", key, value);
    }
    return replace_file(path, text);
}

} // namespace ostrel
