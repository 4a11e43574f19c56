#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/file.h"
#include "base/result.h"
#include "db/sql/statement.h"

struct sqlite3;

namespace ostrel {

/// An open database. Callers reach the store's one only through the store lock; the connection
/// lock inside it is SQLite's own, taken by each call.
///
/// Values are always bound. Only the program's own table and column names are ever part of `sql`.
class LocalDb {
public:
    /// Opens a file that exists, and reads nothing yet. An empty `key` is for a plain file.
    static Result<LocalDb> open(const Path& path, std::string_view key);

    const Path& path() const { return path_; }
    sqlite3* handle() const { return connection_.get(); }

    Result<Statement> prepare(std::string_view sql);

    /// Gives the number of rows changed.
    Result<int> execute(std::string_view sql, const SqlValues& values = {});

    /// Gives the id of the new row.
    Result<std::int64_t> insert(std::string_view sql, const SqlValues& values);

    /// What `read(row)` makes of each row.
    template <class Read, class T = std::invoke_result_t<Read, Row&>>
    Result<std::vector<T>> query(std::string_view sql, const SqlValues& values, const Read& read) {
        TRY_ASSIGN(Statement statement, prepare(sql));
        std::vector<T> results;
        TRY(statement.for_each_row(values, [&](Row& row) { results.push_back(read(row)); }));
        return results;
    }

    /// The first column of each row.
    template <class T>
    Result<std::vector<T>> query_column(std::string_view sql, const SqlValues& values = {}) {
        return query(sql, values, [](Row& row) { return row.next<T>(); });
    }

    /// The first column of the first row, if there is one.
    template <class T>
    Result<std::optional<T>> query_value(std::string_view sql, const SqlValues& values = {}) {
        TRY_ASSIGN(std::vector<T> column, query_column<T>(sql, values));
        return column.empty() ? std::nullopt : std::optional(std::move(column.front()));
    }

    /// The rows in `source`: a table's name and, if wanted, a WHERE clause.
    Result<std::int32_t> count(std::string_view source, const SqlValues& values = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    LocalDb(Path path, sqlite3* connection) : path_(std::move(path)), connection_(connection) {}

    Path path_;
    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace ostrel
