#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

/// Gives a struct its JSON form: one list, in order, that drives both the reader and the writer.
///
///     struct Entry {
///         std::string title;
///         std::int32_t itemCount = 0;
///     };
///     JSON_RECORD(Entry, JSON_FIELD(title).required(), JSON_FIELD(itemCount))
///
/// A member's name is its key, and its initial value is the default of an absent field.
#define JSON_RECORD(Type, ...)                                      \
    constexpr auto json_form(std::type_identity<Type> /*record*/) { \
        using Self = Type;                                          \
        return ::ostrel::json::make_form(#Type, __VA_ARGS__);       \
    }

#define JSON_FIELD(member) ::ostrel::json::field(#member, &Self::member)

/// Names the values of an enumeration, in their order, for the reader.
#define JSON_ENUM(Type, ...)                                              \
    constexpr auto json_names(std::type_identity<Type> /*enumeration*/) { \
        return std::to_array<std::string_view>({__VA_ARGS__});            \
    }

namespace ostrel::json {

template <class Owner, class Value>
struct Field {
    std::string_view key;
    Value Owner::*member;
    bool is_required = false;
    bool is_omitted_when_empty = false;

    /// Input without this field is refused.
    constexpr Field required() const { return {key, member, true, is_omitted_when_empty}; }

    /// An empty text or an absent optional is left out of the output, key and all.
    constexpr Field omitted_when_empty() const { return {key, member, is_required, true}; }
};

template <class Owner, class Value>
constexpr Field<Owner, Value> field(std::string_view key, Value Owner::*member) {
    return {key, member};
}

template <class... Fields>
struct Form {
    std::string_view name;
    std::tuple<Fields...> fields;
};

template <class... Fields>
constexpr Form<Fields...> make_form(std::string_view name, Fields... fields) {
    return {name, {fields...}};
}

template <class T>
concept Record = requires {
    json_form(std::type_identity<T>());
};

template <Record T>
inline constexpr auto kForm = json_form(std::type_identity<T>());

} // namespace ostrel::json
