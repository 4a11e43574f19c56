#include "todo_engine/rule_pack.h"

#include <set>

#include "base/text.h"
#include "json/read.h"

namespace ostrel {
namespace {

constexpr std::uint32_t kSchemaVersion = 1;
constexpr std::uint32_t kEngineVersion = 1;
constexpr std::size_t kDeepestLevel = 127;

Result<> check_header(const RulePack& pack) {
    if (pack.schemaVersion != kSchemaVersion) {
        return fail("不支持的规则包 schemaVersion：{}", pack.schemaVersion);
    }
    if (pack.minEngineVersion > kEngineVersion) {
        return fail("规则包需要引擎版本 ≥ {}，当前为 {}", pack.minEngineVersion, kEngineVersion);
    }
    if (is_blank(pack.version)) {
        return fail("规则包缺少 version");
    }
    return {};
}

Result<> check_derived(const Derived& derived, const RulePack& pack) {
    if (is_blank(derived.from) || is_blank(derived.field)) {
        return fail("派生字段缺少 field 或 from");
    }
    if (derived.table.has_value() == derived.bands) {
        return fail("派生字段 {} 必须二选一：table 或 bands", derived.field);
    }
    if (derived.table && !pack.tables.contains(*derived.table)) {
        return fail("派生字段 {} 引用了不存在的表 {}", derived.field, *derived.table);
    }
    const std::string out = derived.out.value_or("value");
    if (derived.bands && out != "value" && out != "minRank" && out != "maxRank") {
        return fail("派生字段 {} 的 out 无效：{}", derived.field, out);
    }
    return {};
}

Result<> prepare_cond(Cond& cond, std::string_view rule_id, const ByName<Json>& params) {
    if ((cond.op == CondOp::In || cond.op == CondOp::NotIn) && !cond.value.is_array()) {
        return fail("规则 {} 的 {} 需要数组", rule_id, cond.op == CondOp::In ? "In" : "NotIn");
    }
    if (cond.op == CondOp::Regex) {
        if (!cond.value.is_string()) {
            return fail("规则 {} 的 regex 需要字符串", rule_id);
        }
        Result<Regex> compiled = Regex::compile(cond.value.get<std::string_view>());
        if (!compiled) {
            return fail("规则 {} 正则无效：{}", rule_id, compiled.error());
        }
        cond.compiled = std::move(*compiled);
    }
    if (const auto name = param_named_by(cond.value); name && !params.contains(*name)) {
        return fail("规则 {} 引用了不存在的参数 {}", rule_id, *name);
    }
    return {};
}

Result<> prepare_rule(Rule& rule, const ByName<Json>& params) {
    if (is_blank(rule.text)) {
        return fail("规则 {} 缺少 text", rule.id);
    }
    if (rule.aggregate && rule.scope != RuleScope::Person) {
        return fail("规则 {} 的 aggregate 只能用于 person", rule.id);
    }
    for (Cond& cond : rule.when) {
        TRY(prepare_cond(cond, rule.id, params));
    }
    return {};
}

} // namespace

Result<RulePack> parse_rule_pack(std::string_view text) {
    Result<RulePack> pack = json::read_text<RulePack>(text, kDeepestLevel);
    if (!pack) {
        return fail("规则包 JSON 解析失败：{}", pack.error());
    }
    TRY(check_header(*pack));
    for (const Derived& derived : pack->derived) {
        TRY(check_derived(derived, *pack));
    }
    std::set<std::string_view> ids;
    for (Rule& rule : pack->rules) {
        if (!ids.insert(rule.id).second) {
            return fail("规则 id 重复：{}", rule.id);
        }
        TRY(prepare_rule(rule, pack->params));
    }
    return pack;
}

std::optional<std::string_view> param_named_by(const Json& value) {
    constexpr std::string_view kPrefix = "param:";
    const auto text = value.is_string() ? value.get<std::string_view>() : "";
    return text.starts_with(kPrefix) ? std::optional(text.substr(kPrefix.size())) : std::nullopt;
}

} // namespace ostrel
