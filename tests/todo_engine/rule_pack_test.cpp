/*
 * Feeds rule packs as JSON text to the parser: one test reads good ones and looks at their
 * defaults, the other expects a reason for each bad one. The helpers wrap the part under test in a
 * pack that is otherwise sound, so that the fault looked for is the one reported.
 */
#include "todo_engine/rule_pack.h"

#include <gmock/gmock.h>

#include "support/results.h"

namespace ostrel {
namespace {

std::string pack_with(std::string_view members) {
    return fmt::format(R"({{"schemaVersion":1,"version":"1","minEngineVersion":0,{}}})", members);
}

std::string derived(std::string_view members) {
    return pack_with(fmt::format(
        R"("tables":{{"t":{{}}}},"derived":[{{"field":"f","from":"a",{}}}],"rules":[])", members));
}

std::string cond(std::string_view text) {
    return pack_with(fmt::format(R"("rules":[["r",true,"person","c",[{}],[],null,"t"]])", text));
}

// The pack and its params are two levels and the lists are the rest: depth 127 puts 125 lists in
// one another. A depth below 2 would wrap around in the subtraction.
std::string nested(std::size_t depth) {
    return pack_with(fmt::format(R"("rules":[],"params":{{"p":{}{}}})", std::string(depth - 2, '['),
                                 std::string(depth - 2, ']')));
}

TEST(RulePack, ReadsBothFormsWithTheirDefaults) {
    // Of the two p the last wins. The unknown note is passed over, {"policy": null} is another
    // spelling of "policy", and a condition without a value gets null.
    const RulePack pack = must(parse_rule_pack(pack_with(R"(
        "params": {"p": 1, "p": {"a": [1.5, -2, "x", true, null]}},
        "ageBands": [[0, 5, null, -1]],
        "rules": [{"id": "", "note": [{}], "scope": {"policy": null}, "category": "c", "text": "t",
                   "aggregate": null, "when": [["phone", "not_empty"]]}])")));
    EXPECT_EQ(pack.params.at("p").dump(), R"({"a":[1.5,-2,"x",true,null]})");
    EXPECT_EQ(pack.ageBands.at(0).minRank, -1);
    const Rule& rule = pack.rules.at(0);
    EXPECT_TRUE(rule.enabled && rule.skipIncomplete && !rule.aggregate);
    EXPECT_EQ(rule.scope, RuleScope::Policy);
    EXPECT_EQ(rule.when.at(0).op, CondOp::NotEmpty);
    EXPECT_TRUE(rule.when.at(0).value.is_null());

    must(parse_rule_pack(nested(127)));
    // With a table, out is not checked; with bands, an unknown one is refused, as the next test
    // shows.
    must(parse_rule_pack(derived(R"("table":"t","out":"anything")")));
}

TEST(RulePack, IsRefusedForItsFirstFault) {
    const std::string unread = "规则包 JSON 解析失败：";
    // Sound by itself; the fault comes from putting it in twice.
    const std::string rule = R"({"id":"r","scope":"policy","category":"","text":"t"})";
    // Reasons are compared by their beginning, so what the JSON or regex reader adds at the end is
    // left open. The object form of an operator takes one name with null: {"eq":1} and two names
    // at once are both refused. A depth of 128 is one level more than the parser takes.
    const std::pair<std::string, std::string> cases[] = {
        {pack_with(R"("params":{})"), unread + "missing field `rules`"},
        {pack_with(R"("rules":[["r"]])"), unread + "invalid length 2, expected struct Rule with 9"},
        {pack_with(R"("rules":[],"tables":{"t":{"男":22}})"), unread + "invalid type: integer"},
        {pack_with(R"("rules":[],"ageBands":[[-1,5]])"), unread + "invalid value: integer"},
        {pack_with(R"("rules":[],"params":{"p":[1,})"), unread},
        {nested(128), unread + "recursion limit exceeded"},
        {cond(R"(["a","EQ"])"), unread + "unknown variant `EQ`, expected one of `empty`, "},
        {cond(R"(["a",2])"), unread + "expected value"},
        {cond(R"(["a",{"eq":1}])"), unread + "invalid type"},
        {cond(R"(["a",{"eq":null,"ne":null}])"), unread + "invalid type"},
        {R"([2,"1",1,{},{},[],[],[]])", "不支持的规则包 schemaVersion：2"},
        {R"([1,"1",2,{},{},[],[],[]])", "规则包需要引擎版本 ≥ 2，当前为 1"},
        {R"([1," ",1,{},{},[],[],[]])", "规则包缺少 version"},
        {R"([1,"1",1,{},{},[],[["f"," "]],[]])", "派生字段缺少 field 或 from"},
        {derived(R"("table":null)"), "派生字段 f 必须二选一：table 或 bands"},
        {derived(R"("table":"t","bands":true)"), "派生字段 f 必须二选一：table 或 bands"},
        {derived(R"("table":"u")"), "派生字段 f 引用了不存在的表 u"},
        {derived(R"("bands":true,"out":"min")"), "派生字段 f 的 out 无效：min"},
        {pack_with(fmt::format(R"("rules":[{0},{0}])", rule)), "规则 id 重复：r"},
        {pack_with(R"("rules":[["r",true,"person","",[],[],null," "]])"), "规则 r 缺少 text"},
        {pack_with(R"("rules":[["r",true,"policy","",[],[],[[],2,{},""],"t"]])"),
         "规则 r 的 aggregate 只能用于 person"},
        {cond(R"(["a","not_in","x"])"), "规则 r 的 NotIn 需要数组"},
        {cond(R"(["a","regex",5])"), "规则 r 的 regex 需要字符串"},
        {cond(R"(["a","regex","("])"), "规则 r 正则无效："},
        {cond(R"(["a","eq","param:p"])"), "规则 r 引用了不存在的参数 p"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT(failure_of(parse_rule_pack(text)), testing::StartsWith(reason)) << text;
    }
}

} // namespace
} // namespace ostrel
