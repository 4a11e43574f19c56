#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/results.h"
#include "json/record.h"

// What the stored answers say about a customer. Reading never fails: whatever is not there is
// empty.
namespace ostrel {

/// The portal's record of the person.
struct BasicInfo {
    std::string dateCreatedStr;
    std::string lbsClientNo;
    std::string clientName;
    std::string clientMobile;
    std::string clientSex;
    std::string mariDescription;
    std::string clientAge;
    std::string eduDescription;
    std::string idTypeName;
    std::string idNo;
    std::string idValidDate;
    std::string clientBirthdayStr;
    std::string clientBirthDay;
    std::string lunarBirthdayStr;
    std::string contaAddress;
    std::string homeAddress;
    std::string clientEmail;
    std::string companyName;
    std::string profName;
    std::string position;
    std::string companyAddress;
    std::string nationalityName;
    std::string regPlaceDescription;
    std::string clientHeight;
    std::string clientWeight;
    std::string anIncomeDescription;
    std::string annualIncome;
    std::string familyIncomeDesc;
    std::string houseStatusDesc;
    std::string isStandardClient;
    std::string englishName;
    std::string companyTel;
    std::string homeTel;
    std::string lumioNickName;
    std::string weChatNickName;
    std::string homeZip;
    std::string contaZip;
};
JSON_RECORD(BasicInfo, JSON_FIELD(dateCreatedStr), JSON_FIELD(lbsClientNo), JSON_FIELD(clientName),
            JSON_FIELD(clientMobile), JSON_FIELD(clientSex), JSON_FIELD(mariDescription),
            JSON_FIELD(clientAge), JSON_FIELD(eduDescription), JSON_FIELD(idTypeName),
            JSON_FIELD(idNo), JSON_FIELD(idValidDate), JSON_FIELD(clientBirthdayStr),
            JSON_FIELD(clientBirthDay), JSON_FIELD(lunarBirthdayStr), JSON_FIELD(contaAddress),
            JSON_FIELD(homeAddress), JSON_FIELD(clientEmail), JSON_FIELD(companyName),
            JSON_FIELD(profName), JSON_FIELD(position), JSON_FIELD(companyAddress),
            JSON_FIELD(nationalityName), JSON_FIELD(regPlaceDescription), JSON_FIELD(clientHeight),
            JSON_FIELD(clientWeight), JSON_FIELD(anIncomeDescription), JSON_FIELD(annualIncome),
            JSON_FIELD(familyIncomeDesc), JSON_FIELD(houseStatusDesc), JSON_FIELD(isStandardClient),
            JSON_FIELD(englishName), JSON_FIELD(companyTel), JSON_FIELD(homeTel),
            JSON_FIELD(lumioNickName), JSON_FIELD(weChatNickName), JSON_FIELD(homeZip),
            JSON_FIELD(contaZip))

/// A line of the customer's policy list. `polNo` may be empty.
struct PortalPolicyRow {
    std::string polNo;
    std::string planName;
    std::string polStsDesc;
    std::string startDate;
    std::string endDate;
    std::string appClientName;
    std::string insClientName;
    std::string totModalPremSum;
    std::string appClientMobile;
    std::string relationDesc;
};
JSON_RECORD(PortalPolicyRow, JSON_FIELD(polNo), JSON_FIELD(planName), JSON_FIELD(polStsDesc),
            JSON_FIELD(startDate), JSON_FIELD(endDate), JSON_FIELD(appClientName),
            JSON_FIELD(insClientName), JSON_FIELD(totModalPremSum), JSON_FIELD(appClientMobile),
            JSON_FIELD(relationDesc))

struct Customer {
    /// The stored row, without its answers.
    DetailResult result;
    BasicInfo basic;
    /// Each joined by ";".
    std::string main_phones;
    std::string policy_phones;
    std::vector<PortalPolicyRow> policies;

    const std::string& name() const {
        return basic.clientName.empty() ? result.clientName : basic.clientName;
    }
    const std::string& phone() const {
        return basic.clientMobile.empty() ? main_phones : basic.clientMobile;
    }
    std::string gender() const;

    /// The portal has masked the name or withheld the phone, so the agent cannot act on the record.
    bool is_incomplete() const;
};

/// In the rows' order; of several rows of one customer, the first.
std::vector<Customer> read_customers(const std::vector<DetailResult>& results);

} // namespace ostrel
