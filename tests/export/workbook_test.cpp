#include "export/workbook.h"

#include <set>

#include "export/rule_inputs.h"
#include "support/answers.h"
#include "support/store.h"
#include "support/workbook.h"
#include "todo_engine/evaluate.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// A fixed day keeps the to-dos stable: the fixture's certificate ends on 2025-12-31 and so has
// just expired.
constexpr Date kToday = std::chrono::year(2026) / 1 / 1;

// How the reader spells out a cell's style; the cells are compared with these strings.
const std::string kData = "Microsoft YaHei, 11, in 94A3B8, middle, wrap";
const std::string kFailed = "Microsoft YaHei, 11, bold, FF0000, in 94A3B8, middle, wrap";
const std::string kHeader =
    "Microsoft YaHei, 11, bold, 0F172A, on D8E2EF, in 94A3B8, center, middle, wrap";

std::string policy_list(std::initializer_list<std::string_view> policies) {
    // Builds two groups: "LIFE" with a policy numbered "no", which must not reach a sheet, and
    // "ALL" with the given ones. The separator closes one policy and opens the next, so the caller
    // passes only the inner objects.
    return fmt::format(
        R"({{"data":[{{"labelEnum":"LIFE","polList":[{{"polInfo":{{"polNo":"no"}}}}]}},
        {{"labelEnum":"ALL","polList":[{{"polInfo":{}}}]}}]}})",
        fmt::join(policies, R"(},{"polInfo":)"));
}

/// A full record, a masked name that shares a policy with it, and a customer who failed. A value
/// that nothing rewrites is the name of its key.
ExportContent fixture() {
    // Covers rewriting and cleaning: dates in several notations, a name that starts with "=", a
    // padded sex code, and a phone list that mixes text, an empty text, an object and a bare
    // number.
    const std::string full = R"({"data":{"clientBasicInfo":{
        "dateCreatedStr":"2020/1/2 08:00","lbsClientNo":"0012","clientName":"=甲","clientSex":" f ",
        "mariDescription":"mari","clientAge":40,"eduDescription":"edu","idTypeName":"idType",
        "idNo":"990101198601010017","idValidDate":"20060101至20251231","clientBirthDay":"19860101",
        "lunarBirthdayStr":"1985/11/21","contaAddress":" conta ","homeAddress":"home",
        "clientEmail":"email","companyName":"company","profName":"prof","position":"position",
        "companyAddress":"companyAt","nationalityName":"nation","regPlaceDescription":"regPlace",
        "clientHeight":170.50,"clientWeight":"weight","annualIncome":"annual",
        "familyIncomeDesc":"family","houseStatusDesc":"house","isStandardClient":"standard",
        "englishName":"english","companyTel":"companyTel","homeTel":"homeTel","lumioNickName":"lumio",
        "weChatNickName":"weChat","homeZip":"homeZip","contaZip":"\u3000",
        "clientPhoneInfo":{"clientMainPhoneList":["2345678","",{"mobile":3456789},5],
                           "clientPolPhoneList":[{"phoneNo":"pol","mobile":"no"}]}}}})";
    const std::string_view shared = R"({"polNo":"P1","planName":"listed","polStsDesc":"失效",
        "startDate":"2020年1月2日","endDate":"长期","appClientName":"=甲之夫","insClientName":"ins",
        "totModalPremSum":1200.5,"relationDesc":"配偶"})";
    // The same policy P1 appears with two customers, and c1 is given twice. The later entry,
    // "again", must not show up in a sheet.
    const std::vector<DetailResult> results = {
        {"c1", "stored", "", full,
         policy_list(
             {shared, R"({"planName":"bare"})",
              R"({"polNo":"P2","appClientName":"乙","appClientMobile":" 7 ","polStsDesc":"停效"})"}),
         "ok"},
        {"c2", "", "", R"({"clientBasicInfo":{"clientName":"丙＊","clientMobile":"4567890"}})",
         policy_list({shared, R"({"polNo":"P3","polStsDesc":"失效","relationDesc":"本人"})"}),
         "partial"},
        {"c1", "again", "", "", "", "ok"},
        {"c3", "丁", "", "<html>", "", "fail", "HTTP 500; HTTP 502"},
    };

    ExportContent content{"run 1", read_customers(results), {}, {{"P2", "HTTP 504"}}};
    // The detail is filed under the listed number P1 but calls itself P1', so each sheet shows
    // whether it takes the number from the list or from the detail.
    content.details["P1"] = read_policy_detail(R"({"data":{
        "polBasicInfo":{"polNo":"P1'","bankAcctNo":"6200000000000000001","bankName":"bank","payorName":"payor"},
        "appClientInfo":{"contactPhoneNumber":"contact"},
        "insClientInfoList":[{"clientName":""}],
        "polBenInfoList":[
            {"planName":"rider","isPrimaryPlan":"y"},
            {"planFullName":"full","planName":"short","isPrimaryPlan":"Y","planType":"type",
             "planCode":"code","benSts":"sts","decisionDesc":"decision","dividendAccount":"dividend",
             "units":1,"insName":"insured","effDate":"2020.1.2","period":"period","sumIns":"sum",
             "premType":"premType","totModalPrem":"prem","premTerm":"term"}],
        "beneficiaryClientInfoList":[
            {"benefName":"法定 ","benType":"身故","benefSeq":"3"},
            {"benefName":"戊","benType":"生存金受益人","benefSeq":"2"},
            {"benefName":"法定","benType":"生存及身故","benefSeq":"4"},
            {"benefName":"己","benType":"身故受益人（指定）","benefSeq":1,"idNo":"id",
             "birthDate":"20100304","benTel":"tel","rate":"100%"}]}})");
    // This answer has no "data" around it, no policy number and no primary plan, so the number
    // comes from the key under which it is filed.
    content.details["P3"] = read_policy_detail(R"({"appClientInfo":{"clientName":"庚"},
        "insClientInfoList":[{"clientName":"辛"}],"polBenInfoList":[{"planName":"a"},{"planName":"b"}],
        "beneficiaryClientInfoList":[{"benefName":"法定","benType":" 其他 "}]})");
    return content;
}

