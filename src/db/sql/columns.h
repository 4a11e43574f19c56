#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/sql/statement.h"
#include "db/sql/table.h"

namespace ostrel {

/// A table's columns beside the record members that they hold. The one list gives the schema, the
/// names in a statement, the values to bind and the reading of a row, so these cannot drift apart.
template <class Record>
class Columns {
public:
    struct Column {
        std::string_view name;
        std::variant<std::string Record::*, std::int64_t Record::*, std::int32_t Record::*,
                     bool Record::*>
            member;
    };

    Columns(std::initializer_list<Column> columns) : columns_(columns) {}

    std::vector<ColumnSpec> specs() const {
        std::vector<ColumnSpec> specs;
        for (const auto& [name, member] : columns_) {
            const bool is_text = std::holds_alternative<std::string Record::*>(member);
            specs.push_back({std::string(name), is_text ? kTextColumn : kIntegerColumn});
        }
        return specs;
    }

    /// The names, then `more`.
    Names names(const Names& more = {}) const {
        Names names;
        for (const Column& column : columns_) {
            names.emplace_back(column.name);
        }
        return concat(std::move(names), more);
    }

    /// The record's values, then `more`.
    SqlValues values(const Record& record, const SqlValues& more = {}) const {
        SqlValues values;
        values.reserve(columns_.size() + more.size());
        for (const Column& column : columns_) {
            std::visit([&](auto member) { values.emplace_back(record.*member); }, column.member);
        }
        return concat(std::move(values), more);
    }

    /// Leaves the row at the first of the `more` columns.
    Record read(Row& row) const {
        Record record;
        for (const Column& column : columns_) {
            std::visit([&](auto member) { row.read(record.*member); }, column.member);
        }
        return record;
    }

private:
    std::vector<Column> columns_;
};

} // namespace ostrel
