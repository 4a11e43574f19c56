#pragma once

#include <array>
#include <climits>
#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "base/text.h"
#include "json/record.h"
#include "json/tokens.h"
#include "json/value.h"

namespace ostrel::json {

/// Fills typed values from tokens. Nothing is coerced, and the first refusal ends the read.
class Reader {
public:
    explicit Reader(const Json& value) : tokens_(tokenize_value(value)) {}
    Reader(std::string_view text, std::size_t max_depth)
        : tokens_(tokenize_text(text, max_depth)), text_(text) {}

    template <class T>
    Result<T> read_document() {
        T value{};
        TRY(read(value));
        TRY(expect(Kind::End, "the end"));
        return value;
    }

private:
    using Kind = Token::Kind;

    /// A record's field with the types taken out, so that the two input forms are read once.
    struct FieldRule {
        std::string_view key;
        bool is_required;
    };
    using ReadField = std::function<Result<>(std::size_t position)>;

    Result<> read(std::string& text);
    Result<> read(bool& flag);
    Result<> read(double& number);
    Result<> read(Json& value);

    template <class T>
    requires std::is_enum_v<T> Result<> read(T& value) {
        TRY_ASSIGN(const std::size_t position, read_variant(json_names(std::type_identity<T>())));
        value = static_cast<T>(position);
        return {};
    }

    template <std::integral T>
    Result<> read(T& number) {
        const auto name =
            fmt::format("{}{}", std::is_signed_v<T> ? 'i' : 'u', sizeof(T) * CHAR_BIT);
        TRY(expect(Kind::Integer, name));
        const std::optional<T> parsed = parse_number<T>(taken().text);
        if (!parsed) {
            return refuse_taken("invalid value", name);
        }
        number = *parsed;
        return {};
    }

    template <class T>
    Result<> read(std::optional<T>& value) {
        if (accept(Kind::Null)) {
            value.reset();
            return {};
        }
        return read(value.emplace());
    }

    template <class T>
    Result<> read(std::vector<T>& list) {
        TRY(expect(Kind::ArrayStart, "a sequence"));
        list.clear();
        while (!accept(Kind::End)) {
            TRY(read(list.emplace_back()));
        }
        return {};
    }

    template <class T, class Compare>
    Result<> read(std::map<std::string, T, Compare>& map) {
        TRY(expect(Kind::ObjectStart, "a map"));
        map.clear();
        while (!accept(Kind::End)) {
            std::string key;
            TRY(read(key));
            TRY(read(map[key] = T()));
        }
        return {};
    }

    template <Record T>
    Result<> read(T& record) {
        const auto read_fields = [&](const auto&... fields) {
            const std::array rules{FieldRule{fields.key, fields.is_required}...};
            return read_record(kForm<T>.name, rules, [&](std::size_t position) {
                Result<> result;
                std::size_t at = 0;
                ((at++ == position ? void(result = this->read(record.*fields.member)) : void()),
                 ...);
                return result;
            });
        };
        return std::apply(read_fields, kForm<T>.fields);
    }

    /// Gives the position of the name that was read.
    Result<std::size_t> read_variant(std::span<const std::string_view> names);
    Result<> read_record(std::string_view name, std::span<const FieldRule> fields,
                         const ReadField& read_field);
    Result<> read_object_form(std::span<const FieldRule> fields, const ReadField& read_field);
    Result<> read_array_form(std::string_view name, std::span<const FieldRule> fields,
                             const ReadField& read_field);
    Result<> refuse_surplus_elements(std::size_t field_count);
    Result<> skip_value();

    /// Takes the next token only when it is of this kind.
    bool accept(Kind kind);
    /// Takes the next token, and refuses it unless it is of this kind.
    Result<> expect(Kind kind, std::string_view expected);
    Token& taken() { return tokens_[next_ - 1]; }

    Failure refuse(std::string_view reason);
    Failure refuse_taken(std::string_view complaint, std::string_view expected);

    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    std::optional<std::string_view> text_;
};

/// Reads a command's argument.
template <class T>
Result<T> read_value(const Json& value) {
    return Reader(value).read_document<T>();
}

/// Reads stored text. A repeated key is refused, and a refusal ends in its line and column.
template <class T>
Result<T> read_text(std::string_view text, std::size_t max_depth = kMaxDepth) {
    return Reader(text, max_depth).read_document<T>();
}

} // namespace ostrel::json
