#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data_manage/cleaning.h"
#include "data_manage/locations.h"

namespace ostrel {

/// Where the data lies, and how much of it is the data owner's.
struct DataManageInfo {
    std::string ownerUid;
    std::string ownerName;
    std::vector<DataLocation> locations;
    DataStats stats;
    bool running = false;
    std::string_view confirmText = kConfirmText;
};
JSON_RECORD(DataManageInfo, JSON_FIELD(ownerUid), JSON_FIELD(ownerName), JSON_FIELD(locations),
            JSON_FIELD(stats), JSON_FIELD(running), JSON_FIELD(confirmText))

/// The folders are measured without the store lock.
Result<DataManageInfo> collect_data_manage_info(Guarded<LocalDb>& store, const AppFolders& folders,
                                                bool is_cleaning);

} // namespace ostrel
