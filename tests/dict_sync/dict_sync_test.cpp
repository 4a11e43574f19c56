/*
 * Exercises the daily exchange of filter options: they are collected from the portal, uploaded to
 * the service, and downloaded again when the service's version differs. The fixture hooks the four
 * routes involved and notes each request, so a test can compare a run's requests and its closing
 * event with an expected sequence. Faults put on a route replace or hold its answer, and watch()
 * removes them again. The later tests cover runs started by a new cookie and runs that overlap.
 */
#include "dict_sync/dict_sync.h"

#include <future>
#include <thread>

#include "db/dict.h"
#include "support/online.h"

namespace ostrel {
namespace {

using standin::answer_with;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kSources = "cache_filter_source";

class Sync : public OnlineTest {
protected:
    Sync() : OnlineTest(0) { watch(); }

    /// Takes back every fault, and notes the requests from here on.
    void watch() {
        // Clearing comes first, or the hooks set below would be removed along with the old faults.
        standins.faults.clear();
        for (const char* route : {"FilterItem.dhtml", "dictSubmitCv", "dictVersion", "dictAll"}) {
            standins.faults.intercept(
                route, [this, route](const auto& request, auto& /*response*/) {
                    steps_.emplace_back(route);
                    // Keeps the last body that was not empty, so that the upload can still be
                    // inspected after later requests without a body.
                    last_body = request.body.empty() ? last_body : request.body;
                    return false;
                });
        }
    }

    /// The requests of one run, then its event.
    std::vector<std::string> run(const std::string& today) {
        state<DictSync>().run_dict_sync(today);
        // Adds the name once per event, so a run that announced itself twice would show up as two
        // entries.
        steps_.insert(steps_.end(), events.take("dict-updated").size(), "dict-updated");
        // Hands out the list and leaves it empty, so that the next run starts its own.
        return std::exchange(steps_, {});
    }

    std::vector<DictItem> stored(const std::string& type) {
        // Indexing gives an empty list for a type that has no stored items.
        return must(load_dicts(*store()))[type];
    }

    std::string last_body;

private:
    std::vector<std::string> steps_;
};

TEST_F(Sync, ThePortalsOptionsReachTheServiceAndFromThereAGuest) {
    sign_in();
    EXPECT_THAT(run("day 1"), ElementsAre("FilterItem.dhtml", "dictSubmitCv", "dictVersion",
                                          "dictAll", "dict-updated"));
    EXPECT_EQ(stored(kSources).back(), (DictItem{"031", "线上活动", "010204_005", "sourceId"}));
    EXPECT_THAT(last_body,
                testing::HasSubstr(R"({"code":"031","label":"线上活动",)"
                                   R"("paramsCode":"sourceId","searchTypeNo":"010204_005"})"));
    EXPECT_THAT(last_body, testing::Not(testing::HasSubstr("todo_")));
    // A finished run is not repeated on the same day. The next day asks the portal and the version
    // again, but with unchanged options and an equal version it neither uploads nor downloads.
    EXPECT_THAT(run("day 1"), IsEmpty());
    EXPECT_THAT(run("day 2"), ElementsAre("FilterItem.dhtml", "dictVersion"));

    // As another installation would be, before anybody has signed in.
    must(call(app, "shop_logout"));
    must(store()->execute("DELETE FROM dict_items"));
    // A version that the service does not have forces the download. Without a session the portal
    // is not asked, so the label found afterwards can only have come from the service.
    must(kv_set(*store(), "dict_shop_version", "none"));
    EXPECT_THAT(run("day 3"), ElementsAre("dictVersion", "dictAll", "dict-updated"));
    EXPECT_EQ(stored(kSources).back().label, "线上活动");

    // In mock mode a run sends nothing, even with a session and on a new day.
    must(set_use_mock(*store(), true));
    sign_in();
    EXPECT_THAT(run("day 4"), IsEmpty());
}

TEST_F(Sync, OptionsNotYetUploadedSurviveADownloadAndGoUpLater) {
    sign_in();
    standins.faults.intercept("dictSubmitCv", answer_with(500));
    // One answer serves both the version and the download. It offers an old source option, an
    // empty status list and a new urgency list.
    const auto offer = answer_with(200, R"({"code":0,"data":{"updatedAt":9,"dicts":{
        "cache_filter_source":[{"code":"old"}],"todo_status":[],"todo_urgency":[{"code":"x"}]}}})");
    standins.faults.intercept("dictVersion", offer);
    standins.faults.intercept("dictAll", offer);
    run("day 1");
    // The upload failed, so the local source options win over the offered "old". The urgency list
    // is taken over, while the empty status list does not wipe the two stored entries.
    EXPECT_EQ(stored(kSources).back().code, "031");
    EXPECT_THAT(stored("todo_urgency"), ElementsAre(DictItem{"x"}));
    EXPECT_EQ(stored("todo_status").size(), 2);

    watch();
    // Only the failed upload is made up for on the same day; the collection and the download were
    // done.
    EXPECT_THAT(run("day 1"), ElementsAre("dictSubmitCv"));
    EXPECT_EQ(kv_get_or_empty(*store(), "dict_shop_version"), "9");
    EXPECT_THAT(run("day 1"), IsEmpty());
}

