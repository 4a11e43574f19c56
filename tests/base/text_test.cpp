#include "base/text.h"

#include <gtest/gtest.h>

#include "base/utf8.h"

namespace ostrel {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceAndNothingElse) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \t\r\n张 三\u3000\u00A0\u2003", "张 三"},
        {"\u0085\u2028", ""},
        {"\uFEFFa\u200B", "\uFEFFa\u200B"},
        {"加", "加"}, // ends in the byte that U+00A0 ends in
        {"\xA0 a \x80", "\xA0 a \x80"},
        {"a\xE3\x80", "a\xE3\x80"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(trim(text), trimmed);
    }
}

TEST(Text, TellsWellFormedUtf8) {
    EXPECT_TRUE(is_valid_utf8("aé客\U0010FFFF"));
    for (const char* bytes : {"\x80", "\xC0\xAF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xE5\xAE",
                              "\xF4\x90\x80\x80", "\xBF\xCD\xBB\xA7"}) {
        EXPECT_FALSE(is_valid_utf8(bytes)) << testing::PrintToString(bytes);
    }
}

TEST(Text, RepairsEachBrokenSequenceOnce) {
    EXPECT_EQ(repair_utf8("eight by客\xE5\xAE"
                          "a\x80\x80\xED\xA0\xF0\x9F\x98"),
              "eight by客\uFFFDa\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace ostrel
