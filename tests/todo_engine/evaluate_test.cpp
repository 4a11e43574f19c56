#include "todo_engine/evaluate.h"

#include "support/store.h"
#include "todo_engine/active_pack.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using Values = std::vector<std::pair<std::string, std::string>>;

constexpr Date kToday = std::chrono::year(2026) / 1 / 1;

std::vector<std::string> texts(std::string_view members, const RuleInputs& inputs) {
    const RulePack pack = must(parse_rule_pack(
        fmt::format(R"({{"schemaVersion":1,"version":"1","minEngineVersion":1,{}}})", members)));
    return each(evaluate_rule_pack(pack, inputs, kToday), &RuleTodo::text);
}

TEST(Conditions, EachOperatorHoldsForTheseValuesAndNotForThose) {
    struct Case {
        std::string_view test;
        std::vector<std::string> holds;
        std::vector<std::string> fails;
    };
    // The row's field other is "b". The value "$other" reads that field, but not inside a list or
    // when it comes from a parameter. Blanks around a text do not matter to eq and in, yet
    // contains keeps the one in "a ". An age in months or days is 0 years, so "3个月" is below 1,
    // while "4294967296", which would wrap to 0 in 32 bits, fails. From 2026-01-01, 183 days reach
    // 2026-07-03, that day included. A regex that takes too many steps counts as no match, though
    // the final "b" would fit.
    const Case cases[] = {
        {R"("empty")", {"", " - ", "\\N", "—", " NuLL"}, {"--", "无", "\\n"}},
        {R"("not_empty")", {"0"}, {"null"}},
        {R"("eq", " a ")", {"a\u3000"}, {"A"}},
        {R"("eq", "$other")", {"b"}, {"$other"}},
        {R"("eq", "$absent")", {""}, {"b"}},
        {R"("eq", 1.5)", {"1.5"}, {"1.50"}},
        {R"("eq", "param:dollar")", {"$other"}, {"b"}},
        {R"("eq")", {}, {""}},
        {R"("ne", true)", {"True"}, {"true"}},
        {R"("ne", null)", {}, {"a"}},
        {R"("in", [" a", 1, "$other"])", {"a "}, {"1", "b"}},
        {R"("not_in", ["a", 1])", {"1"}, {" a"}},
        {R"("contains", "a ")", {"ba c"}, {"ba"}},
        {R"("contains", "")", {}, {"a"}},
        {R"("not_contains", "a")", {"", "A"}, {"ba"}},
        {R"("not_contains", "")", {}, {"a", ""}},
        {R"("regex", "^\\w.\\d$")", {"客户７"}, {"客7", "客户7\n"}},
        {R"("regex", "^(a+)+$|b")", {"aaab"}, {std::string(64, 'a') + "b"}}, // too many steps
        {R"("regex", ".*a.*b")", {"ab" + std::string(500, 'a')}, {std::string(500, 'a')}},
        {R"("lt", 1)", {"0", "3个月", "8月", "20天"}, {"1", "", "-1", "0.5", "0 岁", "4294967296"}},
        {R"("le", "16岁")", {" 16"}, {"17"}},
        {R"("gt", 16)", {"17岁半"}, {"16", "约17岁"}},
        {R"("ge", "$other")", {}, {"17"}},
        {R"("expired")", {"2025-12-31"}, {"2026-01-01", "长期", ""}},
        {R"("expiring_within_days", "param:days")",
         {"2026-01-01", "2026-07-03"},
         {"2025-12-31", "2026-07-04"}},
        {R"("expiring_within_days", 9223372036854775807)", {"2098-12-31"}, {"2025-12-31"}},
        {R"("expiring_within_days", "-9223372036854775808")", {}, {"2026-01-01"}},
        {R"("phone_invalid")", {"123"}, {"2345678", "NULL", ""}},
    };
    for (const auto& [test, holds, fails] : cases) {
        RuleInputs inputs;
        // The values that hold come first, and the rule's text is the value itself, so the texts
        // that come back must equal that list in order.
        for (const std::string& value : concat(holds, fails)) {
            inputs.person.push_back({{"it", value}, {"other", "b"}});
        }
        const auto members = fmt::format(R"("params": {{"days": 183, "dollar": "$other"}},
            "rules": [["r", true, "person", "", [["it", {}]], [], null, "{{it}}"]])",
                                         test);
        EXPECT_EQ(texts(members, inputs), holds) << test;
    }
}