std::vector<ReadSheet> exported(const ExportContent& content) {
    const TempFolder temp;
    // The folder lives until the function returns, and the file is read before that.
    must(write_export_workbook(temp / "导出.xlsx", content, builtin_rule_pack(), kToday));
    return read_workbook(temp / "导出.xlsx");
}

TEST(ExportWorkbook, HoldsEveryCellOfItsSevenSheets) {
    const std::vector<ReadSheet> sheets = exported(fixture());
    ASSERT_THAT(each(sheets, &ReadSheet::name),
                ElementsAre("待办事项", "人员信息", "保单信息", "保单险种信息", "保单受益人信息",
                            "客户资料不全名单", "导出汇总"));
    // clang-format off
    EXPECT_THAT(sheets[0].rows, ElementsAre(
        "主要联系人|联系电话|待办事项|待处理子事项|登记时间|最晚完成时间|实际完成时间|完成情况|完成结果反馈",
        "=甲|2345678;3456789|证件有效期|=甲证件有效期已到期，为保障客户权益，请尽快联系客户并协助更新|2026-01-01||||",
        "payor||身故受益人|【full】保单号:【P1'】当前身故受益人为法定，建议联系客户提醒改为指定|2026-01-01||||",
        "payor||保单状态|【full】保单号:【P1】已失效，请联系客户复效|2026-01-01||||",
        "乙|7|保单状态|【】保单号:【P2】已停效，请联系客户办理复效|2026-01-01||||"));
    // The entries "" and 5 in the phone list are dropped, the others joined with ";". The zip made
    // up of a wide space counts as empty and becomes "-", while " conta " keeps its blanks.
    EXPECT_THAT(sheets[1].rows, ElementsAre(
        "序号|首次来源日期|客户号|姓名|联系电话|性别|婚姻|年龄|学历|证件类型|证件号码|证件有效期|阳历生日|农历生日|"
        "联系地址|家庭住址|电子邮箱|工作单位|职业|职位|公司地址|客户主电话|保单关联电话|国籍|籍贯|身高|体重|年收入|"
        "家庭收入|房产情况|是否标准客户|英文名|公司电话|家庭电话|Lumio昵称|微信昵称|家庭邮编|联系邮编|导出状态|说明",
        "1|2020-01-02|0012|=甲|2345678;3456789|女|mari|40|edu|idType|990101198601010017|2006-01-01至2025-12-31|1986-01-01|1985/11/21|"
        " conta |home|email|company|prof|position|companyAt|2345678;3456789|pol|nation|regPlace|170.5|weight|annual|"
        "family|house|standard|english|companyTel|homeTel|lumio|weChat|homeZip|-|成功|-"));
    // Death beneficiaries are joined in their order and without repeats: "法定 " with a blank and
    // "法定" give one name after 己, and 戊 is left out as a survival beneficiary. The policy without
    // a number keeps its own row.
    EXPECT_THAT(sheets[2].rows, ElementsAre(
        "序号|联系人|保单号|险种名称|投保人|被保人|身故受益人|起保日|终保日|状态|保费|缴费银行账号|开户行名称|开户姓名|投保人手机号|关系",
        "1|=甲之夫|P1|listed|=甲之夫|ins|己、法定|2020-01-02|长期|失效|1200.5|6200000000000000001|bank|payor|2345678;3456789|配偶",
        "2|=甲|-|bare|-|-|-|-|-|-|-|-|-|-|-|-",
        "3|乙|P2|-|乙|-|-|-|-|停效|-|-|-|-| 7 |-",
        "4|丙＊|P3|-|-|-|-|-|-|失效|-|-|-|-|4567890|本人"));
    // The full plan name goes first and the short one has its own column; the rider has no full
    // name and shows its short one in both.
    EXPECT_THAT(sheets[3].rows, ElementsAre(
        "序号|联系人|险种类型|保单号|险种名称|投保人|被保人|身故受益人|生效日期|保险年期|保额|险种状态|份数|缴费方式|期缴保费|缴费年期|保单对接分红账户|险种简称|险种代码|核保结论|投保人手机号",
        "1|payor|-|P1'|rider|payor|-|己、法定|-|-|-|-|-|-|-|-|-|rider|-|-|contact",
        "2|payor|type|P1'|full|payor|insured|己、法定|2020-01-02|period|sum|sts|1|premType|prem|term|dividend|short|code|decision|contact",
        "3|庚|-|P3|a|庚|-|-|-|-|-|-|-|-|-|-|-|a|-|-|4567890",
        "4|庚|-|P3|b|庚|-|-|-|-|-|-|-|-|-|-|-|b|-|-|4567890"));
    // Sorted by sequence, with the types brought to common names: "生存及身故" counts as a death
    // benefit, and " 其他 " is only trimmed. P3 has no primary plan, so both plan names are joined.
    EXPECT_THAT(sheets[4].rows, ElementsAre(
        "序号|联系人|保单号|险种名称|投保人|被保人|受益人类型|受益人姓名|受益人证件号码|受益人出生日期|受益人手机号码|受益顺序|受益比例",
        "1|payor|P1'|full|payor|insured|身故受益人|己|id|2010-03-04|tel|1|100%",
        "2|payor|P1'|full|payor|insured|生存受益人|戊|-|-|-|2|-",
        "3|payor|P1'|full|payor|insured|身故受益人|法定 |-|-|-|3|-",
        "4|payor|P1'|full|payor|insured|身故受益人|法定|-|-|-|4|-",
        "5|庚|P3|a、b|庚|辛|其他|法定|-|-|-|-|-"));
    // Takes the customers whose export was not a full success, under the same columns as the
    // persons' sheet.
    EXPECT_THAT(sheets[5].rows, ElementsAre(
        sheets[1].rows[0],
        AllOf(StartsWith("1|-|-|丙＊|4567890|-|"), EndsWith("|-|部分成功|—")),
        AllOf(StartsWith("2|-|-|丁|-|-|"), EndsWith("|-|失败|HTTP 500; HTTP 502"))));
    // The name is the stored one, and the customer id where that is empty: hence "c2", although
    // the answer holds a name. The block on failed policies has its own header and numbering.
    EXPECT_THAT(sheets[6].rows, ElementsAre(
        "导出汇总|||",
        "导出编号|run 1||",
        "待办规则|待办规则版本 1.0.0（内置），共 4 条待办||",
        "序号|姓名|状态|说明",
        "1|stored|成功|-",
        "2|c2|部分成功|保单信息导出失败或为空，已导出客户基本信息",
        "3|丁|失败|HTTP 500; HTTP 502",
        "|||",
        StartsWith("说明|红色行为失败或部分失败；"),
        "|||",
        "保单明细拉取失败（1 份），对应保单的险种/受益人可能缺失|||",
        "序号|保单号|状态|说明",
        "1|P2|失败|HTTP 504"));
    // clang-format on
}

