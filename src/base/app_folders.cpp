#include "base/app_folders.h"

#include "base/files.h"

namespace ostrel {

Result<Path> ensure_store_folder(const AppFolders& folders) {
    if (folders.data.empty()) {
        return fail("无法确定应用数据目录");
    }
    Path folder = folders.data / "ostrel";
    TRY(create_folder(folder, Access::UserOnly));
    return folder;
}

Path backup_folder(const Path& database) {
    return database.parent_path() / "backup";
}

Path import_results_folder(const Path& database) {
    return database.parent_path() / "import-results";
}

Path updates_folder(const AppFolders& folders) {
    return (folders.local_data.empty() ? folders.data : folders.local_data) / "updates";
}

} // namespace ostrel
