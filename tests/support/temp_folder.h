#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/app_folders.h"
#include "base/files.h"

namespace ostrel {

/// An empty folder that goes with the object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

    /// Writes a file, with the folders that lead to it.
    Path write(const Path& name, std::string_view bytes) const;

    AppFolders app_folders() const { return {path_ / "program", path_ / "data", path_ / "config"}; }

private:
    Path path_;
};

/// The files below a folder, as sorted relative paths.
std::vector<std::string> files_in(const Path& folder);

bool is_user_only(const Path& path);

} // namespace ostrel
