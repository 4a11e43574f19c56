#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ostrel {

/// What the rules know of one person, policy or beneficiary: texts by key. An absent key reads as
/// the empty text. A row has few keys and an export very many rows, so it is a plain list.
class RuleRow {
public:
    RuleRow() = default;
    RuleRow(std::initializer_list<std::pair<std::string_view, std::string_view>> values);

    /// Valid until the next `set`.
    std::string_view operator[](std::string_view key) const;

    void set(std::string_view key, std::string value);

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

struct RuleInputs {
    std::vector<RuleRow> person;
    std::vector<RuleRow> policy;
    std::vector<RuleRow> beneficiary;
};

} // namespace ostrel
