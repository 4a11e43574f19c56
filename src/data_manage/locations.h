#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/app_folders.h"
#include "base/launcher.h"
#include "json/record.h"

// The places on the disk where the program keeps data.
namespace ostrel {

struct DataLocation {
    std::string_view key;
    std::string_view label;
    std::string path;
    bool isFile = false;
    bool exists = false;
    /// For a folder, of all the files below it. Links count as nothing and are not followed.
    std::uint64_t sizeBytes = 0;
};
JSON_RECORD(DataLocation, JSON_FIELD(key), JSON_FIELD(label), JSON_FIELD(path), JSON_FIELD(isFile),
            JSON_FIELD(exists), JSON_FIELD(sizeBytes))

std::vector<DataLocation> measure_locations(const Path& database, const AppFolders& folders);

Result<> open_data_location(Launcher& launcher, const Path& database, const AppFolders& folders,
                            std::string_view key);

struct Emptied {
    std::int64_t removed = 0;
    /// What could not be removed, such as a workbook that is open in another program.
    std::int64_t left = 0;
};

/// Removes the entries of the folders of import results and of downloads. No link is followed.
Emptied empty_file_locations(const Path& database, const AppFolders& folders);

} // namespace ostrel
