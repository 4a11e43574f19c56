#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/app_folders.h"
#include "base/result.h"
#include "json/record.h"

namespace ostrel {

/// The position of the floating cart button.
struct FabCartPos {
    double x = 0;
    double y = 0;
};
JSON_RECORD(FabCartPos, JSON_FIELD(x), JSON_FIELD(y))

using UiPrefs = std::map<std::string, std::string>;

/// The path of `ui.ini`; creates its folder.
Result<Path> ui_prefs_path(const AppFolders& folders);

/// The keys of the section `UI` and those before any section.
UiPrefs read_ui_prefs(const Path& path);

Result<std::optional<FabCartPos>> ui_load_fab_cart_pos(const AppFolders& folders);

/// Stores whole numbers, and carries the file's other preferences over.
Result<> ui_save_fab_cart_pos(const AppFolders& folders, double x, double y);

} // namespace ostrel
