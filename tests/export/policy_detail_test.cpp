/*
 * Checks how a policy's answer is turned into plan and beneficiary rows: how beneficiaries are
 * ordered, and under which key the plans are looked for.
 */
#include "export/policy_detail.h"

#include <limits>

#include "support/store.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

TEST(PolicyDetail, OrdersBeneficiariesByNumberThenByText) {
    // Numbers come first, by their whole part: "1.5" and "01" both count as 1 and keep their given
    // order, as do 10 and "1e1". The rest follows by trimmed text, so " a" stands after "-". The
    // bare 7 becomes a row without a number.
    const PolicyDetail detail = read_policy_detail(R"({"beneficiaryClientInfoList":[
        {"benefSeq":"b"}, {"benefSeq":10}, {"benefSeq":"1.5"}, 7, {"benefSeq":" a"},
        {"benefSeq":"\u3000+3"}, {"benefSeq":"01"}, {"benefSeq":"-"}, {"benefSeq":"1e1"}]})");
    EXPECT_THAT(each(detail.beneficiaries, &BeneficiaryRow::benefSeq),
                ElementsAre("1.5", "01", "\u3000+3", "10", "1e1", "", "-", " a", "b"));

    EXPECT_EQ(parse_sort_int("-2.9"), -2);
    EXPECT_EQ(parse_sort_int("NaN"), 0);
    // One more than the largest 64-bit value; values out of range are held at the nearest limit.
    EXPECT_EQ(parse_sort_int("9223372036854775808"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parse_sort_int("-1e999"), std::numeric_limits<std::int64_t>::min());
}

TEST(PolicyDetail, TheFirstKeyThatIsPresentHoldsThePlans) {
    const auto plans = [](std::string_view answer) {
        return each(read_policy_detail(answer).plans, &PlanRow::planName);
    };
    // "planList" is preferred to "plans" whatever their order in the text, and its empty entry
    // gives no row.
    EXPECT_THAT(plans(R"({"plans":[{"planName":"b"}],"planList":[{},{"planName":"a"}]})"),
                ElementsAre("a"));
    // A key that is present with null still ends the search, so the later list is not used.
    EXPECT_THAT(plans(R"({"polBenInfoList":null,"planList":[{"planName":"a"}]})"), ElementsAre());
    EXPECT_THAT(plans(R"({"data":null,"planList":[{"planName":"a"}]})"), ElementsAre());
}

} // namespace
} // namespace ostrel
