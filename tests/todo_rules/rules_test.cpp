#include <gmock/gmock.h>

#include "base/date_text.h"
#include "support/store.h"
#include "todo_rules/candidates.h"
#include "todo_rules/checks.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr Date kToday = std::chrono::year(2026) / 1 / 1;

TEST(Phones, OneValidNumberInTheFieldIsEnough) {
    // Marks such as "；", a comma or a carriage return part the field: "12345；13800138000" passes
    // by its second number.
    for (const char* phone :
         {"13800138000", "+86 138-0013\u30008000", "8619900000000", "2345678", "99999999",
          "（010）12345678", "075512345678", "12345；13800138000", "-,2345678", "x\r2345678"}) {
        EXPECT_TRUE(has_valid_phone(phone)) << phone;
    }
    // A dash does not part numbers: "2345678-2345678" fails though either half would pass. A
    // country code may be 86 or +86, but not 0086 or 86 twice.
    for (const char* phone :
         {"", "—", "+86", "12800138000", "008613800138000", "+868613800138000", "01234567",
          "0755123456789", "123456789", "138****8000", "１3800138000", "2345678-2345678",
          "2345678—2345678", "23800138000"}) {
        EXPECT_FALSE(has_valid_phone(phone)) << phone;
    }
}

TEST(IdValidity, IsTheEndOfItsRangeUnlessItNeverEnds) {
    // The last date of a range counts. 2098-12-31 is still an end, while 2099-01-01, like 长期,
    // means that there is none. A day that does not exist or a year of two digits gives no date
    // either.
    const std::pair<const char*, const char*> cases[] = {
        {" 2030/1/5 00:00 ", "2030-01-05"},
        {"2010年1月5日至2030年1月5日", "2030-01-05"},
        {"20100105 — 20300105", "2030-01-05"},
        {"2010.1.5到2020.1.5~2030.1.5", "2030-01-05"},
        {"1899-12-31", "1899-12-31"},
        {"2098-12-31", "2098-12-31"},
        {"2099-01-01", ""},
        {"长期至2030-01-05", ""},
        {"2030-02-30", ""},
        {"30-01-05", ""},
        {"—", ""},
    };
    for (const auto& [text, end] : cases) {
        const std::optional<Date> date = parse_id_validity(text);
        EXPECT_EQ(date ? format_ymd(*date) : "", end) << text;
    }
}

TEST(BuiltinTodos, SayWhatIsWrongWithAPerson) {
    const auto texts = [](const char* name, const char* phone, int days_left) {
        const std::string validity = format_ymd(kToday + std::chrono::days(days_left));
        return each(builtin_person_todos(name, phone, validity, kToday), &TodoCandidate::subItem);
    };
    // Half a year is 183 days here, both ends included: 0 and 183 days left give this text, -1
    // gives the expired one and 184 gives nothing.
    const std::string soon = "甲证件有效期将在半年内到期，请尽快联系客户换证并协助更新";
    EXPECT_THAT(texts("-", " — ", -1),
                ElementsAre(R"(客户联系电话为"空"，需要联系客户补充)",
                            "客户证件有效期已到期，为保障客户权益，请尽快联系客户并协助更新"));
    EXPECT_THAT(texts(" 甲 ", " 123 ", 0),
                ElementsAre(R"(甲联系电话为"123"，格式不正确，需要联系客户补充)", soon));
    EXPECT_THAT(texts("甲", "2345678", 183), ElementsAre(soon));
    EXPECT_THAT(texts("甲", "2345678", 184), ElementsAre());

    const TodoCandidate heirs = builtin_beneficiary_todo(" 甲 ", "-", "—", " - ");
    EXPECT_EQ(heirs.subItem,
              "【未知险种】保单号:【-】当前身故受益人为法定，建议联系客户提醒改为指定");
    EXPECT_EQ(heirs.contactName + '|' + heirs.contactPhone, "甲|");
}

TEST(BuiltinTodos, AreOrderedByKindThenByBytesAndKeptOnce) {
    const auto sorted = sort_todo_candidates({
        {"", "1", "a", "other"},
        {"", "2", "a", "death_beneficiary_legal"},
        {"李", "3", "a", "phone_incomplete"},
        {"", "4", "a", "id_expire_before_export"},
        {"", "5", "a", "phone_incomplete"},
        {"张", "6", "c", "phone_incomplete"},
        {"张", "7", "b", "phone_incomplete"},
        {"Z", "8", "d", "phone_incomplete"},
        {"张", "9", "c", "phone_incomplete", "customer", 1},
        {"张", "10", "c", "phone_incomplete", "customer", 1},
        {"张", "11", "c", "phone_incomplete", "beneficiary", 1},
        {"张", "12", "c", "phone_incomplete", "customer", 0},
    });
    // 8 leads because Z comes before 张 in bytes, and 张 before 李; 7 is ahead of 6 by its text. Gone
    // are 10, which equals 9 but for the phone; 12, whose row 0 is no link, like 6; and 5, which
    // shares kind, text and lack of a link with 3.
    EXPECT_THAT(each(sorted, &TodoCandidate::contactPhone),
                ElementsAre("8", "7", "6", "9", "11", "3", "4", "2", "1"));
    EXPECT_EQ(each(sort_todo_candidates(sorted), &TodoCandidate::contactPhone),
              each(sorted, &TodoCandidate::contactPhone));
}

} // namespace
} // namespace ostrel
