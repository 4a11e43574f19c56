#include "db/open.h"

#include "base/files.h"
#include "base/identity.h"
#include "db/crypt/crypt.h"
#include "db/schema.h"
#include "db/settings.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

constexpr std::string_view kAppVersion = "app_version";
constexpr std::string_view kKeyFile = "database.key";

/// One transaction: the version is recorded only together with its schema.
Result<> prepare_for_this_run(LocalDb& db) {
    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY(migrate(db));
    TRY(kv_set(db, kAppVersion, kVersion));
    TRY(set_use_mock(db, false));
    return transaction.commit();
}

/// The file appears whole or not at all, so one that is empty has been damaged.
Result<> create_database(const Path& path, const DatabaseKey& key) {
    // The log of a database that was deleted would be replayed into the new one.
    for (const char* const suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code error;
        std::filesystem::remove(Path(path) += suffix, error);
        TRY(check(error));
    }
    const auto write = [&](const Path& sibling) -> Result<> {
        TRY_ASSIGN(LocalDb db, LocalDb::open(sibling, key.literal));
        TRY(prepare_for_this_run(db));
        return configure(db); // last, so that the schema is in the file and not in a log
    };
    return replace_file(path, write, Access::UserOnly);
}

Result<LocalDb> open_database(const Path& path, const Path& key_file) {
    TRY_ASSIGN(const FileState state, inspect_database_file(path));
    if (state != FileState::Encrypted) {
        TRY(ensure_key_file(key_file));
    }
    TRY_ASSIGN(const DatabaseKey key, load_key(key_file));
    if (state == FileState::Missing) {
        TRY(create_database(path, key));
    } else if (state == FileState::Plain) {
        TRY(encrypt_plain_file(path, key));
    }

    TRY_ASSIGN(LocalDb db, open_checked(path, key));
    discard_unfinished_copies(path);
    if (kv_get_or_empty(db, kAppVersion) != kVersion) {
        TRY(back_up(db, key, fmt::format("before-{}", kVersion)));
    }
    TRY(prepare_for_this_run(db));
    return db;
}

} // namespace

Result<LocalDb> open_store(const AppFolders& folders) {
    TRY_ASSIGN(const Path folder, ensure_store_folder(folders));
    if (folders.config.empty()) {
        return fail("无法确定应用配置目录");
    }
    return open_database(folder / "ostrel.db", folders.config / kKeyFile);
}

Result<Path> back_up_store(const LocalDb& db, const AppFolders& folders,
                           std::string_view occasion) {
    TRY_ASSIGN(const DatabaseKey key, load_key(folders.config / kKeyFile));
    // A copy that a full disk has torn cannot be detached, and fails all that its connection does.
    TRY_ASSIGN(LocalDb reader, LocalDb::open(db.path(), key.literal));
    return back_up(reader, key, occasion);
}

} // namespace ostrel
