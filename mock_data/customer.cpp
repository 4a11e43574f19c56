/*
 * Makes up one customer from an index and a day: a list line, a profile and two policies. Nothing
 * is kept between calls. draw hashes the index with the wording of a question, Dice turns the
 * result into names, dates and amounts, and a Quirk replaces some of them with bad or unusual
 * data. customer builds the profile first and copies from it into the listing and the policies, so
 * a masked name or a bad phone shows in all three. The order of draws does not matter, but
 * rewording a question changes the people.
 */
#include "mock_data/customer.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

#include <fmt/format.h>

#include "base/date_text.h"

namespace ostrel::made_up {
namespace {

using std::chrono::days;

/// What is wrong with a customer's data.
struct Quirk {
    using Text = std::optional<std::string>;

    // Unset leaves the value to the draw, while an empty text is itself the quirk: .marital = ""
    // blanks the marital status, and a row without marital gets a drawn one.
    std::optional<int> age;
    // Blanks the age text only; the birthday is still worked out from the real age.
    bool hides_age = false;
    bool masks_name = false;
    /// The previous customer again, under a second customer number.
    bool is_twin = false;
    Text phone;
    Text marital;
    Text edu;
    Text id_type;
    // Replaces the whole text of the end date, so it wins over id_days_left where both are set.
    Text id_validity;
    // Counted from today, negative for an expired document: on 2026-03-01, 60 gives 2026-04-30 and
    // -30 gives 2026-01-30.
    std::optional<int> id_days_left;
    // Changes the contact address only; the home address keeps the drawn one.
    Text address;
    Text company;
    Text beneficiary;
    // Like beneficiary, this reaches only the customer's first policy.
    Text policy_status;
};

// The position of a row decides who gets it, so a row inserted in the middle moves all later
// quirks to other customers, and one appended does not. Drawn ages start at 24, so a row about a
// child has to set the age, and with it a marital status that fits.
const Quirk kQuirks[] = {
    {.id_days_left = 60},
    {.beneficiary = "法定"},
    {.phone = "12345"},
    {.masks_name = true},
    {.policy_status = "失效"},
    {.is_twin = true},
    {.id_days_left = -30},
    {.phone = ""},
    {.phone = "\\N"},
    {.age = 19, .marital = ""},
    {.marital = ""},
    {.hides_age = true, .marital = ""},
    {.marital = "未婚"},
    {.age = 16, .marital = "未婚", .edu = ""},
    {.edu = ""},
    {.age = 16, .marital = "未婚", .edu = "初中"},
    {.age = 8, .marital = "未婚", .edu = "大学本科"},
    {.edu = "小学以下"},
    {.age = 7, .marital = "未婚", .edu = "小学", .id_type = "出生证明"},
    {.id_type = "户口本"},
    {.age = 13, .marital = "未婚", .edu = "初中", .id_type = "户口本"},
    {.id_validity = ""},
    {.address = ""},
    {.company = ""},
    {.company = "不详"},
    {.policy_status = "免交"},
    {.policy_status = "停效"},
    {.policy_status = "终止效力"},
    {.policy_status = "自垫交清"},
    {.policy_status = "自垫失效"},
    {.policy_status = "自垫停效"},
    {.policy_status = "自垫有效"},
};

/// Every third customer has a quirk.
Quirk quirk_of(std::size_t index) {
    // Keeps room for every row within one period; with 100 places, 33 rows is the most that fits.
    static_assert(std::size(kQuirks) * 3 <= kQuirkPeriod);
    const std::size_t place = index % kQuirkPeriod;
    // Place 1 takes row 0, place 4 row 1 and place 94 row 31. Place 97 would take row 32, which is
    // past the end, so that customer is ordinary.
    return place % 3 == 1 && place / 3 < std::size(kQuirks) ? kQuirks[place / 3] : Quirk();
}

/// The draws of one customer.
struct Dice {
    std::size_t index;

    // Both ends are included. least must not be above most, or the count could reach zero, by
    // which draw cannot divide.
    int between(std::string_view question, int least, int most) const {
        const int count = most - least + 1;
        return least + static_cast<int>(draw(index, question, static_cast<std::size_t>(count)));
    }

