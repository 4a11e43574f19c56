#include "todo_engine/evaluate.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "todo_engine/conditions.h"

namespace ostrel {
namespace {

constexpr char kKeySeparator = '\x1F';

const Regex& template_regex() {
    static const Regex regex = Regex::compile(R"(\{[\p{L}\p{M}\p{Nd}\p{Pc}]+\})").value();
    return regex;
}

std::string from_bands(const RulePack& pack, const Derived& derived, std::string_view age_text) {
    const auto age = parse_age_years(age_text);
    const auto band = std::ranges::find_if(pack.ageBands, [&](const Band& each) {
        return age && each.min <= *age && *age <= each.max;
    });
    if (band == pack.ageBands.end()) {
        return {};
    }
    if (derived.out.value_or("value") == "value") {
        return band->value.value_or("");
    }
    const auto& rank = derived.out == "minRank" ? band->minRank : band->maxRank;
    return rank ? std::to_string(*rank) : "";
}

std::string from_table(const RulePack& pack, const Derived& derived, std::string_view key) {
    const ByName<std::string>& table = pack.tables.at(*derived.table);
    const auto found = table.find(trim(key));
    return found == table.end() ? derived.fallback.value_or("") : found->second;
}

/// In order, so that each may read those before it.
void add_derived_fields(const RulePack& pack, RuleRow& row) {
    for (const Derived& derived : pack.derived) {
        const auto look_up = derived.bands ? from_bands : from_table;
        row.set(derived.field, look_up(pack, derived, row[derived.from]));
    }
}

/// One rule on its way through the rows of its scope.
class RuleRun {
public:
    RuleRun(const Rule& rule, const RulePack& pack, Date today)
        : rule_(rule), pack_(pack), today_(today) {}

    bool covers(RuleScope scope) const { return rule_.enabled && rule_.scope == scope; }

    /// `row` is `source` with its derived fields. Only `source` has to last until `finish`.
    void visit(const RuleRow& row, const RuleRow& source, bool is_incomplete) {
        if (!is_incomplete || !rule_.skipIncomplete) {
            rule_.aggregate ? count(row, source) : test(row);
        }
    }

    void finish(std::vector<RuleTodo>& todos) && {
        std::ranges::move(todos_, std::back_inserter(todos));
        for (const Group& group : groups_) {
            if (group.size >= rule_.aggregate->minCount) {
                RuleRow row = *group.first_row;
                add_derived_fields(pack_, row);
                row.set("countText", count_text(group.size));
                todos.push_back(render_rule_todo(rule_, row));
            }
        }
    }

private:
    struct Group {
        const RuleRow* first_row;
        std::uint64_t size = 0;
    };

    void test(const RuleRow& row) {
        const auto is_met = [&](const Cond& cond) {
            return holds(cond, row, pack_.params, today_);
        };
        if (!std::ranges::all_of(rule_.when, is_met)) {
            return;
        }
        std::string key;
        for (const std::string& field : rule_.oncePer) {
            key.append(row[field]) += kKeySeparator;
        }
        if (key.empty() || seen_.insert(std::move(key)).second) {
            todos_.push_back(render_rule_todo(rule_, row));
        }
    }

    void count(const RuleRow& row, const RuleRow& source) {
        std::string key;
        for (const std::string& field : rule_.aggregate->groupBy) {
            if (is_empty_token(row[field])) {
                return;
            }
            key.append(trim(row[field])) += kKeySeparator;
        }
        const auto [place, is_new] = group_places_.try_emplace(std::move(key), groups_.size());
        if (is_new) {
            groups_.push_back({&source});
        }
        ++groups_[place->second].size;
    }

    std::string count_text(std::uint64_t size) const {
        const Aggregate& aggregate = *rule_.aggregate;
        const std::string number = std::to_string(size);
        const auto found = aggregate.countText.find(number);
        return found == aggregate.countText.end()
                   ? replace_all(aggregate.countDefault, "{n}", number)
                   : found->second;
    }

    const Rule& rule_;
    const RulePack& pack_;
    Date today_;
    std::vector<RuleTodo> todos_;
    std::unordered_set<std::string> seen_;
    std::vector<Group> groups_;
    std::unordered_map<std::string, std::size_t> group_places_;
};

/// Row by row, so that each row comes from memory once and not once for every rule.
void run_scope(const RulePack& pack, std::vector<RuleRun>& runs, RuleScope scope,
               const std::vector<RuleRow>& rows) {
    RuleRow row; // one for all, which spares each row the growing
    for (const RuleRow& source : rows) {
        row = source;
        add_derived_fields(pack, row);
        const bool is_incomplete = row["incomplete"] == "1";
        for (RuleRun& run : runs) {
            if (run.covers(scope)) {
                run.visit(row, source, is_incomplete);
            }
        }
    }
}

} // namespace

std::vector<RuleTodo> evaluate_rule_pack(const RulePack& pack, const RuleInputs& inputs,
                                         Date today) {
    std::vector<RuleRun> runs;
    runs.reserve(pack.rules.size());
    for (const Rule& rule : pack.rules) {
        runs.emplace_back(rule, pack, today);
    }
    run_scope(pack, runs, RuleScope::Person, inputs.person);
    run_scope(pack, runs, RuleScope::Policy, inputs.policy);
    run_scope(pack, runs, RuleScope::Beneficiary, inputs.beneficiary);

    std::vector<RuleTodo> todos;
    for (RuleRun& run : runs) {
        std::move(run).finish(todos);
    }
    return todos;
}

RuleTodo render_rule_todo(const Rule& rule, const RuleRow& row) {
    std::string text;
    std::string_view rest = rule.text;
    while (const auto placeholder = template_regex().find(rest)) {
        const auto start = static_cast<std::size_t>(placeholder->data() - rest.data());
        text += rest.substr(0, start);
        text += row[placeholder->substr(1, placeholder->size() - 2)];
        rest.remove_prefix(start + placeholder->size());
    }
    text += rest;
    return {rule.id, rule.category, std::string(row["contactName"]),
            std::string(row["contactPhone"]), std::move(text)};
}

} // namespace ostrel
