#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/result.h"
#include "json/record.h"
#include "json/value.h"
#include "todo_engine/regex.h"

// The format of a rule pack; docs/rule-packs.md says what each part does.
namespace ostrel {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

enum class RuleScope { Person, Policy, Beneficiary };
JSON_ENUM(RuleScope, "person", "policy", "beneficiary")

// clang-format off
enum class CondOp {
    Empty, NotEmpty, Eq, Ne, In, NotIn, Contains, NotContains, Regex,
    Lt, Le, Gt, Ge, Expired, ExpiringWithinDays, PhoneInvalid,
};
JSON_ENUM(CondOp,
    "empty", "not_empty", "eq", "ne", "in", "not_in", "contains", "not_contains", "regex",
    "lt", "le", "gt", "ge", "expired", "expiring_within_days", "phone_invalid")
// clang-format on

struct Cond { // NOLINT(bugprone-exception-escape): a null Json is made without a throw
    std::string field;
    CondOp op = CondOp::Empty;
    /// A literal, "$" and a row's key, or "param:" and a parameter's name.
    Json value;
    /// Of a `regex` condition, once the pack is validated.
    std::optional<Regex> compiled;
};
JSON_RECORD(Cond, JSON_FIELD(field).required(), JSON_FIELD(op).required(), JSON_FIELD(value))

struct Aggregate {
    std::vector<std::string> groupBy;
    std::uint64_t minCount = 0;
    ByName<std::string> countText;
    std::string countDefault;
};
JSON_RECORD(Aggregate, JSON_FIELD(groupBy).required(), JSON_FIELD(minCount).required(),
            JSON_FIELD(countText), JSON_FIELD(countDefault).required())

struct Rule {
    std::string id;
    bool enabled = true;
    RuleScope scope = RuleScope::Person;
    std::string category;
    std::vector<Cond> when;
    std::vector<std::string> oncePer;
    std::optional<Aggregate> aggregate;
    std::string text;
    bool skipIncomplete = true;
};
JSON_RECORD(Rule, JSON_FIELD(id).required(), JSON_FIELD(enabled), JSON_FIELD(scope).required(),
            JSON_FIELD(category).required(), JSON_FIELD(when), JSON_FIELD(oncePer),
            JSON_FIELD(aggregate), JSON_FIELD(text).required(), JSON_FIELD(skipIncomplete))

struct Derived {
    std::string field;
    std::string from;
    std::optional<std::string> table;
    /// The key "default".
    std::optional<std::string> fallback;
    bool bands = false;
    std::optional<std::string> out;
};
JSON_RECORD(Derived, JSON_FIELD(field).required(), JSON_FIELD(from).required(), JSON_FIELD(table),
            json::field("default", &Derived::fallback), JSON_FIELD(bands), JSON_FIELD(out))

struct Band {
    std::uint32_t min = 0;
    std::uint32_t max = 0;
    std::optional<std::string> value;
    std::optional<std::int64_t> minRank;
    std::optional<std::int64_t> maxRank;
};
JSON_RECORD(Band, JSON_FIELD(min).required(), JSON_FIELD(max).required(), JSON_FIELD(value),
            JSON_FIELD(minRank), JSON_FIELD(maxRank))

struct RulePack {
    std::uint32_t schemaVersion = 0;
    std::string version;
    std::uint32_t minEngineVersion = 0;
    ByName<Json> params;
    ByName<ByName<std::string>> tables;
    std::vector<Band> ageBands;
    std::vector<Derived> derived;
    std::vector<Rule> rules;
};
JSON_RECORD(RulePack, JSON_FIELD(schemaVersion).required(), JSON_FIELD(version).required(),
            JSON_FIELD(minEngineVersion).required(), JSON_FIELD(params), JSON_FIELD(tables),
            JSON_FIELD(ageBands), JSON_FIELD(derived), JSON_FIELD(rules).required())

/// Reads and validates a pack and compiles its patterns. No other pack is ever evaluated.
Result<RulePack> parse_rule_pack(std::string_view text);

/// The name of the parameter that a condition's value refers to, if it refers to one.
std::optional<std::string_view> param_named_by(const Json& value);

} // namespace ostrel
