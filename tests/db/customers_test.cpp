#include "db/customers/links.h"
#include "db/customers/query.h"
#include "db/customers/save.h"
#include "db/dict.h"
#include "support/store.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

/// Customers 1 and 2. Policies 1 and 2 are customer 1's and policy 3 is customer 2's; each has a
/// plan and a beneficiary with its own number.
class Profiles : public StoreTest {
protected:
    Profiles() {
        save("customer", {.fields = {{"name", "甲"}, {"email", "a@b"}}, .isManual = true});
        save("customer", {.fields = {{"name", "甲"}}});
        // Rows are numbered in the order of saving and the tests name them by number, so a row
        // added in between would shift their expectations.
        for (const std::int64_t customer : {1, 1, 2}) {
            const auto policy = save("policy", {.customerId = customer}).id;
            save("plan", {.policyId = policy});
            save("beneficiary", {.policyId = policy});
        }
    }

    CustRow save(std::string_view kind, CustRow row) {
        return must(upsert_cust_row(db, kind, std::move(row)));
    }

    std::vector<std::int64_t> ids(std::string_view kind,
                                  std::optional<std::int64_t> customer = {}) {
        return each(must(list_cust_rows(db, kind, customer)), &CustRow::id);
    }

    CustRow customer(std::int64_t id) { return must(load_cust_detail(db, id)).customer.value(); }
};

TEST_F(Profiles, ListInTheirKindsOrder) {
    // Customers come newest first and ignore the customer filter; plans come oldest first.
    EXPECT_THAT(ids("customer", 1), ElementsAre(2, 1));
    EXPECT_THAT(ids("plan", 1), ElementsAre(1, 2));
    EXPECT_THAT(ids("beneficiary"), ElementsAre(1, 2, 3));
    save("customer", {.id = 1, .pinned = true});
    EXPECT_THAT(ids("customer"), ElementsAre(1, 2));
    EXPECT_EQ(failure_of(list_cust_rows(db, "Customer", {})), "未知的客户资料类型: Customer");
}

TEST_F(Profiles, ASaveWritesEveryFieldOfTheKindAndNoOther) {
    // A field left out is emptied, not kept, as email shows. The odd key would alter the statement
    // if it were pasted in as a column name; it is dropped.
    save("customer", {.id = 1, .fields = {{"name", " 乙 "}, {"polNo = 1 --", "x"}}});
    const CustRow row = customer(1);
    EXPECT_EQ(row.fields.size(), 37);
    EXPECT_EQ(row.fields.at("name"), " 乙 ");
    EXPECT_EQ(row.fields.at("email"), "");
    // Set at the first save, this outlasts an update that leaves it out.
    EXPECT_TRUE(row.isManual);
    EXPECT_FALSE(customer(2).isManual);
}

TEST_F(Profiles, APolicyKeepsItsCustomerAndAPlanFollowsItsPolicy) {
    save("policy", {.id = 1, .customerId = 2});
    EXPECT_THAT(ids("policy", 1), ElementsAre(1, 2));

    // The policy outranks the customerId passed in: policy 3 belongs to customer 2.
    EXPECT_EQ(save("plan", {.id = 1, .customerId = 1, .policyId = 3}).customerId, 2);
    EXPECT_THAT(each(must(load_cust_detail(db, 2)).plans, &CustRow::policyId), ElementsAre(3, 3));
    EXPECT_EQ(failure_of(upsert_cust_row(db, "plan", {.id = 9, .policyId = 3})),
              "记录不存在或已被删除");
}

TEST_F(Profiles, ADeleteTakesTheChildrenButNotALockedCustomer) {
    EXPECT_EQ(must(delete_cust_rows(db, "policy", {1, 9})), 1);
    EXPECT_THAT(ids("plan"), ElementsAre(2, 3));

    save("customer", {.id = 2, .locked = true});
    // Customer 2 is skipped, so the count is 1. Customer 1 takes policy 2 and its children along,
    // which leaves number 3 of each kind.
    EXPECT_EQ(must(delete_cust_rows(db, "customer", {1, 2})), 1);
    for (const char* const kind : {"policy", "plan", "beneficiary"}) {
        EXPECT_THAT(ids(kind), ElementsAre(3)) << kind;
    }
    EXPECT_EQ(must(load_cust_detail(db, 1)).customer, std::nullopt);
    EXPECT_EQ(must(delete_cust_rows(db, "no kind", {})), 0);
}

TEST_F(Profiles, LinksAndFieldsLeadToTheCustomer) {
    EXPECT_EQ(must(find_todo_customer_id(db, "beneficiary", 3)), 2);
    EXPECT_EQ(must(find_todo_customer_id(db, "customer", 1)), 1);
    EXPECT_EQ(must(find_todo_customer_id(db, "customer", 3)), std::nullopt);
    // No kind with id 0 means no link and gives an empty answer; no kind with another id is a
    // failure.
    EXPECT_EQ(must(find_todo_customer_id(db, "", 0)), std::nullopt);
    EXPECT_FALSE(find_todo_customer_id(db, "", 1));

    save("policy", {.id = 3, .customerId = 2, .fields = {{"polNo", "P3"}}});
    EXPECT_EQ(find_cust_by_field(db, "policy", "polNo", "P3"), (CustMatch{3, 2}));
    // Both customers have this name, and the lower id is returned.
    EXPECT_EQ(find_cust_by_field(db, "customer", "name", "\u3000甲 "), (CustMatch{1, 1}));
    EXPECT_EQ(find_cust_by_field(db, "customer", "phone", " "), std::nullopt);
    EXPECT_EQ(find_cust_by_field(db, "customer", "name = '' OR f_name", "甲"), std::nullopt);
}

TEST_F(Profiles, DictionaryLabelsBecomeCodesOnce) {
    const auto sex_of = [&](const std::string& typed) {
        return save("customer", {.fields = {{"sex", typed}, {"marital", typed}}}).id;
    };
    const auto [label, all, code] = std::tuple(sex_of("\u3000男 "), sex_of("全部"), sex_of("2"));
    // The trimmed label 男 becomes M. 全部 stays although it has a code, and "2" stays because it is
    // already a code, even though it is also the label of 3. The marital field is not touched by
    // this dictionary.
    must(replace_dict(db, "cache_filter_gender", "cv",
                      {{"0", "全部"}, {"M", "男"}, {"2", "女"}, {"3", "2"}}));
    EXPECT_EQ(customer(label).fields.at("sex"), "M");
    EXPECT_EQ(customer(label).fields.at("marital"), "\u3000男 ");
    EXPECT_EQ(customer(all).fields.at("sex"), "全部");
    EXPECT_EQ(customer(code).fields.at("sex"), "2");

    const auto typed_later = sex_of("女");
    // By the next opening, a label saved after the dictionary came is a code as well.
    db = must(open_store(temp.app_folders()));
    EXPECT_EQ(customer(typed_later).fields.at("sex"), "2");
}

} // namespace
} // namespace ostrel
