#include "db/crypt/crypt.h"

#include <map>

#include <sqlite3.h>

#include "base/app_folders.h"
#include "base/clock.h"
#include "base/files.h"

namespace ostrel {
namespace {

constexpr std::string_view kPlainHeader("SQLite format 3\0", 16);
constexpr std::uintmax_t kSmallestPage = 512;

void checkpoint_on_close(LocalDb& db, bool enabled) {
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

Result<> check_pages(LocalDb& db) {
    // SQLite would take a file that was cut down to nothing for a new database.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(db.path(), error);
    TRY(check(error));
    if (size < kSmallestPage) {
        return fail("file is truncated");
    }
    TRY_ASSIGN(const auto findings, db.query_column<std::string>("PRAGMA quick_check(1)"));
    if (findings != std::vector<std::string>{"ok"}) {
        return fail(fmt::to_string(fmt::join(findings, "; ")));
    }
    return {};
}

Result<std::map<std::string, std::int32_t>> row_counts(LocalDb& db) {
    // The names come from the file, so SQLite quotes them.
    TRY_ASSIGN(const auto tables,
               db.query_column<std::string>(R"(SELECT format('"%w"', name) FROM sqlite_schema )"
                                            "WHERE type = 'table' AND name NOT GLOB 'sqlite_*'"));
    std::map<std::string, std::int32_t> counts;
    for (const std::string& table : tables) {
        TRY_ASSIGN(counts[table], db.count(table));
    }
    return counts;
}

Result<> export_to_attached_copy(LocalDb& source) {
    TRY(source.execute("PRAGMA copy.journal_mode = OFF")); // a copy that fails is thrown away
    TRY(source.execute("SELECT sqlcipher_export('copy')"));
    return {};
}

Result<> write_checked_copy(LocalDb& source, const Path& target, const DatabaseKey& key) {
    TRY(source.execute("ATTACH ? AS copy KEY ?", {path_text(target), key.literal}));
    const Result<> exported = export_to_attached_copy(source);
    const Result<int> detached = source.execute("DETACH copy");
    TRY(exported);
    TRY(detached);

    TRY_ASSIGN(LocalDb copy, open_checked(target, key));
    TRY_ASSIGN(const auto expected, row_counts(source));
    TRY_ASSIGN(const auto found, row_counts(copy));
    if (found != expected) {
        return fail("数据库副本与原文件不一致");
    }
    return {};
}

} // namespace

Result<FileState> inspect_database_file(const Path& path) {
    TRY_ASSIGN(const bool exists, path_exists(path));
    if (!exists) {
        return FileState::Missing;
    }
    TRY_ASSIGN(File file, File::open(path, File::Mode::Read));
    TRY_ASSIGN(const std::string header, file.read(kPlainHeader.size()));
    return header == kPlainHeader ? FileState::Plain : FileState::Encrypted;
}

Result<> configure(LocalDb& db) {
    TRY(db.execute("PRAGMA synchronous = FULL"));
    TRY(db.execute("PRAGMA journal_mode = WAL"));
    TRY(db.execute("PRAGMA foreign_keys = ON"));
    TRY(db.execute("PRAGMA cache_size = -32768")); // 32 MiB: each miss costs a decryption
    return {};
}

Result<LocalDb> open_checked(const Path& path, const DatabaseKey& key) {
    TRY_ASSIGN(LocalDb db, LocalDb::open(path, key.literal));
    checkpoint_on_close(db, false);
    if (const Result<> sound = check_pages(db); !sound) {
        return fail("无法打开数据库 {}：密钥不匹配或文件已损坏（{}）。文件未作任何改动",
                    path_text(path), sound.error());
    }
    checkpoint_on_close(db, true);
    TRY(configure(db));
    return db;
}

Result<Path> back_up(LocalDb& db, const DatabaseKey& key, std::string_view occasion) {
    const Path folder = backup_folder(db.path());
    Path target = folder / fmt::format("ostrel-{}-{}.db", now_file_stamp(), occasion);
    const auto write = [&]() -> Result<> {
        TRY(create_folder(folder, Access::UserOnly));
        return replace_file(
            target, [&](const Path& sibling) { return write_checked_copy(db, sibling, key); },
            Access::UserOnly);
    };
    if (const Result<> written = write(); !written) {
        return fail("备份数据库失败：{}", written.error());
    }
    return target;
}

Result<> encrypt_plain_file(const Path& path, const DatabaseKey& key) {
    const auto write = [&](const Path& sibling) -> Result<> {
        TRY_ASSIGN(LocalDb plain, open_checked(path, DatabaseKey()));
        // Folds the plain write-ahead log into the file. Left lying, it would give rows away, and
        // be replayed into the encrypted file.
        TRY_ASSIGN(const auto mode, plain.query_value<std::string>("PRAGMA journal_mode = DELETE"));
        if (mode != "delete") {
            return fail("数据库正被其他程序使用，无法加密");
        }
        TRY(back_up(plain, key, "before-encryption"));
        return write_checked_copy(plain, sibling, key);
    };
    return replace_file(path, write, Access::UserOnly);
}

void discard_unfinished_copies(const Path& path) {
    discard_partial_files(path.parent_path());
    discard_partial_files(backup_folder(path));
}

} // namespace ostrel
