#include "db/customers/kinds.h"

namespace ostrel {
namespace {

constexpr std::string_view kCustomerFields[] = {
    "firstSourceDate", "clientNo",     "name",         "phone",       "sex",
    "marital",         "age",          "education",    "idType",      "idNo",
    "idValidity",      "birthSolar",   "birthLunar",   "contactAddr", "homeAddr",
    "email",           "company",      "profession",   "position",    "companyAddr",
    "mainPhone",       "polPhones",    "country",      "nativePlace", "height",
    "weight",          "annualIncome", "familyIncome", "housing",     "standardCustomer",
    "englishName",     "companyPhone", "homePhone",    "nickLumio",   "nickWechat",
    "homeZip",         "contactZip",
};

constexpr std::string_view kPolicyFields[] = {
    "polNo",     "planName",   "applicant",       "insured",  "deathBeneficiary",
    "startDate", "endDate",    "status",          "premium",  "bankAcctNo",
    "bankName",  "bankHolder", "applicantMobile", "relation",
};

constexpr std::string_view kPlanFields[] = {
    "planType", "planName",        "applicant",  "insured",  "deathBeneficiary", "effDate",
    "period",   "sumIns",          "planStatus", "units",    "premType",         "totModalPrem",
    "premTerm", "dividendAccount", "planShort",  "planCode", "decisionDesc",     "applicantMobile",
};

constexpr std::string_view kBeneficiaryFields[] = {
    "planName", "applicant", "insured", "benType",  "benefName",
    "idNo",     "birthDate", "benTel",  "benefSeq", "rate",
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
    for (const std::string_view key : fields) {
        columns.push_back(field_column(key));
    }
    return columns;
}

Result<CustKind> parse_cust_kind(std::string_view name) {
    for (const CustKind& kind : {kCustomer, kPolicy, kPlan, kBeneficiary}) {
        if (kind.name == name) {
            return kind;
        }
    }
    return fail("未知的客户资料类型: {}", name);
}

std::vector<TableSpec> cust_tables() {
    return {
        table_of(kCustomer, {{"idx_cust_owner", "owner_uid, id"},
                             {"idx_cust_owner_pin", "owner_uid, pinned, id"},
                             {"idx_cust_manual", "owner_uid, is_manual"},
                             {"idx_cust_name", "owner_uid, f_name"},
                             {"idx_cust_phone", "owner_uid, f_phone"},
                             {"idx_cust_idno", "owner_uid, f_idNo"},
                             {"idx_cust_clientno", "owner_uid, f_clientNo"}}),
        table_of(kPolicy, {{"idx_cust_pol_customer", "customer_id"},
                           {"idx_cust_pol_owner_polno", "owner_uid, f_polNo"}}),
        table_of(kPlan, {{"idx_cust_plan_policy", "policy_id"},
                         {"idx_cust_plan_customer", "customer_id"}}),
        table_of(kBeneficiary,
                 {{"idx_cust_ben_policy", "policy_id"}, {"idx_cust_ben_customer", "customer_id"}}),
    };
}

} // namespace ostrel
