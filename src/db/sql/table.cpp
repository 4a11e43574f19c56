#include "db/sql/table.h"

#include <algorithm>

namespace ostrel {
namespace {

Result<> create_table(LocalDb& db, const TableSpec& table) {
    Names parts;
    for (const ColumnSpec& column : table.columns) {
        parts.push_back(fmt::format("{} {}", column.name, column.definition));
    }
    if (!table.key.empty()) {
        parts.push_back(fmt::format("PRIMARY KEY ({})", join_names(table.key)));
    }
    TRY(db.execute(
        fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", table.name, join_names(parts))));
    return {};
}

Result<> add_missing_columns(LocalDb& db, const TableSpec& table) {
    TRY_ASSIGN(const Names present,
               db.query_column<std::string>("SELECT name FROM pragma_table_info(?)", {table.name}));
    for (const ColumnSpec& column : table.columns) {
        if (std::ranges::find(present, column.name) == present.end()) {
            TRY(db.execute(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", table.name, column.name,
                                       column.definition)));
        }
    }
    return {};
}

/// A primary key cannot be altered, so the rows move to a new table.
Result<> change_key(LocalDb& db, const TableSpec& table) {
    TRY_ASSIGN(const Names key,
               db.query_column<std::string>(
                   "SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk", {table.name}));
    if (table.key.empty() || key == table.key) {
        return {};
    }
    Names columns;
    for (const ColumnSpec& column : table.columns) {
        columns.push_back(column.name);
    }
    TRY(db.execute(fmt::format("ALTER TABLE {} RENAME TO outdated", table.name)));
    TRY(create_table(db, table));
    TRY(db.execute(fmt::format("INSERT INTO {0} ({1}) SELECT {1} FROM outdated", table.name,
                               join_names(columns))));
    TRY(db.execute("DROP TABLE outdated"));
    return {};
}

} // namespace

Result<> ensure_table(LocalDb& db, const TableSpec& table) {
    TRY(create_table(db, table));
    TRY(add_missing_columns(db, table));
    TRY(change_key(db, table));
    for (const std::string_view index : table.dropped_indexes) {
        TRY(db.execute(fmt::format("DROP INDEX IF EXISTS {}", index)));
    }
    for (const IndexSpec& index : table.indexes) {
        TRY(db.execute(fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({})", index.name,
                                   table.name, index.columns)));
    }
    return {};
}

std::string join_names(const Names& columns) {
    return fmt::to_string(fmt::join(columns, ", "));
}

std::string insert_target(std::string_view table, const Names& columns) {
    return fmt::format("{} ({}) VALUES ({})", table, join_names(columns),
                       join_names(Names(columns.size(), "?")));
}

std::string assignments(const Names& columns) {
    return fmt::format("{} = ?", fmt::join(columns, " = ?, "));
}

} // namespace ostrel
