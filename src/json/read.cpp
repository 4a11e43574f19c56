#include "json/read.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "json/syntax.h"
#include "json/write.h"

namespace ostrel::json {
namespace {

std::string name_of(const Token& token) {
    switch (token.kind) {
        case Token::Kind::Boolean:
            return fmt::format("boolean `{}`", token.text);
        case Token::Kind::Integer:
            return fmt::format("integer `{}`", token.text);
        case Token::Kind::Float:
            return fmt::format("floating point `{}`", token.text);
        case Token::Kind::String:
            return "string " + write(token.text);
        case Token::Kind::ArrayStart:
            return "sequence";
        case Token::Kind::ObjectStart:
            return "map";
        default:
            return "null";
    }
}

} // namespace

Result<> Reader::read(std::string& text) {
    TRY(expect(Kind::String, "a string"));
    text = std::move(taken().text);
    return {};
}

Result<> Reader::read(bool& flag) {
    TRY(expect(Kind::Boolean, "a boolean"));
    flag = taken().text == "true";
    return {};
}

Result<> Reader::read(double& number) {
    if (!accept(Kind::Integer)) {
        TRY(expect(Kind::Float, "f64"));
    }
    const std::optional<double> parsed = parse_number<double>(taken().text);
    if (!parsed) {
        return refuse_taken("invalid value", "f64");
    }
    number = *parsed;
    return {};
}

Result<> Reader::read(Json& value) {
    Token& token = tokens_[next_++];
    switch (token.kind) {
        case Kind::Null:
            value = nullptr;
            return {};
        case Kind::String:
            value = std::move(token.text);
            return {};
        case Kind::ArrayStart:
            --next_;
            return read((value = Json::array()).get_ref<Json::array_t&>());
        case Kind::ObjectStart:
            --next_;
            return read((value = Json::object()).get_ref<Json::object_t&>());
        case Kind::End:
        case Kind::Malformed:
            return refuse("expected value");
        default:
            TRY_ASSIGN(value, parse(token.text));
            return {};
    }
}

// A name may also stand as the only key of an object, with null as its value.
Result<std::size_t> Reader::read_variant(std::span<const std::string_view> names) {
    const bool is_wrapped = accept(Kind::ObjectStart);
    if (tokens_[next_++].kind != Kind::String) {
        return refuse("expected value");
    }
    const auto name = std::ranges::find(names, std::string_view(taken().text));
    if (name == names.end()) {
        return refuse(fmt::format("unknown variant `{}`, expected one of `{}`", taken().text,
                                  fmt::join(names, "`, `")));
    }
    if (is_wrapped) {
        TRY(expect(Kind::Null, "unit"));
        TRY(expect(Kind::End, "the end of the map"));
    }
    return static_cast<std::size_t>(name - names.begin());
}

Result<> Reader::read_record(std::string_view name, std::span<const FieldRule> fields,
                             const ReadField& read_field) {
    if (accept(Kind::ObjectStart)) {
        return read_object_form(fields, read_field);
    }
    TRY(expect(Kind::ArrayStart, fmt::format("struct {}", name)));
    return read_array_form(name, fields, read_field);
}

Result<> Reader::read_object_form(std::span<const FieldRule> fields, const ReadField& read_field) {
    std::vector<bool> seen(fields.size());
    while (!accept(Kind::End)) {
        std::string key;
        TRY(read(key));
        const auto field = std::ranges::find(fields, key, &FieldRule::key);
        if (field == fields.end()) {
            TRY(skip_value());
            continue;
        }
        const auto position = static_cast<std::size_t>(field - fields.begin());
        if (seen[position]) {
            return refuse(fmt::format("duplicate field `{}`", key));
        }
        seen[position] = true;
        TRY(read_field(position));
    }
    for (std::size_t position = 0; position < fields.size(); ++position) {
        if (fields[position].is_required && !seen[position]) {
            return refuse(fmt::format("missing field `{}`", fields[position].key));
        }
    }
    return {};
}

Result<> Reader::read_array_form(std::string_view name, std::span<const FieldRule> fields,
                                 const ReadField& read_field) {
    bool ended = false;
    for (std::size_t position = 0; position < fields.size(); ++position) {
        ended = ended || accept(Kind::End);
        if (!ended) {
            TRY(read_field(position));
        } else if (fields[position].is_required) {
            return refuse(fmt::format("invalid length {}, expected struct {} with {} elements",
                                      position, name, fields.size()));
        }
    }
    if (ended || accept(Kind::End)) {
        return {};
    }
    return refuse_surplus_elements(fields.size());
}

Result<> Reader::refuse_surplus_elements(std::size_t field_count) {
    if (text_) {
        ++next_;
        return refuse("trailing characters");
    }
    std::size_t length = field_count;
    for (; !accept(Kind::End); ++length) {
        TRY(skip_value());
    }
    return refuse(fmt::format("invalid length {}, expected fewer elements in array", length));
}

Result<> Reader::skip_value() {
    std::size_t depth = 0;
    do {
        const Kind kind = tokens_[next_++].kind;
        if (kind == Kind::Malformed) {
            return refuse(taken().text);
        }
        depth += kind == Kind::ArrayStart || kind == Kind::ObjectStart ? 1 : 0;
        depth -= kind == Kind::End ? 1 : 0;
    } while (depth > 0);
    return {};
}

bool Reader::accept(Kind kind) {
    if (tokens_[next_].kind != kind) {
        return false;
    }
    ++next_;
    return true;
}

Result<> Reader::expect(Kind kind, std::string_view expected) {
    if (tokens_[next_++].kind != kind) {
        return refuse_taken("invalid type", expected);
    }
    return {};
}

Failure Reader::refuse_taken(std::string_view complaint, std::string_view expected) {
    return refuse(fmt::format("{}: {}, expected {}", complaint, name_of(taken()), expected));
}

Failure Reader::refuse(std::string_view reason) {
    if (!text_) {
        return fail(std::string(reason));
    }
    // Whatever was expected, a text that has stopped being JSON is refused for that.
    const Token& token = taken();
    return fail(
        with_position(token.kind == Kind::Malformed ? token.text : reason, *text_, token.offset));
}

} // namespace ostrel::json
