#include "db/sql/local_db.h"

#include <sqlite3.h>

#include "base/files.h"

namespace ostrel {
namespace {

/// How long to wait for another process, such as a virus scanner or a backup tool.
constexpr int kBusyMilliseconds = 5000;

} // namespace

void LocalDb::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

Result<LocalDb> LocalDb::open(const Path& path, std::string_view key) {
    sqlite3* connection = nullptr;
    int status = sqlite3_open_v2(path_text(path).c_str(), &connection,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    LocalDb db(path, connection);
    if (status == SQLITE_OK && !key.empty()) {
        status = sqlite3_key(connection, key.data(), static_cast<int>(key.size()));
    }
    if (status != SQLITE_OK) {
        return fail(sqlite3_errstr(status));
    }
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    return db;
}

Result<Statement> LocalDb::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr) != SQLITE_OK) {
        return fail(sqlite3_errmsg(handle()));
    }
    return Statement(statement);
}

Result<int> LocalDb::execute(std::string_view sql, const SqlValues& values) {
    TRY_ASSIGN(Statement statement, prepare(sql));
    return statement.execute(values);
}

Result<std::int64_t> LocalDb::insert(std::string_view sql, const SqlValues& values) {
    TRY_ASSIGN(Statement statement, prepare(sql));
    return statement.insert(values);
}

Result<std::int32_t> LocalDb::count(std::string_view source, const SqlValues& values) {
    TRY_ASSIGN(const auto rows,
               query_value<std::int32_t>(fmt::format("SELECT COUNT(*) FROM {}", source), values));
    return rows.value_or(0);
}

} // namespace ostrel
