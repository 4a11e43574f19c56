#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "json/record.h"

namespace ostrel::json {

/// Builds compact JSON text. Writing cannot fail.
class Writer {
public:
    std::string finish() && { return std::move(text_); }

    void add(std::string_view text);

    /// The shortest form that reads back, "120.0" for a whole number, null when not finite.
    void add(double number);

    template <std::integral T>
    void add(T value) {
        if constexpr (std::same_as<T, bool>) {
            text_ += value ? "true" : "false";
        } else {
            text_ += fmt::format_int(value).c_str();
        }
    }

    template <class T>
    void add(const std::optional<T>& value) {
        if (value) {
            add(*value);
        } else {
            text_ += "null";
        }
    }

    template <class T>
    void add(const std::vector<T>& list) {
        text_ += '[';
        for (const T& element : list) {
            add(element);
            text_ += ',';
        }
        close(']');
    }

    template <class T, class Compare>
    void add(const std::map<std::string, T, Compare>& map) {
        text_ += '{';
        for (const auto& [key, value] : map) {
            add_member(key, value);
        }
        close('}');
    }

    template <Record T>
    void add(const T& record) {
        text_ += '{';
        std::apply([&](const auto&... fields) { (add_field(record, fields), ...); },
                   kForm<T>.fields);
        close('}');
    }

private:
    template <class T, class Value>
    void add_field(const T& record, const Field<T, Value>& field) {
        if (!field.is_omitted_when_empty || !is_empty(record.*field.member)) {
            add_member(field.key, record.*field.member);
        }
    }

    template <class T>
    void add_member(std::string_view key, const T& value) {
        add(key);
        text_ += ':';
        add(value);
        text_ += ',';
    }

    template <class T>
    static bool is_empty(const T& value) {
        if constexpr (requires { value.empty(); }) {
            return value.empty();
        } else if constexpr (requires { value.has_value(); }) {
            return !value.has_value();
        } else {
            return false;
        }
    }

    /// Puts the bracket in the place of the last element's comma.
    void close(char bracket);

    std::string text_;
};

template <class T>
std::string write(const T& value) {
    Writer writer;
    writer.add(value);
    return std::move(writer).finish();
}

} // namespace ostrel::json