    // A choice listed more than once is drawn more often. The pick is by position, so adding or
    // reordering choices changes existing customers.
    std::string one_of(std::string_view question,
                       std::initializer_list<std::string_view> choices) const {
        return std::string(std::data(choices)[draw(index, question, choices.size())]);
    }

    std::string surname() const {
        return one_of("surname", {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "周", "吴",
                                  "徐", "孙", "朱", "胡", "郭", "何", "林", "罗", "梁", "欧阳"});
    }

    // The two characters are separate questions, so they vary apart. Three of the twelve first
    // choices are empty, which gives some people a given name of one character.
    std::string given_name(const std::string& whose) const {
        return one_of(whose + " 1",
                      {"", "", "", "文", "子", "思", "嘉", "雨", "一", "晓", "明", "安"}) +
               one_of(whose + " 2",
                      {"宁", "华", "清", "远", "然", "平", "悦", "辰", "言", "青", "涵", "舟"});
    }

    std::string mobile(std::string_view whose) const {
        return fmt::format("1990{:07}", between(whose, 0, 9'999'999));
    }

    /// A day of the year that ends `years` years before today.
    Date years_ago(std::string_view question, int years, Date today) const {
        // Going back 1 to 360 days more keeps the number of full years exact: for 35 years on
        // 2026-03-01 the result lies between 1990-03-06 and 1991-02-28, and the age is 35
        // throughout.
        const Date anniversary = std::chrono::year_month_day(today) - std::chrono::years(years);
        return anniversary - days(between(question, 1, 360));
    }

