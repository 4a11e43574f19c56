// The first line of the input is a signature and the rest a pack, as the service serves them. The
// signature is checked against a key of this fuzzer's own, whose maker signed the seeds; a pack
// that reads is evaluated over a few fixed people, and each to-do must come from one of its rules.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/utf8.h"
#include "todo_engine/evaluate.h"
#include "todo_engine/rule_pack.h"
#include "todo_engine/signature.h"

namespace ostrel {
namespace {

constexpr std::string_view kPublicKey = "5ZT80RWYSpJnc8bYaVHtHDAT0OmCmT7o0Pi+6iwteAI=";

constexpr Date kToday = std::chrono::year(2026) / 3 / 1;

/// A whole record, one with a masked name and no phone, and one with hardly anything.
const RuleInputs& people() {
    static const RuleInputs inputs{
        .person = {{{"contactName", "欧阳甲"},
                    {"contactPhone", "13800138000"},
                    {"name", "欧阳甲"},
                    {"rawName", "欧阳甲"},
                    {"phone", "13800138000"},
                    {"sex", "男"},
                    {"age", "35岁"},
                    {"marital", "已婚"},
                    {"edu", "大学本科"},
                    {"idType", "身份证"},
                    {"idNo", "110101199001011234"},
                    {"idValid", "2026-05-01"},
                    {"address", "北京市"},
                    {"company", "某公司"},
                    {"clientNo", "1"},
                    {"incomplete", "false"}},
                   {{"contactName", "李*"},
                    {"name", "李*"},
                    {"sex", "女"},
                    {"age", "4"},
                    {"edu", "小学"},
                    {"idValid", "长期"},
                    {"phone", "123"},
                    {"incomplete", "true"}},
                   {{"age", "-"}, {"idValid", "2020-01-01"}}},
        .policy =
            {{{"contactName", "欧阳甲"}, {"polNo", "P1"}, {"plan", "终身寿险"}, {"status", "有效"}},
             {{"polNo", "P2"}, {"plan", ""}, {"status", "失效"}}},
        .beneficiary =
            {{{"polNo", "P1"}, {"plan", "终身寿险"}, {"benType", "身故"}, {"benefName", "法定"}},
             {{"polNo", "P1"}, {"benType", "生存"}, {"benefName", ""}}},
    };
    return inputs;
}

void check_signature(std::string_view bytes, std::string_view signature) {
    const Result<> verified = verify_rule_pack_signature(bytes, signature, kPublicKey);
    if (!verified && !is_valid_utf8(verified.error())) {
        std::abort();
    }
}

void check_pack(std::string_view text) {
    const Result<RulePack> pack = parse_rule_pack(text);
    if (!pack) {
        if (!is_valid_utf8(pack.error())) {
            std::abort();
        }
        return;
    }
    const auto is_rule = [&](const RuleTodo& todo) {
        return std::ranges::any_of(pack->rules, [&](const Rule& rule) {
            return rule.enabled && rule.id == todo.ruleId && rule.category == todo.category;
        });
    };
    for (const RuleTodo& todo : evaluate_rule_pack(*pack, people(), kToday)) {
        if (!is_rule(todo) || !is_valid_utf8(todo.text) || !is_valid_utf8(todo.contactName) ||
            !is_valid_utf8(todo.contactPhone)) {
            std::abort();
        }
    }
}

} // namespace
} // namespace ostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = std::min(input.find('\n'), input.size());
    const std::string_view pack = input.substr(std::min(line_end + 1, input.size()));
    ostrel::check_signature(pack, input.substr(0, line_end));
    ostrel::check_pack(pack);
    return 0;
}