TEST(Evaluation, GoesByRuleThenByRowAndFillsTheTextOnce) {
    RuleInputs inputs;
    // The first person counts as incomplete by "1"; "true" does not count. So the rule braces
    // passes over 甲, while the rule all, which ends in false, takes both.
    inputs.person = {{{"姓名", "甲"}, {"incomplete", "1"}},
                     {{"姓名", "{a}"}, {"incomplete", "true"}}};
    // The third row repeats the first in a and b, the fields by which the rule once tells rows
    // apart, so it yields nothing although its c differs.
    inputs.policy = {{{"a", "1"}, {"b", "23"}, {"c", "x"}},
                     {{"a", "12"}, {"b", "3"}},
                     {{"a", "1"}, {"b", "23"}, {"c", "y"}}};
    // Derived fields build on each other: a goes from "1" to "one", and d, read from the new a,
    // becomes "two". "12" is not in the table, so a falls back to "none" and d is empty. In the
    // rule braces, the outer pair is kept and {姓名} gives "{a}", which is not filled again; {} and
    // {a b} stay as they are.
    EXPECT_THAT(texts(R"(
        "tables": {"t": {"1": "one", "one": "two"}},
        "derived": [["a", "a", "t", "none"], ["d", "a", "t"]],
        "rules": [["once", true, "policy", "", [], ["a", "b"], null, "{a} {d}{c}"],
                  ["off", false, "person", "", [], [], null, "never"],
                  ["braces", true, "person", "", [], [], null, "{{姓名}} {absent}{} {a b}"],
                  ["all", true, "person", "", [], [], null, "{姓名}", false]])",
                      inputs),
                ElementsAre("one twox", "none ", "{{a}} {} {a b}", "甲", "{a}"));
}