    // Region, birthday without dashes, three digits from the index and a drawn last character. The
    // index digits repeat after 1000 customers.
    std::string id_number(Date birthday) const {
        std::string digits = format_ymd(birthday);
        std::erase(digits, '-');
        return fmt::format("990101{}{:03}{}", digits, index % 1000,
                           one_of("check", {"0", "7", "X"}));
    }
};

Profile make_profile(std::size_t index, Date today) {
    const Quirk quirk = quirk_of(index);
    // Only the draws step back: customer 16 gets the name, phone and identity number of 15, but
    // its own customer number and email from index. Quirks fall on places 1, 4, 7 and so on, so
    // index is at least 1 here and the customer before has no quirk.
    const Dice dice{quirk.is_twin ? index - 1 : index};
    const int age = quirk.age.value_or(dice.between("age", 24, 72));
    const Date birthday = dice.years_ago("birthday", age, today);
    const Date id_end = today + days(quirk.id_days_left.value_or(dice.between("id", 400, 7000)));
    const std::string phone = quirk.phone.value_or(dice.mobile("own phone"));
    const std::string address = fmt::format(
        "云川市{}{}号", dice.one_of("street", {"临江区望潮路", "青禾区桂香街", "南屏区松风巷"}),
        dice.between("house", 1, 300));
    return {
        .dateCreatedStr = format_ymd(dice.years_ago("created", 6, today)) + " 09:30:00",
        .lbsClientNo = fmt::format("0090{:08}", index + 1),
        .clientName = dice.surname() + (quirk.masks_name ? "*" : dice.given_name("own")),
        .clientMobile = phone,
        .clientSex = dice.one_of("sex", {"M", "F"}),
        .mariDescription = quirk.marital.value_or(
            dice.one_of("marital", {"已婚", "已婚", "已婚", "离婚", "丧偶"})),
        .clientAge = quirk.hides_age ? "" : std::to_string(age),
        .eduDescription = quirk.edu.value_or(
            dice.one_of("edu", {"高中", "中专", "大学专科", "大学本科", "硕士研究生"})),
        .idTypeName = quirk.id_type.value_or("身份证"),
        .idNo = dice.id_number(birthday),
        .idValidDate = quirk.id_validity.value_or(format_ymd(id_end)),
        .clientBirthdayStr = format_ymd(birthday),
        .contaAddress = quirk.address.value_or(address),
        .homeAddress = address,
        .clientEmail = fmt::format("client{}@example.com", index + 1),
        .companyName = quirk.company.value_or(
            dice.one_of("company", {"云川远帆物流", "青禾第二中学", "南屏精工机械", "个体经营"})),
        .profName = dice.one_of("job", {"内勤人员", "教师", "工程师", "个体业主"}),
        .nationalityName = "中国",
        .clientHeight = std::to_string(dice.between("height", 155, 185)),
        .anIncomeDescription = fmt::format("{}万", dice.between("income", 5, 60)),
        .isStandardClient = "是",
        .homeZip = "990100",
        .clientPhoneInfo = {{phone}, {phone}},
    };
}

Plan make_plan(const PolicyLine& policy, std::string name, bool is_primary, int premium) {
    // Fields are set in the order they are declared, so planFullName reads name before planName
    // moves it away. Declaring planName first in Plan would break that.
    return {
        .planFullName = "安澜" + name,
        .planName = std::move(name),
        .planType = is_primary ? "主险" : "附加险",
        .planCode = is_primary ? "P101" : "R205",
        .isPrimaryPlan = is_primary ? "Y" : "N",
        .benSts = policy.polStsDesc,
        .decisionDesc = "标准体",
        .dividendAccount = "否",
        .units = "1",
        .insName = policy.insClientName,
        .effDate = policy.startDate,
        .period = is_primary ? "终身" : "1年",
        .sumIns = std::to_string(premium * 40),
        .premType = "年交",
        .totModalPrem = fmt::format("{}.00", premium),
        .premTerm = is_primary ? "20年" : "1年",
    };
}

// The question holds the place but not the policy, so the first beneficiary of both policies is
// the same person.
Beneficiary make_beneficiary(const Dice& dice, int place, std::string rate, Date today) {
    const std::string whose = fmt::format("heir {}", place);
    const Date birthday = dice.years_ago(whose, dice.between(whose, 3, 40), today);
    return {
        .benefName = dice.surname() + dice.given_name(whose),
        .benType = "身故受益人",
        .idNo = dice.id_number(birthday),
        .birthDate = format_ymd(birthday),
        .benTel = dice.mobile(whose),
        .benefSeq = std::to_string(place),
        .rate = std::move(rate),
    };
}

Policy make_policy(const Dice& dice, const Profile& holder, int number, int premium, Date today) {
    const Quirk quirk = number == 1 ? quirk_of(dice.index) : Quirk();
    const std::string which = fmt::format("policy {}", number);
    const std::string product =
        dice.one_of(which, {"终身寿险", "重疾保险", "年金保险", "两全保险"});
    // The start lies four full years back for the first policy and two for the second, both after
    // the profile's creation six years back.
    const PolicyLine line{
        .polNo = fmt::format("P9900{:09}{:02}", dice.index + 1, number),
        .planName = product,
        .polStsDesc = quirk.policy_status.value_or(dice.one_of(which + "s", {"交费有效", "交清"})),
        .startDate = format_ymd(dice.years_ago(which, 6 - 2 * number, today)),
        .endDate = "9999-12-31",
        .appClientName = holder.clientName,
        .insClientName = holder.clientName,
        .totModalPremSum = fmt::format("{}.00", premium),
        .appClientMobile = holder.clientMobile,
        .relationDesc = "本人",
    };

    // Taken out of the policy's premium, not added to it, so the two plans sum to the policy's
    // total. It must stay below the smallest premium customer can draw, which is 500.
    constexpr int kRiderPremium = 300;
    const Party party{holder.clientName, holder.clientMobile};
    PolicyDetail detail{
        .polBasicInfo = {line.polNo, fmt::format("990000{:013}", dice.index * 7919), "云川商业银行",
                         holder.clientName},
        .appClientInfo = party,
        .insClientInfoList = {party},
        .polBenInfoList = {make_plan(line, product, true, premium - kRiderPremium),
                           make_plan(line, "附加住院医疗", false, kRiderPremium)},
    };
    // Policy 1 gets one beneficiary at 100%, policy 2 gets two at 50% each.
    for (int place = 1; place <= number; ++place) {
        detail.beneficiaryClientInfoList.push_back(
            make_beneficiary(dice, place, fmt::format("{}%", 100 / number), today));
    }
    // Replaces the drawn people by one entry with just a name and a type; its other fields stay
    // empty.
    if (quirk.beneficiary) {
        detail.beneficiaryClientInfoList = {{*quirk.beneficiary, "身故受益人"}};
    }
    return {line, detail};
}

Listing make_listing(const Dice& dice, const Profile& profile, int premium) {
    const std::string& marital = profile.mariDescription;
    constexpr std::pair<const char*, const char*> kVip[] = {
        {"A", "钻石VIP"}, {"B", "铂金VIP"}, {"C", "黄金VIP"}, {"E", "白银VIP"},
        {"F", "青铜VIP"}, {"", ""},         {"", ""},         {"", ""}};
    const auto [vip_code, vip_name] = kVip[draw(dice.index, "vip", std::size(kVip))];
    // The sum insured is 40 times the premium here and in make_plan, so this total equals the sum
    // over all four plans.
    return {
        .clientMainId = fmt::format("CM{:010}", dice.index + 1),
        .clientName = profile.clientName,
        .clientSex = profile.clientSex == "M" ? "男" : "女",
        .clientAge = profile.clientAge,
        .clientBirthDay = profile.clientBirthdayStr,
        .vipType = vip_name,
        .valueLabel = vip_code,
        .clientType = dice.one_of("type", {"02", "02", "02", "03", "01", "04"}),
        .currentCliStage = std::to_string(dice.between("stage", 1, 5)),
        .mariSts = marital == "未婚"   ? "1"
                   : marital == "已婚" ? "2"
                   : marital == "离婚" ? "3"
                   : marital == "丧偶" ? "5"
                                       : "",
        .clientMobile = profile.clientMobile,
        .isBuyLife = "Y",
        .isBuyProperty = dice.one_of("property", {"Y", "N", "N"}),
        .isBuyPension = dice.one_of("pension", {"Y", "N", "N", "N"}),
        .isBuyHealth = dice.one_of("health", {"Y", "N"}),
        .isClientApp = dice.one_of("app", {"Y", "Y", "N"}),
        .annIncome = profile.anIncomeDescription,
        .annPrem = std::to_string(premium),
        .selfBseSum = std::to_string(premium * 40),
    };
}

} // namespace

Customer customer(std::size_t index, Date today) {
    // Uses the customer's own index even for a twin, who therefore shares the profile of the
    // customer before but has other policies.
    const Dice dice{index};
    const int scale = dice.between("wealth", 1, 8);
    // Grows with the square of the scale, the second premium only in proportion: at scale 3, draws
    // of 50 and 20 give 50 * 10 * 9 + 500 = 5000 and 20 * 100 * 3 = 6000.
    const int first_premium = dice.between("first premium", 10, 120) * 10 * scale * scale + 500;
    const int second_premium = dice.between("second premium", 5, 60) * 100 * scale;
    const Profile profile = make_profile(index, today);
    return {
        .listing = make_listing(dice, profile, first_premium + second_premium),
        .profile = profile,
        .policies = {make_policy(dice, profile, 1, first_premium, today),
                     make_policy(dice, profile, 2, second_premium, today)},
    };
}

// Our own mixing, because the standard library's hashes differ from one platform to the next.
std::size_t draw(std::size_t index, std::string_view question, std::size_t count) {
    // Fixed at 64 bits, so that the wrapping multiplication gives the same result where size_t is
    // narrower.
    std::uint64_t state = index;
    for (const char letter : question) {
        // The cast matters because char is signed on some platforms and not on others. An odd
        // multiplier and the shift below can both be undone, so different indexes never meet in
        // one state under the same question.
        state = (state + static_cast<unsigned char>(letter)) * 0x9E37'79B9'7F4A'7C15;
        state ^= state >> 29;
    }
    // count must not be zero.
    return static_cast<std::size_t>(state % count);
}

} // namespace ostrel::made_up