TEST_F(Sync, AnUnusableAnswerChangesNothingAndIsAskedForAgain) {
    sign_in();
    standins.faults.intercept("dictVersion", answer_with(200, R"({"status":500})"));
    const auto groups = [](std::string_view code, std::string_view group, std::string_view option) {
        return fmt::format(R"({{"returnCode":"{}","res":[{{"groupCode":"{}","items":[{}]}}]}})",
                           code, group, option);
    };
    const std::string_view usable = R"({"label":"甲","value":"1","searchTypeNo":"1"})";
    // In turn: a return code of failure, a group that is not used, nothing but the "ALL" option,
    // and an option without its searchTypeNo.
    for (const std::string& answer : {
             groups("9999", "edu", usable),
             groups("0000", "gender", usable),
             groups("0000", "edu", R"({"label":"全部","value":"ALL","searchTypeNo":"1"})"),
             groups("0000", "edu", R"({"label":"甲","value":"1"})"),
         }) {
        standins.faults.intercept("FilterItem.dhtml", answer_with(200, answer));
        // Empty here means that no upload, download or event followed the answer.
        EXPECT_THAT(run("day 1"), IsEmpty()) << answer;
    }
    watch();
    // Still the same day: the failed attempts did not mark it as done.
    EXPECT_THAT(run("day 1"), testing::IsSupersetOf({"FilterItem.dhtml", "dictVersion"}));
}

TEST_F(Sync, ANewCookieStartsARunThatNobodyWaitsFor) {
    const std::string cookie = Json{{"cookie", standins.portal.sign_in()}}.dump();
    standins.faults.intercept("FilterItem.dhtml", standins.faults.stall());
    must(call(app, "set_biz_cookie", cookie));
    // The command has already returned while its run hangs in the first request, and the items can
    // be read meanwhile.
    standins.faults.wait_for_stall();
    EXPECT_EQ(result_of("ensure_filter_items")["items"].size(), 19);

    // Releases the held request, so that the shutdown can wait for the run to end within its
    // limit.
    standins.faults.clear();
    ASSERT_TRUE(app.shut_down(std::chrono::seconds(60)));
    EXPECT_THAT(events.take("dict-updated"), ElementsAre(nullptr));
}

TEST_F(Sync, OneRunWaitsForAStalledOneAndTheRestEndAtOnce) {
    // The cookie goes straight into the store, because the command for it would start a run of its
    // own.
    must(kv_set(*store(), kBizCookie, standins.portal.sign_in()));
    standins.faults.intercept("FilterItem.dhtml", standins.faults.stall());
    const auto run_on_its_own = [this] {
        return std::async(std::launch::async, [this] { state<DictSync>().run_dict_sync("day 1"); });
    };
    std::future<void> stalled = run_on_its_own();
    // The first run must be inside its request before the second starts, otherwise it would be
    // open which of them holds the other up.
    standins.faults.wait_for_stall();
    std::future<void> waiting = run_on_its_own();
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // for it to start waiting

    std::vector<std::future<void>> later;
    for (int run = 0; run < 5; ++run) {
        later.push_back(run_on_its_own());
    }
    // One run is active and one is waiting, so five more have nothing to add and return without
    // waiting for the stall to end.
    for (std::future<void>& run : later) {
        EXPECT_EQ(run.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    // Must come before the two get() calls, which would otherwise wait for a request that is still
    // held.
    standins.faults.clear();
    stalled.get();
    waiting.get();
}

} // namespace
} // namespace ostrel
