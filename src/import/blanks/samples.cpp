#include "import/blanks/samples.h"

#include <algorithm>

#include "import/blanks/base_workbook.h"

namespace ostrel {
namespace {

using Labels = std::vector<std::string_view>;

struct Person {
    const char* name;
    const char* beneficiary;
    const char* sex;
    const char* marital;
    const char* education;
    const char* id_validity = "2035-12-31";
    /// In the place of a well-formed one.
    const char* phone = nullptr;
};

constexpr Person kPersons[] = {
    {"赵安", "赵晨", "男", "已婚", "大学本科"},
    {"钱宁", "钱朗", "女", "未婚", "大学专科"},
    {"孙悦", "孙禾", "女", "已婚", "硕士研究生", "2035-12-31", ""},
    {"李航", "法定", "男", "已婚", "高中"},
    {"周晴", "周沐", "女", "离婚", "大学本科", "2020-05-01"},
    {"吴川", "吴桐", "男", "已婚", "中专", "2035-12-31", "12345"},
    {"郑欣", "郑言", "女", "未婚", "大学本科"},
    {"王远", "王溪", "男", "已婚", "大学专科", "9999-12-31"},
    {"冯雅", "冯舟", "女", "已婚", "硕士研究生"},
    {"陈诚", "陈星", "男", "丧偶", "高中", "9999-12-31"},
};

/// The rows of one person.
class Sample {
public:
    Sample(const ImportDictMap& dicts, std::size_t index) : dicts_(dicts), index_(index) {}

    SampleRow row_of(const CustKind& kind) const {
        SampleRow row = &kind == &kCustomer ? customer()
                        : &kind == &kPolicy ? policy()
                        : &kind == &kPlan   ? plan()
                                            : beneficiary();
        // Each sheet takes those of these that it has a column for.
        row.insert({
            {"polNo", fmt::format("P04000000{}", 1000 + number_)},
            {"planName", "澜禾终身寿险（示例）"},
            {"applicant", person_.name},
            {"insured", person_.name},
            {"deathBeneficiary", person_.beneficiary},
            {"applicantMobile", phone()},
        });
        return row;
    }

private:
    SampleRow customer() const {
        const std::size_t birth_year = 1996 - 3 * index_;
        return {
            {"firstSourceDate", fmt::format("2023-{:02}-{:02}", number_, number_ + 9)},
            {"clientNo", fmt::format("EX{:06}", number_)},
            {"name", person_.name},
            {"phone", phone()},
            {"sex", pick_sample_label(kCustomer, "sex", {person_.sex}, 0)},
            {"marital", pick_sample_label(kCustomer, "marital", {person_.marital}, 0)},
            {"age", std::to_string(30 + 3 * index_)},
            {"education", pick_sample_label(kCustomer, "education", {person_.education}, 0)},
            {"idType", "身份证"},
            {"idNo", fmt::format("110101{}0115{}X", birth_year, 100 + index_)},
            {"idValidity", person_.id_validity},
            {"birthSolar", fmt::format("{}-{:02}-15", birth_year, index_ % 9 + 1)},
            {"birthLunar", "四月初六"},
            {"contactAddr", fmt::format("北京市朝阳区示例路{}号", number_)},
            {"email", fmt::format("demo{}@example.com", number_)},
            {"company", "示例科技有限公司"},
            {"profession", "工程师"},
            {"country", "中国"},
        };
    }

    SampleRow policy() const {
        return {
            {"startDate", "2023-08-21"},
            {"endDate", "2043-08-20"},
            {"status", status(kPolicy, "status")},
            {"premium", "888.00"},
            {"relation", "本人"},
        };
    }

    SampleRow plan() const {
        return {
            {"planType", "寿险"},
            {"effDate", "2023-08-21"},
            {"period", "终身"},
            {"sumIns", "500000"},
            {"planStatus", status(kPlan, "planStatus")},
            {"units", "1"},
            {"premType", "年缴"},
            {"totModalPrem", "888"},
            {"premTerm", "20"},
            {"planShort", "澜禾"},
            {"planCode", fmt::format("SMP{:03}", number_)},
            {"decisionDesc", "标准体承保"},
        };
    }

    SampleRow beneficiary() const {
        return {
            {"benType", "身故受益人"},
            {"benefName", person_.beneficiary},
            {"idNo", "990101199503080010"},
            {"birthDate", "1995-03-08"},
            {"benTel", fmt::format("139{}", 20'000'000 + 1111 * index_)},
            {"benefSeq", "1"},
            {"rate", "1"},
        };
    }

    std::string phone() const {
        return person_.phone != nullptr ? person_.phone
                                        : fmt::format("138{}", 10'000'000 + 1111 * index_);
    }

    std::string status(const CustKind& kind, std::string_view key) const {
        return pick_sample_label(kind, key, {"交费有效", "交清"}, index_);
    }

    /// The example has to import, so it takes no label that the dictionary lacks.
    std::string pick_sample_label(const CustKind& kind, std::string_view key, Labels wanted,
                                  std::size_t turn) const {
        const Labels usable = usable_labels(dicts_, kind.fields[kind.index_of(key)]);
        if (!usable.empty()) {
            std::erase_if(wanted,
                          [&](auto label) { return std::ranges::count(usable, label) == 0; });
        }
        const Labels& choices = wanted.empty() ? usable : wanted;
        return std::string(choices[turn % choices.size()]);
    }

    const ImportDictMap& dicts_;
    const std::size_t index_;
    const std::size_t number_ = index_ + 1;
    const Person& person_ = kPersons[index_];
};

} // namespace

std::vector<SampleRow> build_sample_rows(const ImportDictMap& dicts, const CustKind& kind) {
    std::vector<SampleRow> rows;
    for (std::size_t index = 0; index < std::size(kPersons); ++index) {
        rows.push_back(Sample(dicts, index).row_of(kind));
    }
    return rows;
}

} // namespace ostrel
