#include "json/document.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "json/value.h"
#include "support/results.h"

namespace ostrel {
namespace {

TEST(Document, AcceptsAndRefusesWhatTheOtherParserDoes) {
    const auto nested = [](std::size_t depth, const std::string& core) {
        return std::string(depth, '[') + core + std::string(depth, ']');
    };
    const std::string texts[] = {
        "",        "<html>",        R"({"a":1,})",   "{} {}",          "\uFEFF{}",
        "[1e999]", R"(["\ud800"])", "[\"\xFF\"]",    nested(128, "1"), nested(129, "1"),
        " 7 ",     nested(128, ""), nested(129, ""),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(failure_of(json::Document::parse(text)), failure_of(json::parse(text))) << text;
    }
}

TEST(Document, OneHugeNumberDoesNotCostTheRest) {
    const auto document = must(json::Document::parse(
        R"({"account":622202020202020202020202,"name":"甲","count":3000000000})"));
    EXPECT_EQ(document["name"].string(), "甲");
    EXPECT_EQ(document["count"].integer<std::int64_t>(), 3'000'000'000);
    EXPECT_EQ(document["count"].integer<std::int32_t>(), std::nullopt);
    EXPECT_FALSE(document["name"]["deeper"]["still"].exists());
}

TEST(Document, GivesANumberAsTextWithEveryDigit) {
    const auto document = must(json::Document::parse(
        R"([9558800000000000123, -7, 12.50, 3.0, 1e-7, " a ", true, null, [1]])"));
    std::string texts;
    for (const json::Node value : document.root().elements()) {
        texts += value.text() + '|';
    }
    EXPECT_EQ(texts, "9558800000000000123|-7|12.5|3|0.0000001| a ||||");
}

} // namespace
} // namespace ostrel
