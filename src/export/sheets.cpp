#include "export/sheets.h"

#include "base/date_text.h"

namespace ostrel {
namespace {

std::string for_the_agent(const TodoLine& /*line*/) {
    return {};
}

std::string birthday_of(const Customer& customer) {
    const BasicInfo& basic = customer.basic;
    return normalize_date_text(first_non_empty({basic.clientBirthdayStr, basic.clientBirthDay}));
}

std::string income_of(const Customer& customer) {
    return first_non_empty({customer.basic.anIncomeDescription, customer.basic.annualIncome});
}

std::string remark_of(const Customer& customer) {
    const DetailResult& result = customer.result;
    return first_non_empty({result.fetchError, result.fetchStatus == kFetchedFully ? "-" : "—"});
}

std::string beneficiary_type_of(const BeneficiaryLine& line) {
    const std::string& type = line.beneficiary.benType;
    if (contains(type, "身故")) {
        return "身故受益人";
    }
    return contains(type, "生存") ? "生存受益人" : std::string(trim(type));
}

const Column<TodoLine> kTodoColumns[] = {
    {"主要联系人", [](auto& it) { return it.todo.contactName; }, 14},
    {"联系电话", [](auto& it) { return it.todo.contactPhone; }, 14},
    {"待办事项", [](auto& it) { return it.todo.category; }, 14},
    {"待处理子事项", [](auto& it) { return it.todo.text; }, 84},
    {"登记时间", [](auto& it) { return it.today; }, 14},
    {"最晚完成时间", for_the_agent, 14},
    {"实际完成时间", for_the_agent, 14},
    {"完成情况", for_the_agent, 12},
    {"完成结果反馈", for_the_agent, 28},
};

const Column<Customer> kPersonColumns[] = {
    {"序号"},
    {"首次来源日期", [](auto& it) { return normalize_date_text(it.basic.dateCreatedStr); }},
    {"客户号", [](auto& it) { return it.basic.lbsClientNo; }},
    {"姓名", [](auto& it) { return it.name(); }},
    {"联系电话", [](auto& it) { return it.phone(); }},
    {"性别", [](auto& it) { return it.gender(); }},
    {"婚姻", [](auto& it) { return it.basic.mariDescription; }},
    {"年龄", [](auto& it) { return it.basic.clientAge; }},
    {"学历", [](auto& it) { return it.basic.eduDescription; }},
    {"证件类型", [](auto& it) { return it.basic.idTypeName; }},
    {"证件号码", [](auto& it) { return it.basic.idNo; }},
    {"证件有效期", [](auto& it) { return normalize_date_text(it.basic.idValidDate); }},
    {"阳历生日", birthday_of},
    {"农历生日", [](auto& it) { return it.basic.lunarBirthdayStr; }},
    {"联系地址", [](auto& it) { return it.basic.contaAddress; }},
    {"家庭住址", [](auto& it) { return it.basic.homeAddress; }},
    {"电子邮箱", [](auto& it) { return it.basic.clientEmail; }},
    {"工作单位", [](auto& it) { return it.basic.companyName; }},
    {"职业", [](auto& it) { return it.basic.profName; }},
    {"职位", [](auto& it) { return it.basic.position; }},
    {"公司地址", [](auto& it) { return it.basic.companyAddress; }},
    {"客户主电话", [](auto& it) { return it.main_phones; }},
    {"保单关联电话", [](auto& it) { return it.policy_phones; }},
    {"国籍", [](auto& it) { return it.basic.nationalityName; }},
    {"籍贯", [](auto& it) { return it.basic.regPlaceDescription; }},
    {"身高", [](auto& it) { return it.basic.clientHeight; }},
    {"体重", [](auto& it) { return it.basic.clientWeight; }},
    {"年收入", income_of},
    {"家庭收入", [](auto& it) { return it.basic.familyIncomeDesc; }},
    {"房产情况", [](auto& it) { return it.basic.houseStatusDesc; }},
    {"是否标准客户", [](auto& it) { return it.basic.isStandardClient; }},
    {"英文名", [](auto& it) { return it.basic.englishName; }},
    {"公司电话", [](auto& it) { return it.basic.companyTel; }},
    {"家庭电话", [](auto& it) { return it.basic.homeTel; }},
    {"Lumio昵称", [](auto& it) { return it.basic.lumioNickName; }},
    {"微信昵称", [](auto& it) { return it.basic.weChatNickName; }},
    {"家庭邮编", [](auto& it) { return it.basic.homeZip; }},
    {"联系邮编", [](auto& it) { return it.basic.contaZip; }},
    {"导出状态", [](auto& it) { return export_status_label(it.result.fetchStatus); }},
    {"说明", remark_of},
};

const Column<PolicyLine> kPolicyColumns[] = {
    {"序号"},
    {"联系人",
     [](auto& it) {
         return first_non_empty({it.policy.appClientName, it.customer.name()});
     }},
    {"保单号", [](auto& it) { return it.policy.polNo; }},
    {"险种名称", [](auto& it) { return it.policy.planName; }},
    {"投保人", [](auto& it) { return it.policy.appClientName; }},
    {"被保人", [](auto& it) { return it.policy.insClientName; }},
    {"身故受益人", [](auto& it) { return it.detail.death_beneficiary_names; }},
    {"起保日", [](auto& it) { return normalize_date_text(it.policy.startDate); }},
    {"终保日", [](auto& it) { return normalize_date_text(it.policy.endDate); }},
    {"状态", [](auto& it) { return it.policy.polStsDesc; }},
    {"保费", [](auto& it) { return it.policy.totModalPremSum; }},
    {"缴费银行账号", [](auto& it) { return it.detail.basics.bankAcctNo; }},
    {"开户行名称", [](auto& it) { return it.detail.basics.bankName; }},
    {"开户姓名", [](auto& it) { return it.detail.basics.payorName; }},
    {"投保人手机号", [](auto& it) { return it.applicant_mobile(); }},
    {"关系", [](auto& it) { return it.policy.relationDesc; }},
};

const Column<PlanLine> kPlanColumns[] = {
    {"序号"},
    {"联系人", [](auto& it) { return it.contact_name(); }},
    {"险种类型", [](auto& it) { return it.plan.planType; }},
    {"保单号", [](auto& it) { return it.pol_no(); }},
    {"险种名称", [](auto& it) { return it.plan.title(); }},
    {"投保人", [](auto& it) { return it.applicant_name(); }},
    {"被保人", [](auto& it) { return it.plan.insName; }},
    {"身故受益人", [](auto& it) { return it.detail.death_beneficiary_names; }},
    {"生效日期", [](auto& it) { return normalize_date_text(it.plan.effDate); }},
    {"保险年期", [](auto& it) { return it.plan.period; }},
    {"保额", [](auto& it) { return it.plan.sumIns; }},
    {"险种状态", [](auto& it) { return it.plan.benSts; }},
    {"份数", [](auto& it) { return it.plan.units; }},
    {"缴费方式", [](auto& it) { return it.plan.premType; }},
    {"期缴保费", [](auto& it) { return it.plan.totModalPrem; }},
    {"缴费年期", [](auto& it) { return it.plan.premTerm; }},
    {"保单对接分红账户", [](auto& it) { return it.plan.dividendAccount; }},
    {"险种简称", [](auto& it) { return it.plan.planName; }},
    {"险种代码", [](auto& it) { return it.plan.planCode; }},
    {"核保结论", [](auto& it) { return it.plan.decisionDesc; }},
    {"投保人手机号",
     [](auto& it) {
         return first_non_empty({it.detail.applicant_phone, it.applicant_mobile()});
     }},
};

const Column<BeneficiaryLine> kBeneficiaryColumns[] = {
    {"序号"},
    {"联系人", [](auto& it) { return it.contact_name(); }},
    {"保单号", [](auto& it) { return it.pol_no(); }},
    {"险种名称", [](auto& it) { return it.detail.plan_names; }},
    {"投保人", [](auto& it) { return it.contact_name(); }},
    {"被保人", [](auto& it) { return it.detail.insured_name; }},
    {"受益人类型", beneficiary_type_of},
    {"受益人姓名", [](auto& it) { return it.beneficiary.benefName; }},
    {"受益人证件号码", [](auto& it) { return it.beneficiary.idNo; }},
    {"受益人出生日期", [](auto& it) { return normalize_date_text(it.beneficiary.birthDate); }},
    {"受益人手机号码", [](auto& it) { return it.beneficiary.benTel; }},
    {"受益顺序", [](auto& it) { return it.beneficiary.benefSeq; }},
    {"受益比例", [](auto& it) { return it.beneficiary.rate; }},
};

} // namespace

const Table<TodoLine> kTodoSheet{.name = "待办事项",
                                 .columns = kTodoColumns,
                                 .empty_text = "（无需处理的数据）",
                                 .dashes_blanks = false};
const Table<Customer> kPersonSheet{"人员信息", kPersonColumns, "（无人员信息）"};
const Table<PolicyLine> kPolicySheet{"保单信息", kPolicyColumns, "（无保单数据可导出）"};
const Table<PlanLine> kPlanSheet{"保单险种信息", kPlanColumns, "（无保单明细数据可导出）"};
const Table<BeneficiaryLine> kBeneficiarySheet{"保单受益人信息", kBeneficiaryColumns,
                                               "（无受益人数据可导出）"};
const Table<Customer> kIncompleteSheet{"客户资料不全名单", kPersonColumns,
                                       "（无客户资料不全的人员）"};

} // namespace ostrel
