#pragma once

#include "base/file.h"
#include "base/result.h"

namespace ostrel {

/// Where the platform keeps this program's things. A folder that it cannot name is empty.
struct AppFolders {
    /// Holds the executable, the settings file and the HTTP dumps.
    Path program;
    Path data;
    Path config;
    /// For data that should not follow the user to another machine.
    Path local_data;
};

/// The folder of the database and the preferences file, created when it is missing.
Result<Path> ensure_store_folder(const AppFolders& folders);

// These two lie beside the database.
Path backup_folder(const Path& database);
Path import_results_folder(const Path& database);

/// Where installers are downloaded to.
Path updates_folder(const AppFolders& folders);

} // namespace ostrel
