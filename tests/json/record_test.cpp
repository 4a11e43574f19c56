#include <cmath>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "json/read.h"
#include "json/write.h"
#include "support/results.h"

namespace ostrel {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Line {
    bool checked = false;
    std::string name;
};
JSON_RECORD(Line, JSON_FIELD(checked), JSON_FIELD(name).required())

struct Order {
    std::string title;
    std::string batch;
    std::int32_t count = 7;
    std::int64_t id = 0;
    std::vector<Line> lines;
    std::map<std::string, std::string> notes;
};
JSON_RECORD(Order, JSON_FIELD(title).required(), JSON_FIELD(batch).required(), JSON_FIELD(count),
            JSON_FIELD(id), JSON_FIELD(lines), JSON_FIELD(notes).omitted_when_empty())

using Case = std::pair<std::string_view, std::string_view>;

Result<Order> from_value(std::string_view text) {
    return json::read_value<Order>(must(json::parse(text)));
}

TEST(Record, BothFormsReadAlikeFromValuesAndFromText) {
    const Case cases[] = {
        {R"({"batch":"b","Title":1,"title":"t","extra":{"a":[null,{}]}})",
         R"({"title":"t","batch":"b","count":7,"id":0,"lines":[]})"},
        {R"(["t","b"])", R"({"title":"t","batch":"b","count":7,"id":0,"lines":[]})"},
        {R"(["","",-2147483648,9223372036854775807,[[true,"甲"],{"name":"乙"}],{"k":"v"}])",
         R"({"title":"","batch":"","count":-2147483648,"id":9223372036854775807,"lines":)"
         R"([{"checked":true,"name":"甲"},{"checked":false,"name":"乙"}],"notes":{"k":"v"}})"},
    };
    for (const auto& [input, written] : cases) {
        EXPECT_EQ(json::write(must(from_value(input))), written);
        EXPECT_EQ(json::write(must(json::read_text<Order>(input))), written);
    }
}

TEST(Record, AValueIsRefusedWithItsFirstFault) {
    const Case cases[] = {
        {"null", "invalid type: null, expected struct Order"},
        {R"("a\"\n")", R"(invalid type: string "a\"\n", expected struct Order)"},
        {"{}", "missing field `title`"},
        {"[]", "invalid length 0, expected struct Order with 6 elements"},
        {R"(["t"])", "invalid length 1, expected struct Order with 6 elements"},
        {R"({"lines":[[]]})", "invalid length 1, expected struct Line with 2 elements"},
        {R"({"lines":[[true,"n",[1,2],3]]})", "invalid length 4, expected fewer elements in array"},
        {R"({"title":5})", "invalid type: integer `5`, expected a string"},
        {R"({"title":5,"batch":true})", "invalid type: boolean `true`, expected a string"},
        {R"({"count":5.0})", "invalid type: floating point `5.0`, expected i32"},
        {R"({"count":3000000000})", "invalid value: integer `3000000000`, expected i32"},
        {R"({"id":"5"})", R"(invalid type: string "5", expected i64)"},
        {R"({"id":9223372036854775808})",
         "invalid value: integer `9223372036854775808`, expected i64"},
        {R"({"lines":{}})", "invalid type: map, expected a sequence"},
        {R"({"lines":[{"checked":null}]})", "invalid type: null, expected a boolean"},
        {R"({"notes":[]})", "invalid type: sequence, expected a map"},
    };
    for (const auto& [input, refusal] : cases) {
        EXPECT_EQ(failure_of(from_value(input)), refusal) << input;
    }
}

TEST(Record, ATextIsRefusedWithItsPosition) {
    const Case cases[] = {
        {"{}", "invalid type: map, expected a sequence at line 1 column 1"},
        {"[\n {\"name\":5,\"checked\":5}]",
         "invalid type: integer `5`, expected a string at line 2 column 10"},
        {R"([{"name":"a","name":"b"}])", "duplicate field `name` at line 1 column 19"},
        {R"([{}] x)", "missing field `name` at line 1 column 3"},
        {R"([[true,"a",1]])", "trailing characters at line 1 column 12"},
        {R"([[true,"a",]])", "trailing comma at line 1 column 12"},
        {"[] x", "trailing characters at line 1 column 4"},
        {R"([{"x":[1,)",
         "unexpected end of input; expected '[', '{', or a literal at line 1 column 9"},
        {"\uFEFF[]", "expected value at line 1 column 1"},
        {{"[]\0x", 4}, "unexpected NUL character at line 1 column 3"},
    };
    for (const auto& [input, refusal] : cases) {
        EXPECT_EQ(failure_of(json::read_text<std::vector<Line>>(input)), refusal) << input;
    }
}

TEST(Json, NestingEndsAt128Levels) {
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + R"("\"[[")" + std::string(depth, ']');
    };
    EXPECT_TRUE(json::parse(nested(128)));
    EXPECT_EQ(failure_of(json::parse(nested(129))),
              "recursion limit exceeded at line 1 column 129");
    EXPECT_THAT(failure_of(json::read_text<Line>(R"({"name":"","x":)" + nested(100'000) + "}")),
                HasSubstr("recursion limit exceeded"));
}

TEST(Json, ASyntaxErrorDoesNotQuoteTheText) {
    for (const char* text : {R"({"idNo":"110101199003070000)", "[110101199003070000e999]"}) {
        const Result<Json> parsed = json::parse(text);
        ASSERT_FALSE(parsed);
        EXPECT_THAT(parsed.error(), Not(HasSubstr("110101")));
    }
}

TEST(Json, WritesEscapesAndFloats) {
    EXPECT_EQ(json::write("客/\"\\\b\t\n\f\r\x1f\x7f"), R"("客/\"\\\b\t\n\f\r\u001f)"
                                                        "\x7f\"");
    const std::vector<std::optional<double>> numbers{120, 0, -0.1, 1e21, INFINITY, NAN, {}};
    EXPECT_EQ(json::write(numbers), "[120.0,0.0,-0.1,1e+21,null,null,null]");
}

} // namespace
} // namespace ostrel
