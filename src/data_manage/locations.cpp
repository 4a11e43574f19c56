#include "data_manage/locations.h"

#include <algorithm>

#include "base/files.h"
#include "base/utf8.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

struct Place {
    enum class Kind { Folder, File, DisposableFolder };

    std::string_view key;
    std::string_view label;
    Path path;
    Kind kind = Kind::Folder;
};

std::vector<Place> places(const Path& database, const AppFolders& folders) {
    using enum Place::Kind;
    const Path root = database.parent_path();
    return {
        {"root", "数据目录", root},
        {"db", "数据库文件", database, File},
        {"backup", "升级与清理备份", backup_folder(database)},
        {"import", "导入结果文件", import_results_folder(database), DisposableFolder},
        {"updates", "更新下载缓存", updates_folder(folders), DisposableFolder},
    };
}

/// None for a file, a link, or a folder that cannot be read.
std::vector<Path> entries_of(const Path& path) {
    std::vector<Path> entries;
    if (std::error_code error; fs::is_directory(fs::symlink_status(path, error))) {
        for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
            entries.push_back(entry->path());
        }
    }
    return entries;
}

std::uint64_t size_of(const Path& path) {
    if (std::error_code error; fs::is_regular_file(fs::symlink_status(path, error))) {
        const std::uintmax_t size = fs::file_size(path, error);
        return error ? 0 : size;
    }
    std::uint64_t size = 0;
    for (const Path& entry : entries_of(path)) {
        size += size_of(entry);
    }
    return size;
}

bool is_there(const Place& place) {
    return path_exists(place.path).value_or(false);
}

} // namespace

std::vector<DataLocation> measure_locations(const Path& database, const AppFolders& folders) {
    std::vector<DataLocation> locations;
    for (const Place& place : places(database, folders)) {
        locations.push_back({
            .key = place.key,
            .label = place.label,
            .path = repair_utf8(path_text(place.path)),
            .isFile = place.kind == Place::Kind::File,
            .exists = is_there(place),
            .sizeBytes = size_of(place.path),
        });
    }
    return locations;
}

Result<> open_data_location(Launcher& launcher, const Path& database, const AppFolders& folders,
                            std::string_view key) {
    const std::vector<Place> all = places(database, folders);
    const auto place = std::ranges::find(all, key, &Place::key);
    if (place == all.end()) {
        return fail("未知的数据位置");
    }
    if (!is_there(*place)) {
        return fail("该位置尚未生成");
    }
    if (const Result<> shown = launcher.show_in_file_manager(place->path); !shown) {
        return fail("打开资源管理器失败：{}", shown.error());
    }
    return {};
}

Emptied empty_file_locations(const Path& database, const AppFolders& folders) {
    Emptied emptied;
    for (const Place& place : places(database, folders)) {
        if (place.kind == Place::Kind::DisposableFolder) {
            for (const Path& entry : entries_of(place.path)) {
                std::error_code error;
                fs::remove_all(entry, error);
                ++(error ? emptied.left : emptied.removed);
            }
        }
    }
    return emptied;
}

} // namespace ostrel