TEST(ExportWorkbook, HasItsWidthsFormatsAndFilters) {
    const std::vector<ReadSheet> sheets = exported(fixture());
    // A filter spans the header and the data: I5 means nine columns and four rows, AN the fortieth
    // column. The summary mixes several blocks and has no filter.
    EXPECT_THAT(each(sheets, &ReadSheet::filter),
                ElementsAre("A1:I5", "A1:AN2", "A1:P5", "A1:U5", "A1:M6", "A1:AN3", std::nullopt));
    EXPECT_THAT(sheets[0].widths, ElementsAre(14, 14, 14, 84, 14, 14, 14, 12, 28));
    EXPECT_EQ(sheets[1].widths, (std::vector{6,  14, 22, 12, 16, 14, 14, 14, 14, 14, 22, 14, 14, 14,
                                             28, 28, 16, 14, 14, 14, 28, 16, 16, 14, 14, 14, 14, 14,
                                             14, 14, 14, 14, 16, 16, 16, 16, 14, 14, 14, 28}));
    EXPECT_THAT(sheets[2].widths,
                ElementsAre(6, 12, 22, 20, 14, 14, 14, 14, 14, 14, 14, 24, 26, 12, 16, 14));
    EXPECT_THAT(sheets[6].widths, ElementsAre(6, 28, 14, 28));
    // Numbers such as "0012" would lose their zeros as numeric cells, and a 19-digit bank account
    // would lose digits; these columns are therefore kept as text.
    EXPECT_THAT(sheets[1].textColumns, ElementsAre("C", "E", "K", "V", "W", "AG", "AH"));
    EXPECT_THAT(sheets[2].textColumns, ElementsAre("C", "L", "O"));

    EXPECT_THAT(sheets[2].styles[0], testing::Each(kHeader));
    // Premium and bank account are neighbours, and only the account carries the text format "@".
    EXPECT_EQ(sheets[2].styles[1][10], kData);
    EXPECT_EQ(sheets[2].styles[1][11], kData + ", @");
    EXPECT_EQ(sheets[0].styles[1][8], kData); // an empty cell
    const auto& summary = sheets[6].styles;
    EXPECT_EQ(summary[0][0], "Microsoft YaHei, 12, bold, 1E3A8A");
    // Row 4 is the customer who succeeded; the partial one, the failed one, the heading of the
    // failed policies and the policy below it are red.
    EXPECT_THAT((std::vector{summary[3][3], summary[4][3], summary[5][3], summary[6][0],
                             summary[10][0], summary[12][3]}),
                ElementsAre(kHeader, kData, kFailed, kFailed, kFailed, kFailed));
}

