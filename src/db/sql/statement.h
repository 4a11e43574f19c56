#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/result.h"

struct sqlite3_stmt;

namespace ostrel {

/// The values of a statement's parameters. Texts are borrowed for as long as it runs.
using SqlValues = std::vector<std::variant<std::string_view, std::int64_t>>;

/// One row of a result, read from left to right.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    template <class T>
    T next() {
        if constexpr (std::integral<T>) {
            return static_cast<T>(next_integer());
        } else {
            return T(next_text());
        }
    }

    template <class... T>
    void read(T&... values) {
        ((values = next<T>()), ...);
    }

private:
    std::int64_t next_integer();
    std::string_view next_text();

    sqlite3_stmt* statement_;
    int column_ = 0;
};

/// A prepared statement, to be run any number of times.
class Statement {
public:
    using Visitor = std::function<void(Row&)>;

    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}

    Result<> for_each_row(const SqlValues& values, const Visitor& visit);

    /// Gives the number of rows changed, not counting those that a foreign key took along.
    Result<int> execute(const SqlValues& values);

    /// Gives the id of the new row.
    Result<std::int64_t> insert(const SqlValues& values);

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    Result<> bind(const SqlValues& values);
    Failure last_failure() const;

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

} // namespace ostrel
