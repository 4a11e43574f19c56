#include "db/sql/statement.h"

#include <utility>

#include <sqlite3.h>

#include "base/scope_exit.h"

namespace ostrel {
namespace {

int bind_value(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind_value(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may hold a null pointer, which would bind NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

} // namespace

std::int64_t Row::next_integer() {
    return sqlite3_column_int64(statement_, column_++);
}

std::string_view Row::next_text() {
    // One call that takes the connection lock, where the column functions would make two.
    sqlite3_value* const value = sqlite3_column_value(statement_, column_++);
    const auto* const text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr) {
        return {};
    }
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Result<> Statement::for_each_row(const SqlValues& values, const Visitor& visit) {
    const ScopeExit reset([this] { sqlite3_reset(statement_.get()); });
    TRY(bind(values));
    for (;;) {
        const int status = sqlite3_step(statement_.get());
        if (status != SQLITE_ROW) {
            return status == SQLITE_DONE ? Result<>() : last_failure();
        }
        Row row(statement_.get());
        visit(row);
    }
}

Result<int> Statement::execute(const SqlValues& values) {
    TRY(for_each_row(values, [](Row& /*row*/) {}));
    return sqlite3_changes(sqlite3_db_handle(statement_.get()));
}

Result<std::int64_t> Statement::insert(const SqlValues& values) {
    TRY(execute(values));
    return sqlite3_last_insert_rowid(sqlite3_db_handle(statement_.get()));
}

Result<> Statement::bind(const SqlValues& values) {
    // A parameter left out would keep the borrowed text of the run before.
    if (std::cmp_not_equal(values.size(), sqlite3_bind_parameter_count(statement_.get()))) {
        return fail("wrong number of values for: {}", sqlite3_sql(statement_.get()));
    }
    int index = 0;
    const auto bind_next = [&](auto value) { return bind_value(statement_.get(), ++index, value); };
    for (const auto& value : values) {
        if (std::visit(bind_next, value) != SQLITE_OK) {
            return last_failure();
        }
    }
    return {};
}

Failure Statement::last_failure() const {
    return fail(sqlite3_errmsg(sqlite3_db_handle(statement_.get())));
}

} // namespace ostrel
