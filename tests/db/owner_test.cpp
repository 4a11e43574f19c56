/*
 * Checks that local rows belong to one owner: whoever is signed in sees and changes only what was
 * stored under that account. The tests fill an empty store through the two add functions, let
 * visible() turn the listings into one string, switch the session and compare such strings.
 * Because the comparison is on whole text, a single leaked, lost or altered row makes it fail. The
 * last test follows rows that were written before anybody signed in.
 */
#include "db/cart.h"
#include "db/customers/links.h"
#include "db/customers/query.h"
#include "db/customers/save.h"
#include "db/history.h"
#include "db/layouts.h"
#include "db/results.h"
#include "db/session.h"
#include "db/todos.h"
#include "json/write.h"
#include "support/store.h"

namespace ostrel {
namespace {

/// A to-do, a detail result and a profile row of each kind. In an empty store each gets the id 1.
void add_own_data(LocalDb& db) {
    must(upsert_todo(db, {}));
    // The owner's uid serves as the client name because two owners store the same clientMainId
    // "c0". Were one row to overwrite or replace the other, the name in the listing would give it
    // away.
    must(save_detail_results(db, {{.clientMainId = "c0", .clientName = data_owner_uid(db)}}));
    const auto customer = must(upsert_cust_row(db, "customer", {.fields = {{"name", "甲"}}})).id;
    const auto policy = must(upsert_cust_row(db, "policy", {.customerId = customer})).id;
    must(upsert_cust_row(db, "plan", {.policyId = policy}));
    must(upsert_cust_row(db, "beneficiary", {.policyId = policy}));
}

// The cache has to be filled first, since the cart takes its customers from there.
void add_portal_data(LocalDb& db) {
    must(save_cache_batch(db, "batch", make_customers("c", 2)));
    must(add_all_cache_to_cart(db));
    must(append_collect_history(db, {}));
}

/// Everything that the commands would show.
std::string visible(LocalDb& db) {
    std::string text;
    const auto add = [&](const auto& result) { text += json::write(must(result)); };
    add(list_cache_clients(db));
    add(list_cart_page(db, 0, 10));
    add(list_cart_ids(db));
    add(list_collect_history(db));
    add(list_todos(db));
    add(list_detail_results(db, {}));
    for (const char* const kind : {"customer", "policy", "plan", "beneficiary"}) {
        add(list_cust_rows(db, kind, {}));
        // Asks for id 1, which add_own_data() gives to the row of each kind in an empty store.
        add(find_todo_customer_id(db, kind, 1));
    }
    add(load_cust_detail(db, 1));
    add(get_todo_columns(db));
    add(get_page_columns(db, "clients"));
    return text + json::write(find_cust_by_field(db, "customer", "name", "甲").has_value());
}

using Owners = StoreTest;

TEST_F(Owners, NeitherSeeNorChangeEachOthersRows) {
    const std::string nothing = visible(db);
    add_own_data(db);
    add_portal_data(db);
    must(set_todo_columns(db, "of A"));
    must(set_page_columns(db, "clients", "of A"));
    const std::string of_a = visible(db);

    // Pasted between quotes into an SQL condition, this uid would end the literal and add a
    // comparison that is true for each row. The snapshot equals the empty one only if the uid is
    // handled as a plain value.
    sign_in("B' OR ''='");
    EXPECT_EQ(visible(db), nothing);
    EXPECT_EQ(must(add_cache_ids_to_cart(db, {"1", "c1"})).total, 0);
    EXPECT_EQ(must(add_all_cache_to_cart(db)).total, 0);
    EXPECT_EQ(must(remove_from_cart_many(db, {"c0"})), 0);
    EXPECT_EQ(must(delete_todo(db, {1})), 0);
    EXPECT_EQ(must(delete_cust_rows(db, "customer", {1})), 0);
    EXPECT_EQ(must(delete_cust_rows(db, "policy", {1})), 0);
    // Naming A as the owner in the item does not help: the row is looked up under the signed-in
    // account, so it counts as missing.
    EXPECT_EQ(failure_of(upsert_todo(db, {.id = 1, .ownerUid = "A"})), "记录不存在或已被删除");
    EXPECT_EQ(failure_of(upsert_cust_row(db, "customer", {.id = 1, .ownerUid = "A"})),
              "记录不存在或已被删除");
    EXPECT_EQ(failure_of(upsert_cust_row(db, "policy", {.customerId = 1})), "所属客户不存在");
    EXPECT_EQ(failure_of(upsert_cust_row(db, "plan", {.policyId = 1})), "所属保单不存在");
    // The second owner now stores the same keys and then clears cart and cache. A's snapshot must
    // outlive both the writing and the clearing.
    add_own_data(db);
    add_portal_data(db);
    must(clear_cart(db));
    must(clear_cache_clients(db));

    sign_in("A");
    EXPECT_EQ(visible(db), of_a);
}

TEST_F(Owners, SigningOutHidesThePortalsDataAndKeepsTheOwnWorkOpen) {
    add_own_data(db);
    // Taken before the portal's data is added, so that equality after signing out proves two
    // things at once: the own rows are still listed, and cache, cart and history are not.
    const std::string own_work = visible(db);
    add_portal_data(db);
    must(clear_session(db));

    EXPECT_EQ(visible(db), own_work);
    EXPECT_EQ(failure_of(save_cache_batch(db, "", {})), "请先登录");
    EXPECT_EQ(failure_of(add_to_cart(db, {})), "请先登录");
    EXPECT_EQ(failure_of(add_cache_ids_to_cart(db, {})), "请先登录");
    EXPECT_EQ(failure_of(add_all_cache_to_cart(db)), "请先登录");
    EXPECT_EQ(failure_of(append_collect_history(db, {})), "请先登录");
}

TEST(LocalRows, MoveToTheFirstAgent) {
    const TempFolder temp;
    LocalDb db = must(open_store(temp.app_folders()));
    const std::string nothing = visible(db);
    add_own_data(db);
    EXPECT_EQ(must(list_todos(db)).at(0).ownerUid, "local");

    // The owner is derived from the session: " A " is trimmed to "A", and the blank empNo counts
    // as absent. The session itself is stored with its blanks, as the JSON below shows.
    must(save_shop_session(db, {.token = "t", .externalUid = " A ", .empNo = " ", .valid = true}));
    EXPECT_EQ(
        json::write(must(load_shop_session(db))),
        R"({"token":"t","shopUserId":0,"externalUid":" A ","empNo":" ","displayName":"","valid":true})");
    const CustDetail detail = must(load_cust_detail(db, 1));
    // One policy, one plan and one beneficiary: the children moved together with their customer.
    EXPECT_EQ(detail.policies.size() + detail.plans.size() + detail.beneficiaries.size(), 3);
    EXPECT_EQ(must(list_todos(db)).at(0).ownerUid, "A");
    EXPECT_EQ(must(list_detail_results(db, {})).size(), 1);

    // An empNo takes precedence over the externalUid, so this session is another owner. It sees
    // nothing, which also shows that rows already moved to A do not move a second time.
    must(save_shop_session(db, {.externalUid = "A", .empNo = "B"}));
    EXPECT_EQ(visible(db), nothing);
}

} // namespace
} // namespace ostrel
