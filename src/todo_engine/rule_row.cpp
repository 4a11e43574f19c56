#include "todo_engine/rule_row.h"

namespace ostrel {

RuleRow::RuleRow(std::initializer_list<std::pair<std::string_view, std::string_view>> values)
    : values_(values.begin(), values.end()) {}

std::string_view RuleRow::operator[](std::string_view key) const {
    for (const auto& [name, value] : values_) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

void RuleRow::set(std::string_view key, std::string value) {
    for (auto& [name, old] : values_) {
        if (name == key) {
            old = std::move(value);
            return;
        }
    }
    values_.emplace_back(key, std::move(value));
}

} // namespace ostrel