TEST(ExportWorkbook, AnEmptySheetSaysSoOutsideItsFilter) {
    // One customer without a stored answer: no person, policy or plan can be listed, yet the
    // summary still has to name the customer as failed.
    const std::vector<ReadSheet> sheets = exported({"", read_customers({{"c1"}})});
    const char* const texts[] = {"（无需处理的数据）", "（无人员信息）", "（无保单数据可导出）",
                                 "（无保单明细数据可导出）", "（无受益人数据可导出）"};
    for (std::size_t at = 0; at < std::size(texts); ++at) {
        EXPECT_THAT(sheets[at].rows, ElementsAre(testing::_, StartsWith(texts[at])));
        // The filter ends in row 1, the header, so the placeholder in row 2 can be neither sorted
        // nor hidden by it.
        EXPECT_THAT(sheets[at].filter.value(), EndsWith("1"));
    }
    EXPECT_EQ(sheets[6].rows[1], "导出编号|-||");
    EXPECT_EQ(sheets[6].rows[4], "1|c1|失败|本地未找到已拉取的客户详情");
    // Title, run, rules, header, the customer, a blank and the note; without failed policies their
    // block is left out.
    EXPECT_EQ(sheets[6].rows.size(), 7);
}

TEST(ExportWorkbook, TheStandInsCustomersGiveEveryRuleSomethingToFind) {
    const ExportContent content = read_answers(Answers(standin::Book(made_up::kQuirkPeriod)));
    const RuleInputs inputs =
        build_rule_inputs(content.customers, list_policies(content.customers, content.details));
    // Evaluated for the current day, not for kToday.
    const auto ids = each(evaluate_rule_pack(*builtin_rule_pack().pack, inputs, local_today()),
                          &RuleTodo::ruleId);
    // The set drops repeated ids, so 30 is the number of different rules that found something, not
    // of to-dos.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 30);
}

} // namespace
} // namespace ostrel
