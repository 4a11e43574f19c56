#include "json/tokens.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "json/syntax.h"
#include "json/write.h"

namespace ostrel::json {
namespace {

using Kind = Token::Kind;

void append_value(std::vector<Token>& tokens, const Json& value) {
    if (value.is_object()) {
        tokens.push_back({Kind::ObjectStart});
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            tokens.push_back({Kind::String, key});
            append_value(tokens, member);
        }
        tokens.push_back({Kind::End});
    } else if (value.is_array()) {
        tokens.push_back({Kind::ArrayStart});
        for (const Json& element : value) {
            append_value(tokens, element);
        }
        tokens.push_back({Kind::End});
    } else if (value.is_string()) {
        tokens.push_back({Kind::String, value.get<std::string>()});
    } else if (value.is_number_float()) {
        tokens.push_back({Kind::Float, write(value.get<double>())});
    } else if (value.is_null()) {
        tokens.push_back({Kind::Null});
    } else {
        tokens.push_back({value.is_boolean() ? Kind::Boolean : Kind::Integer, value.dump()});
    }
}

/// Walks a text and keeps a count outside itself: the parser tells its position only on an error.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    std::size_t* count;

    reference operator*() const { return *at; }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
    CountingIterator& operator++() {
        ++at;
        ++*count;
        return *this;
    }
};

class Tokenizer final : public Json::json_sax_t {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    std::vector<Token> run() && {
        if (Json::sax_parse(CountingIterator{text_.data(), &offset_},
                            CountingIterator{text_.data() + text_.size(), &offset_}, this)) {
            add(Kind::End);
        }
        return std::move(tokens_);
    }

    bool null() override { return add(Kind::Null); }
    bool boolean(bool value) override { return add(Kind::Boolean, write(value)); }
    bool number_integer(std::int64_t value) override { return add_number(Kind::Integer, value); }
    bool number_unsigned(std::uint64_t value) override { return add_number(Kind::Integer, value); }
    bool number_float(double value, const std::string& /*as_written*/) override {
        return add_number(Kind::Float, value);
    }
    bool string(std::string& value) override { return add(Kind::String, value); }
    bool key(std::string& value) override { return add(Kind::String, value); }
    bool binary(Json::binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return add(Kind::ObjectStart); }
    bool end_object() override { return add(Kind::End); }
    bool start_array(std::size_t /*size*/) override { return add(Kind::ArrayStart); }
    bool end_array() override { return add(Kind::End); }

    bool parse_error(std::size_t offset, const std::string& /*token*/,
                     const Json::exception& error) override {
        tokens_.push_back({Kind::Malformed, describe(error, text_, offset).reason, offset});
        return false;
    }

private:
    bool add(Kind kind, std::string text = {}) {
        tokens_.push_back({kind, std::move(text), offset_});
        return true;
    }

    /// The parser learns that a number has ended by reading one byte beyond it.
    template <class Number>
    bool add_number(Kind kind, Number value) {
        const char last = text_[offset_ - 1];
        tokens_.push_back({kind, write(value), last >= '0' && last <= '9' ? offset_ : offset_ - 1});
        return true;
    }

    std::string_view text_;
    std::size_t offset_ = 0;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> tokenize_value(const Json& value) {
    std::vector<Token> tokens;
    append_value(tokens, value);
    tokens.push_back({Kind::End});
    return tokens;
}

std::vector<Token> tokenize_text(std::string_view text, std::size_t max_depth) {
    if (auto refusal = screen(text, max_depth)) {
        return {{Kind::Malformed, std::move(refusal->reason), refusal->offset}};
    }
    return Tokenizer(text).run();
}

} // namespace ostrel::json
