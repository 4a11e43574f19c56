#include "data_manage/report.h"

#include "db/owner.h"

namespace ostrel {

Result<DataManageInfo> collect_data_manage_info(Guarded<LocalDb>& store, const AppFolders& folders,
                                                bool is_cleaning) {
    const Path database = store.lock()->path();
    DataManageInfo info{.locations = measure_locations(database, folders), .running = is_cleaning};
    const auto db = store.lock();
    info.ownerUid = data_owner_uid(*db);
    TRY_ASSIGN(info.ownerName, signed_in_owner_name(*db));
    TRY_ASSIGN(info.stats, count_owner_rows(*db, info.ownerUid));
    return info;
}

} // namespace ostrel