TEST(BuiltinPack, EachRuleTripsOnItsCaseAndNotOnItsNearestMiss) {
    struct Case {
        std::string_view rule;
        Values trips;
        Values spares;
    };
    // The spares are laid over the trips, so the second row differs from the first just in what
    // they name. For example, an empty marital field at 21 is under age for 男 but no longer for 女,
    // and an empty edu gets a suggestion at 22 but none at 23.
    const Case cases[] = {
        {"phone_empty", {{"phone", ""}}, {{"phone", "1"}}},
        {"phone_invalid", {{"phone", "1"}}, {{"phone", ""}}},
        {"marital_empty_under_age", {{"marital", ""}, {"age", "21"}}, {{"sex", "女"}}},
        {"marital_empty_of_age", {{"marital", ""}, {"age", "20"}, {"sex", "?"}}, {{"age", "19"}}},
        {"marital_empty_age_unknown", {{"marital", ""}, {"age", ""}}, {{"age", "不详"}}},
        {"marital_unmarried_of_age", {{"marital", "未婚"}, {"age", "22"}}, {{"age", "21"}}},
        {"edu_empty_with_suggest", {{"edu", ""}, {"age", "22"}}, {{"age", "23"}}},
        {"edu_empty_no_suggest", {{"edu", ""}, {"age", "23"}}, {{"age", "22"}}},
        {"edu_below_band", {{"edu", "初中"}, {"age", "15"}}, {{"age", "14"}}},
        {"edu_above_band", {{"edu", "初中"}, {"age", "11"}}, {{"age", "12"}}},
        {"edu_primary_below_no_band", {{"edu", "小学以下"}, {"age", "23"}}, {{"age", "22"}}},
        {"client_no_duplicate", {{"idNo", " twin "}}, {{"rawName", "乙"}}},
        {"id_type_birth_cert", {{"idType", "出生证"}, {"age", "6"}, {"edu", "?"}}, {{"age", "5"}}},
        {"id_type_hukou_adult", {{"idType", "户口本"}, {"age", "16"}}, {{"age", "15"}}},
        {"id_type_hukou_minor", {{"idType", "户口本"}, {"age", "15"}}, {{"age", "16"}}},
        {"id_expire_missing", {{"idValid", ""}}, {{"idValid", "长期"}}},
        {"id_expire_expired", {{"idValid", "2025-12-31"}}, {{"idValid", "2026-01-01"}}},
        {"id_expire_soon", {{"idValid", "2026-07-03"}}, {{"idValid", "2026-07-04"}}},
        {"address_empty", {{"address", "-"}}, {{"address", "无"}}},
        {"company_empty", {{"company", ""}}, {{"company", "不详"}}},
        {"company_unknown", {{"company", "单位不详"}}, {{"company", "未知"}}},
        {"beneficiary_legal", {{"benefName", "法定继承人"}}, {{"benType", "生存受益人"}}},
        {"policy_waive", {{"status", "免交有效"}}, {{"status", "交清"}}},
        {"policy_lapsed", {{"status", "失效"}}, {{"status", "自垫失效"}}},
        {"policy_suspended", {{"status", "人为停效"}}, {{"status", "自垫停效"}}},
        {"policy_terminated", {{"status", "终止效力"}}, {{"status", "终止"}}},
        {"policy_apl_paid_up", {{"status", "自垫交清"}}, {{"status", "交清"}}},
        {"policy_apl_lapsed", {{"status", "自垫失效"}}, {{"status", "失效"}}},
        {"policy_apl_suspended", {{"status", "自垫停效"}}, {{"status", "停效"}}},
        {"policy_apl_active", {{"status", "自垫有效"}}, {{"status", "有效"}}},
    };
    const RulePack& pack = *builtin_rule_pack().pack;
    // The counts must agree, so a new built-in rule needs a case of its own.
    ASSERT_EQ(std::size(cases), pack.rules.size());

    const RuleRow sound = {{"rawName", "甲"},   {"idNo", "twin"},    {"phone", "2345678"},
                           {"sex", "男"},       {"age", "40"},       {"marital", "已婚"},
                           {"edu", "高中"},     {"idValid", "长期"}, {"address", "某路"},
                           {"company", "某厂"}, {"status", "有效"}};
    const auto rules_tripped_by = [&](const Values& changes) {
        RuleRow row = sound;
        // The sound row keeps "twin"; with the same number here, each case would trip
        // client_no_duplicate as well.
        row.set("idNo", "own");
        for (const auto& [key, value] : changes) {
            row.set(key, value);
        }
        // The last list holds the row twice, and a rule that reads it must still report once, as
        // the expected list has one entry.
        RuleInputs inputs{{sound, row}, {row}, {row, row}};
        return each(evaluate_rule_pack(pack, inputs, kToday), &RuleTodo::ruleId);
    };
    for (const auto& [rule, trips, spares] : cases) {
        EXPECT_THAT(rules_tripped_by(trips), ElementsAre(rule));
        EXPECT_THAT(rules_tripped_by(concat(trips, spares)), testing::Not(testing::Contains(rule)));
    }
}

TEST(BuiltinPack, CountsAPersonsCustomerNumbersInWords) {
    RuleInputs inputs;
    // "3" stands in rows 0, 3 and 6, "2" in rows 1 and 5, and "-" counts as no number, so its two
    // rows form no group. Each group speaks through its first row, hence 第0位 and 第1位; two is
    // written 两个, three stays 3个.
    for (const char* id : {"3", "2", "-", "3", "-", "2", "3"}) {
        const std::string name = fmt::format("第{}位", inputs.person.size());
        inputs.person.push_back(
            {{"name", name}, {"contactPhone", id}, {"rawName", "甲"}, {"idNo", id}});
    }
    auto todos = evaluate_rule_pack(*builtin_rule_pack().pack, inputs, kToday);
    std::erase_if(todos, [](const RuleTodo& todo) { return todo.category != "客户号"; });
    EXPECT_THAT(each(todos, &RuleTodo::text), ElementsAre("第0位存在3个客户号，需要联系客户确认",
                                                          "第1位存在两个客户号，需要联系客户确认"));
    EXPECT_THAT(each(todos, &RuleTodo::contactPhone), ElementsAre("3", "2"));
}

} // namespace
} // namespace ostrel
