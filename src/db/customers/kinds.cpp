#include "db/customers/kinds.h"

#include <algorithm>

namespace ostrel {
namespace {

constexpr CustField kCustomerFields[] = {
    {"firstSourceDate", "首次来源日期"},
    {"clientNo", "客户号"},
    {"name", "姓名"},
    {"phone", "联系电话"},
    {"sex", "性别", "cache_filter_gender"},
    {"marital", "婚姻", "cache_filter_marital"},
    {"age", "年龄"},
    {"education", "学历", kEducationDict},
    {"idType", "证件类型"},
    {"idNo", "证件号码"},
    {"idValidity", "证件有效期"},
    {"birthSolar", "阳历生日"},
    {"birthLunar", "农历生日"},
    {"contactAddr", "联系地址"},
    {"homeAddr", "家庭住址"},
    {"email", "电子邮箱"},
    {"company", "工作单位"},
    {"profession", "职业"},
    {"position", "职位"},
    {"companyAddr", "公司地址"},
    {"mainPhone", "客户主电话"},
    {"polPhones", "保单关联电话"},
    {"country", "国籍"},
    {"nativePlace", "籍贯"},
    {"height", "身高"},
    {"weight", "体重"},
    {"annualIncome", "年收入"},
    {"familyIncome", "家庭收入"},
    {"housing", "房产情况"},
    {"standardCustomer", "是否标准客户"},
    {"englishName", "英文名"},
    {"companyPhone", "公司电话"},
    {"homePhone", "家庭电话"},
    {"nickLumio", "Lumio昵称"},
    {"nickWechat", "微信昵称"},
    {"homeZip", "家庭邮编"},
    {"contactZip", "联系邮编"},
};

constexpr CustField kPolicyFields[] = {
    {"polNo", "保单号"},
    {"planName", "险种名称"},
    {"applicant", "投保人"},
    {"insured", "被保人"},
    {"deathBeneficiary", "身故受益人"},
    {"startDate", "起保日"},
    {"endDate", "终保日"},
    {"status", "状态", kPolicyStatusDict},
    {"premium", "保费"},
    {"bankAcctNo", "缴费银行账号"},
    {"bankName", "开户行名称"},
    {"bankHolder", "开户姓名"},
    {"applicantMobile", "投保人手机号"},
    {"relation", "关系"},
};

constexpr CustField kPlanFields[] = {
    {"planType", "险种类型"},
    {"planName", "险种名称"},
    {"applicant", "投保人"},
    {"insured", "被保人"},
    {"deathBeneficiary", "身故受益人"},
    {"effDate", "生效日期"},
    {"period", "保险年期"},
    {"sumIns", "保额"},
    {"planStatus", "险种状态", kPolicyStatusDict},
    {"units", "份数"},
    {"premType", "缴费方式"},
    {"totModalPrem", "期缴保费"},
    {"premTerm", "缴费年期"},
    {"dividendAccount", "保单对接分红账户"},
    {"planShort", "险种简称"},
    {"planCode", "险种代码"},
    {"decisionDesc", "核保结论"},
    {"applicantMobile", "投保人手机号"},
};

constexpr CustField kBeneficiaryFields[] = {
    {"planName", "险种名称"},        {"applicant", "投保人"},
    {"insured", "被保人"},           {"benType", "受益人类型"},
    {"benefName", "受益人姓名"},     {"idNo", "受益人证件号码"},
    {"birthDate", "受益人出生日期"}, {"benTel", "受益人手机号码"},
    {"benefSeq", "受益顺序"},        {"rate", "受益比例"},
};

TableSpec table_of(const CustKind& kind, std::vector<IndexSpec> indexes) {
    std::vector<ColumnSpec> columns = {{"id", kIdColumn}, {"owner_uid"}};
    if (kind.has_customer_id) {
        columns.push_back(
            {"customer_id", "INTEGER NOT NULL REFERENCES cust_customers (id) ON DELETE CASCADE"});
    }
    if (kind.has_policy_id) {
        columns.push_back(
            {"policy_id", "INTEGER NOT NULL REFERENCES cust_policies (id) ON DELETE CASCADE"});
    }
    for (const std::string& name : kind.field_columns()) {
        columns.push_back({name});
    }
    columns.push_back({"updated_at"});
    if (kind.has_flags) {
        columns.push_back({"pinned", kIntegerColumn});
        columns.push_back({"locked", kIntegerColumn});
        // Customers from before the import existed were all entered by hand.
        columns.push_back({"is_manual", "INTEGER NOT NULL DEFAULT 1"});
    }
    return {.name = kind.table, .columns = std::move(columns), .indexes = std::move(indexes)};
}

} // namespace

constinit const CustKind kCustomer{
    .name = "customer",
    .table = "cust_customers",
    .fields = kCustomerFields,
    .has_flags = true,
};
constinit const CustKind kPolicy{
    .name = "policy",
    .table = "cust_policies",
    .fields = kPolicyFields,
    .has_customer_id = true,
};
constinit const CustKind kPlan{
    .name = "plan",
    .table = "cust_plans",
    .fields = kPlanFields,
    .has_customer_id = true,
    .has_policy_id = true,
};
constinit const CustKind kBeneficiary{
    .name = "beneficiary",
    .table = "cust_beneficiaries",
    .fields = kBeneficiaryFields,
    .has_customer_id = true,
    .has_policy_id = true,
};

Names CustKind::field_columns() const {
    Names columns;
    for (const CustField& field : fields) {
        columns.push_back(field_column(field.key));
    }
    return columns;
}

std::size_t CustKind::index_of(std::string_view key) const {
    return static_cast<std::size_t>(std::ranges::find(fields, key, &CustField::key) -
                                    fields.begin());
}

std::array<CustKind, 4> all_cust_kinds() {
    return {kCustomer, kPolicy, kPlan, kBeneficiary};
}

Result<CustKind> parse_cust_kind(std::string_view name) {
    for (const CustKind& kind : all_cust_kinds()) {
        if (kind.name == name) {
            return kind;
        }
    }
    return fail("未知的客户资料类型: {}", name);
}

/// Each key by which the import finds a row has an index over all of it. Thousands of people may
/// share a name or a phone, and a group policy has thousands of beneficiaries.
std::vector<TableSpec> cust_tables() {
    return {
        table_of(kCustomer, {{"idx_cust_owner", "owner_uid, id"},
                             {"idx_cust_owner_pin", "owner_uid, pinned, id"},
                             {"idx_cust_manual", "owner_uid, is_manual"},
                             {"idx_cust_name", "owner_uid, f_name"},
                             {"idx_cust_name_phone", "owner_uid, f_name, f_phone"},
                             {"idx_cust_phone", "owner_uid, f_phone"},
                             {"idx_cust_idno", "owner_uid, f_idNo"},
                             {"idx_cust_clientno", "owner_uid, f_clientNo"}}),
        table_of(kPolicy, {{"idx_cust_pol_customer", "customer_id"},
                           {"idx_cust_pol_key", "customer_id, owner_uid, f_polNo"},
                           {"idx_cust_pol_owner_polno", "owner_uid, f_polNo"}}),
        table_of(kPlan, {{"idx_cust_plan_policy", "policy_id"},
                         {"idx_cust_plan_code", "policy_id, f_planCode"},
                         {"idx_cust_plan_name", "policy_id, f_planName, f_planType"},
                         {"idx_cust_plan_customer", "customer_id"}}),
        table_of(kBeneficiary,
                 {{"idx_cust_ben_policy", "policy_id"},
                  {"idx_cust_ben_key", "policy_id, f_benefName, f_benType, f_benefSeq"},
                  {"idx_cust_ben_customer", "customer_id"}}),
    };
}

} // namespace ostrel
