#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "base/result.h"
#include "json/record.h"

// Reads the answers of others, whose shape is not ours to insist on: whatever is absent or of
// another type reads as empty.
namespace ostrel::json {

/// A value in a `Document`, which must outlive it, or the absence of one.
class Node {
public:
    Node() = default;
    explicit Node(simdjson::dom::element value) : value_(value) {}

    bool exists() const { return value_.has_value(); }
    bool is_string() const { return exists() && value_->is_string(); }
    bool is_object() const { return exists() && value_->is_object(); }
    bool is_array() const { return exists() && value_->is_array(); }
    bool is_true() const { return as<bool>().value_or(false); }

    /// The member of an object.
    Node operator[](std::string_view key) const {
        simdjson::dom::element member;
        const bool found = exists() && value_->at_key(key).get(member) == simdjson::SUCCESS;
        return found ? Node(member) : Node();
    }

    /// This value if it exists, even as null; else the other.
    Node or_else(Node other) const { return exists() ? *this : other; }

    std::string_view string() const { return as<std::string_view>().value_or(""); }

    /// A string as it is, or a number in decimal without an exponent.
    std::string text() const;

    /// None unless it is a whole number that fits.
    template <std::signed_integral T>
    std::optional<T> integer() const {
        const std::optional<std::int64_t> number = as<std::int64_t>();
        const bool fits = number && std::in_range<T>(*number);
        return fits ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }

    std::vector<Node> elements() const;
    std::vector<std::pair<std::string_view, Node>> members() const;

private:
    template <class T>
    std::optional<T> as() const {
        T value{};
        const bool fits = exists() && value_->get(value) == simdjson::SUCCESS;
        return fits ? std::optional(value) : std::nullopt;
    }

    std::optional<simdjson::dom::element> value_;
};

class Document {
public:
    /// Holds no value.
    Document() = default;

    /// Accepts what `json::parse` accepts, and fails with its text.
    static Result<Document> parse(std::string_view text);

    /// Holds no value when the text is not JSON.
    static Document parse_or_empty(std::string_view text) {
        return parse(text).value_or(Document());
    }

    Node root() const { return tape_ ? Node(tape_->root()) : Node(); }
    Node operator[](std::string_view key) const { return root()[key]; }

private:
    bool read(std::string_view text, std::size_t depth_limit);

    std::unique_ptr<simdjson::dom::document> tape_; // nodes point at it, so it must not move
};

/// The first `text` that is not empty among an object's members of these names.
std::string json_first_text(Node object, std::initializer_list<std::string_view> keys);

/// Fills each text field of a record with what `read` makes of the member of the same name.
template <Record T, class Read>
T read_texts(Node object, Read read) {
    T record;
    const auto fill = [&]<class Value>(const Field<T, Value>& field) {
        if constexpr (std::same_as<Value, std::string>) {
            record.*field.member = std::invoke(read, object[field.key]);
        }
    };
    std::apply([&](const auto&... fields) { (fill(fields), ...); }, kForm<T>.fields);
    return record;
}

/// One record for each element of an array, whatever the element is.
template <Record T, class Read>
std::vector<T> read_each(Node array, Read read) {
    const std::vector<Node> elements = array.elements();
    std::vector<T> records;
    records.reserve(elements.size());
    for (const Node element : elements) {
        records.push_back(read_texts<T>(element, read));
    }
    return records;
}

} // namespace ostrel::json
