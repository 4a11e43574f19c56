#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "db/sql/local_db.h"

namespace ostrel {

inline constexpr std::string_view kIdColumn = "INTEGER PRIMARY KEY AUTOINCREMENT";
inline constexpr std::string_view kTextColumn = "TEXT NOT NULL DEFAULT ''";
inline constexpr std::string_view kIntegerColumn = "INTEGER NOT NULL DEFAULT 0";

using Names = std::vector<std::string>;

struct ColumnSpec {
    std::string name;
    std::string_view definition = kTextColumn;
};

struct IndexSpec {
    std::string_view name;
    std::string_view columns;
};

struct TableSpec {
    std::string_view name;
    std::vector<ColumnSpec> columns;
    /// The primary key of a table that has no `id`.
    Names key;
    std::vector<IndexSpec> indexes;
    /// Indexes of an earlier schema that no query uses any more.
    std::vector<std::string_view> dropped_indexes;
};

/// Creates the table, or adds what it lacks. A schema has no version number: each step checks for
/// itself, so it can run on a file of any age, any number of times.
Result<> ensure_table(LocalDb& db, const TableSpec& table);

/// "a, b"
std::string join_names(const Names& columns);

/// "table (a, b) VALUES (?, ?)", to follow INSERT INTO or REPLACE INTO.
std::string insert_target(std::string_view table, const Names& columns);

/// "a = ?, b = ?"
std::string assignments(const Names& columns);

/// The elements of the first list, then those of the second.
template <class T>
std::vector<T> concat(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace ostrel
