#include "json/document.h"

#include <nlohmann/json.hpp>

#include "base/number_text.h"
#include "json/value.h"

namespace ostrel::json {

std::string Node::text() const {
    if (!exists() || !value_->is_number()) {
        return std::string(string());
    }
    // Whole numbers never pass through a double, which would change an account's last digits.
    if (const auto natural = as<std::uint64_t>()) {
        return std::to_string(*natural);
    }
    if (const auto whole = as<std::int64_t>()) {
        return std::to_string(*whole);
    }
    return number_text(as<double>().value_or(0));
}

std::vector<Node> Node::elements() const {
    std::vector<Node> elements;
    if (const auto array = as<simdjson::dom::array>()) {
        for (const simdjson::dom::element element : *array) {
            elements.emplace_back(element);
        }
    }
    return elements;
}

std::vector<std::pair<std::string_view, Node>> Node::members() const {
    std::vector<std::pair<std::string_view, Node>> members;
    if (const auto object = as<simdjson::dom::object>()) {
        for (const auto [key, value] : *object) {
            members.emplace_back(key, Node(value));
        }
    }
    return members;
}

Result<Document> Document::parse(std::string_view text) {
    Document document;
    if (!document.read(text, kMaxDepth)) {
        // The last word is the other parser's. simdjson counts levels in its own way, and refuses
        // an integer beyond 64 bits, which must not cost a whole answer.
        TRY_ASSIGN(const Json value, json::parse(text));
        if (!document.read(value.dump(), kMaxDepth + 1)) {
            return fail("out of memory");
        }
    }
    return document;
}

bool Document::read(std::string_view text, std::size_t depth_limit) {
    simdjson::dom::parser parser;
    tape_ = std::make_unique<simdjson::dom::document>();
    return parser.allocate(text.size(), depth_limit) == simdjson::SUCCESS &&
           parser.parse_into_document(*tape_, text.data(), text.size()).error() ==
               simdjson::SUCCESS;
}

std::string json_first_text(Node object, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (std::string text = object[key].text(); !text.empty()) {
            return text;
        }
    }
    return {};
}

} // namespace ostrel::json
