/*
 * Describes a made-up customer as plain structs, each followed by the JSON_RECORD that lists its
 * fields for JSON. Listing and Profile tell of the same person in different wordings, PolicyLine
 * and PolicyDetail of the same policy. Everything is text, amounts, dates and yes-or-no flags
 * included, so an odd or empty value can be held as it is. Member order counts: customer.cpp fills
 * the structs with designated initializers, which must follow it, and some by position alone. A
 * new member goes both into its struct and into the list below it.
 */
#pragma once

#include <string>
#include <vector>

#include "json/record.h"

// A customer as the portal words it.
namespace ostrel::made_up {

/// A line of the customer list.
struct Listing {
    std::string clientMainId;
    std::string clientName;
    // Worded 男 or 女 here, but M or F in Profile.
    std::string clientSex;
    std::string clientAge;
    std::string clientBirthDay;
    std::string vipType;
    // The letter that goes with vipType; both are empty for a customer without a level.
    std::string valueLabel;
    std::string clientType;
    std::string currentCliStage;
    // A code for the words in Profile's mariDescription, such as 2 for 已婚, and empty when those
    // are blank.
    std::string mariSts;
    std::string clientMobile;
    std::string isBuyLife;
    std::string isBuyProperty;
    std::string isBuyPension;
    std::string isBuyHealth;
    std::string isClientApp;
    std::string annIncome;
    // The premiums of both policies together, as a whole number without decimals.
    std::string annPrem;
    std::string selfBseSum;
};
// Of the three fields left out when empty, make_listing can leave valueLabel and mariSts empty.
// vipType is not marked so, although it is empty whenever valueLabel is.
JSON_RECORD(Listing, JSON_FIELD(clientMainId), JSON_FIELD(clientName), JSON_FIELD(clientSex),
            JSON_FIELD(clientAge), JSON_FIELD(clientBirthDay), JSON_FIELD(vipType),
            JSON_FIELD(valueLabel).omitted_when_empty(), JSON_FIELD(clientType),
            JSON_FIELD(currentCliStage).omitted_when_empty(),
            JSON_FIELD(mariSts).omitted_when_empty(), JSON_FIELD(clientMobile),
            JSON_FIELD(isBuyLife), JSON_FIELD(isBuyProperty), JSON_FIELD(isBuyPension),
            JSON_FIELD(isBuyHealth), JSON_FIELD(isClientApp), JSON_FIELD(annIncome),
            JSON_FIELD(annPrem), JSON_FIELD(selfBseSum))

struct Phones {
    // Each list gets the customer's one phone, so a missing phone gives a list with one empty
    // text, not an empty list.
    std::vector<std::string> clientMainPhoneList;
    std::vector<std::string> clientPolPhoneList;
};
JSON_RECORD(Phones, JSON_FIELD(clientMainPhoneList), JSON_FIELD(clientPolPhoneList))

struct Profile {
    std::string dateCreatedStr;
    std::string lbsClientNo;
    std::string clientName;
    std::string clientMobile;
    std::string clientSex;
    std::string mariDescription;
    // Empty when the age is hidden, while clientBirthdayStr is still filled.
    std::string clientAge;
    std::string eduDescription;
    std::string idTypeName;
    std::string idNo;
    std::string idValidDate;
    std::string clientBirthdayStr;
    // Normally the same text as homeAddress; a quirk can blank this one alone.
    std::string contaAddress;
    std::string homeAddress;
    std::string clientEmail;
    std::string companyName;
    std::string profName;
    std::string nationalityName;
    std::string clientHeight;
    std::string anIncomeDescription;
    std::string isStandardClient;
    std::string homeZip;
    Phones clientPhoneInfo;
};
JSON_RECORD(Profile, JSON_FIELD(dateCreatedStr), JSON_FIELD(lbsClientNo), JSON_FIELD(clientName),
            JSON_FIELD(clientMobile), JSON_FIELD(clientSex), JSON_FIELD(mariDescription),
            JSON_FIELD(clientAge), JSON_FIELD(eduDescription), JSON_FIELD(idTypeName),
            JSON_FIELD(idNo), JSON_FIELD(idValidDate), JSON_FIELD(clientBirthdayStr),
            JSON_FIELD(contaAddress), JSON_FIELD(homeAddress), JSON_FIELD(clientEmail),
            JSON_FIELD(companyName), JSON_FIELD(profName), JSON_FIELD(nationalityName),
            JSON_FIELD(clientHeight), JSON_FIELD(anIncomeDescription), JSON_FIELD(isStandardClient),
            JSON_FIELD(homeZip), JSON_FIELD(clientPhoneInfo))

/// A line of a customer's policy list.
struct PolicyLine {
    std::string polNo;
    std::string planName;
    std::string polStsDesc;
    std::string startDate;
    // Set to 9999-12-31 for every policy, so it never marks an end within reach.
    std::string endDate;
    std::string appClientName;
    std::string insClientName;
    // Written with two decimals, as in 5000.00, unlike annPrem in Listing.
    std::string totModalPremSum;
    std::string appClientMobile;
    std::string relationDesc;
};
JSON_RECORD(PolicyLine, JSON_FIELD(polNo), JSON_FIELD(planName), JSON_FIELD(polStsDesc),
            JSON_FIELD(startDate), JSON_FIELD(endDate), JSON_FIELD(appClientName),
            JSON_FIELD(insClientName), JSON_FIELD(totModalPremSum), JSON_FIELD(appClientMobile),
            JSON_FIELD(relationDesc))

struct Payment {
    // make_policy fills this struct by position. All four members are strings, so a changed order
    // would still compile and put values under the wrong names.
    std::string polNo;
    std::string bankAcctNo;
    std::string bankName;
    std::string payorName;
};
JSON_RECORD(Payment, JSON_FIELD(polNo), JSON_FIELD(bankAcctNo), JSON_FIELD(bankName),
            JSON_FIELD(payorName))

struct Party {
    // Also filled by position, name before phone.
    std::string clientName;
    std::string phoneNumber3;
};
JSON_RECORD(Party, JSON_FIELD(clientName), JSON_FIELD(phoneNumber3))

struct Plan {
    std::string planFullName;
    std::string planName;
    std::string planType;
    std::string planCode;
    std::string isPrimaryPlan;
    std::string benSts;
    std::string decisionDesc;
    std::string dividendAccount;
    std::string units;
    std::string insName;
    std::string effDate;
    std::string period;
    // A whole number, 40 times the plan's premium: a premium of 300 gives 12000.
    std::string sumIns;
    std::string premType;
    std::string totModalPrem;
    std::string premTerm;
};
JSON_RECORD(Plan, JSON_FIELD(planFullName), JSON_FIELD(planName), JSON_FIELD(planType),
            JSON_FIELD(planCode), JSON_FIELD(isPrimaryPlan), JSON_FIELD(benSts),
            JSON_FIELD(decisionDesc), JSON_FIELD(dividendAccount), JSON_FIELD(units),
            JSON_FIELD(insName), JSON_FIELD(effDate), JSON_FIELD(period), JSON_FIELD(sumIns),
            JSON_FIELD(premType), JSON_FIELD(totModalPrem), JSON_FIELD(premTerm))

struct Beneficiary {
    // The name and then the type must stay first, because the entry for a beneficiary quirk sets
    // just these two by position.
    std::string benefName;
    std::string benType;
    std::string idNo;
    std::string birthDate;
    std::string benTel;
    std::string benefSeq;
    // A share in percent with its sign, such as 50%.
    std::string rate;
};
JSON_RECORD(Beneficiary, JSON_FIELD(benefName), JSON_FIELD(benType), JSON_FIELD(idNo),
            JSON_FIELD(birthDate), JSON_FIELD(benTel), JSON_FIELD(benefSeq), JSON_FIELD(rate))

struct PolicyDetail {
    Payment polBasicInfo;
    Party appClientInfo;
    // Holds one party, the policy holder again, since these customers insure themselves.
    std::vector<Party> insClientInfoList;
    // The main plan comes first and the rider second.
    std::vector<Plan> polBenInfoList;
    // One entry for the first policy and two for the second, in the order of benefSeq.
    std::vector<Beneficiary> beneficiaryClientInfoList;
};
JSON_RECORD(PolicyDetail, JSON_FIELD(polBasicInfo), JSON_FIELD(appClientInfo),
            JSON_FIELD(insClientInfoList), JSON_FIELD(polBenInfoList),
            JSON_FIELD(beneficiaryClientInfoList))

} // namespace ostrel::made_up
