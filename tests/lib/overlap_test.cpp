#include <atomic>
#include <set>
#include <thread>

#include "support/online.h"
#include "support/workbook.h"

// Every long job at once, while several callers go on with their everyday commands. Run under
// ThreadSanitizer, this is where a race between a job and a command shows.
namespace ostrel {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

constexpr int kCustomers = 120;
constexpr int kCallers = 4;
constexpr int kLeastRounds = 3;
constexpr const char* kSources = "cache_filter_source";

class Overlap : public OnlineTest {
protected:
    Overlap() : OnlineTest(kCustomers) {
        sign_in();
        must(call(app, "collect_start", R"({"pageSize":0,"useMock":false,"cookie":""})"));
        must(call(app, "db_add_all_cache_to_cart"));
    }

    /// What one caller keeps of its rounds: the names of its to-dos and of its profiles.
    struct Kept {
        std::set<std::string> todos;
        std::set<std::string> profiles;
    };

    /// A round of everyday commands, each checked by its answer. Names start with `who`, so that
    /// no other caller touches them.
    void round(const std::string& who, int number, Kept& kept) {
        const std::string name = fmt::format("{}-{}", who, number);

        const Json item = {{"clientMainId", name}, {"clientName", name}};
        EXPECT_EQ(result_of("db_add_to_cart", Json{{"item", item}}.dump())["added"], 1);
        EXPECT_THAT(result_of("db_list_cart_ids"), Contains(name));
        must(call(app, "db_remove_from_cart", Json{{"clientMainId", name}}.dump()));
        EXPECT_THAT(result_of("db_list_cart_ids"), Not(Contains(name)));

        const Json todo =
            result_of("db_upsert_todo", Json{{"item", {{"contactName", name}}}}.dump());
        if (number % 2 == 0) {
            kept.todos.insert(name);
        } else {
            EXPECT_EQ(result_of("db_delete_todos", Json{{"ids", {todo["id"]}}}.dump()), 1);
        }

        const Json row = {{"fields", {{"name", name}}}, {"isManual", true}};
        const Json profile =
            result_of("db_cust_upsert", Json{{"kind", "customer"}, {"row", row}}.dump());
        const Json detail = result_of("db_cust_detail", Json{{"customerId", profile["id"]}}.dump());
        EXPECT_EQ(detail["customer"]["fields"]["name"], name);
        kept.profiles.insert(name);

        // A collection replaces the cache in one go, and the collected customers stay in the cart.
        EXPECT_EQ(result_of("db_cache_count"), kCustomers);
        EXPECT_THAT(result_of("db_list_cache"), SizeIs(kCustomers));
        EXPECT_GE(result_of("db_list_cart_page", R"({"offset":0,"limit":5})")["total"], kCustomers);
        EXPECT_THAT(result_of("db_list_history"), Not(testing::IsEmpty()));

        // A read of the filter starts a synchronisation too, which waits for any under way.
        EXPECT_THAT(result_of("ensure_filter_items")["items"], SizeIs(19));
        EXPECT_TRUE(result_of("dict_list").contains(kSources));
        EXPECT_EQ(result_of("data_manage_info")["ownerUid"], "A");

        const Json columns = {{"page", who}, {"value", name}};
        must(call(app, "db_set_page_columns", columns.dump()));
        EXPECT_EQ(result_of("db_get_page_columns", Json{{"page", who}}.dump()), name);
    }

    /// The names of the stored rows that a caller made.
    std::set<std::string> stored(std::string_view sql, const std::string& who) {
        const auto names = must(store()->query_column<std::string>(sql, {who + "-%"}));
        return {names.begin(), names.end()};
    }

    /// The rows of a sheet without their numbers, in an order of their own: the export's follows
    /// the second at which each answer came.
    static std::multiset<std::string> unnumbered(const ReadSheet& sheet) {
        std::multiset<std::string> rows;
        for (const std::string& row : sheet.rows) {
            rows.insert(row.substr(row.find('|')));
        }
        return rows;
    }

    const Path workbook = temp / "export.xlsx";
    const Path example = temp / "import.xlsx";
};

TEST_F(Overlap, EveryJobEndsSoundWhileCommandsComeFromSeveralThreads) {
    std::atomic<int> jobs_left = 0;
    const auto job = [&](const std::function<void()>& body) {
        ++jobs_left;
        return std::async(std::launch::async, [&, body] {
            const ScopeExit done([&] { --jobs_left; });
            body();
        });
    };

    Json collected;
    Json exported;
    Json imported;
    Json cleaned;
    must(call(app, "import_example_save", Json{{"path", path_text(example)}}.dump()));
    std::vector<std::future<void>> jobs;
    jobs.push_back(job([&] {
        must(call(app, "collect_start", R"({"pageSize":0,"useMock":false,"cookie":""})"));
        collected = events.take("collect-progress").back();
    }));
    jobs.push_back(job([&] {
        exported = Json::parse(must(
            call(app, "export_order_with_progress", Json{{"path", path_text(workbook)}}.dump())));
    }));
    // An import and a cleaning refuse to start while the other runs, so they take turns.
    jobs.push_back(job([&] {
        must(call(app, "import_start", Json{{"path", path_text(example)}}.dump()));
        imported = events.take_until_finished("import-progress").back();
        must(call(app, "data_clean_start", R"({"options":{"todos":true,"customers":true}})"));
        cleaned = events.take_until_finished("data-clean-progress").back();
    }));
    jobs.push_back(job([&] {
        must(call(app, "dict_sync_start")); // answers at once; the event tells of the end
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (events.take("dict-updated").empty()) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("the dictionaries were not updated");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }));

    std::vector<std::future<Kept>> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.push_back(std::async(std::launch::async, [&, caller] {
            Kept kept;
            const std::string who = fmt::format("caller{}", caller);
            for (int number = 0; number < kLeastRounds || jobs_left > 0; ++number) {
                round(who, number, kept);
            }
            return kept;
        }));
    }
    // The window's thread alone saves the button's place; the file is not shared between threads.
    for (int x = 0; jobs_left > 0; ++x) {
        must(call(app, "ui_save_fab_cart_pos", Json{{"x", x}, {"y", 1}}.dump()));
        EXPECT_EQ(result_of("ui_load_fab_cart_pos")["x"], x);
    }
    for (std::future<void>& each : jobs) {
        each.get();
    }
    std::vector<Kept> kept;
    for (std::future<Kept>& each : callers) {
        kept.push_back(each.get());
    }
    EXPECT_EQ(Json({collected["done"], collected["cachedCount"]}), Json({true, kCustomers}));
    EXPECT_THAT(result_of("db_list_history"), SizeIs(2));

    // The cart that the export found may have held a caller's passing customer, whom the portal
    // does not know. The collected ones have all their answers, and the same rows as when nothing
    // else runs.
    EXPECT_EQ(Json({exported["phase"], exported["ok"]}), Json({"导出完成", true}));
    EXPECT_EQ(exported["okCount"].get<int>() + exported["failCount"].get<int>(),
              exported["stats"]["personTotal"].get<int>());
    EXPECT_EQ(
        must(store()->count("results WHERE fetch_status = 'ok' AND client_main_id LIKE 'CM%'")),
        kCustomers);
    EXPECT_THAT(result_of("db_list_cart_ids"), SizeIs(kCustomers));
    const Path quiet = temp / "quiet.xlsx";
    must(call(app, "export_order_with_progress", Json{{"path", path_text(quiet)}}.dump()));
    const std::vector<ReadSheet> busy_sheets = read_workbook(workbook);
    const std::vector<ReadSheet> quiet_sheets = read_workbook(quiet);
    ASSERT_EQ(busy_sheets.size(), quiet_sheets.size());
    for (std::size_t sheet = 1; sheet < 5; ++sheet) { // persons, policies, plans, beneficiaries
        EXPECT_EQ(unnumbered(busy_sheets[sheet]), unnumbered(quiet_sheets[sheet]))
            << busy_sheets[sheet].name;
    }

    EXPECT_EQ(Json({imported["ok"], imported["okCount"], imported["todoAdded"]}),
              Json({true, 40, 4}));
    EXPECT_EQ(cleaned["ok"], true);
    EXPECT_EQ(must(store()->count("todo_items WHERE NOT is_manual")), 0);
    EXPECT_EQ(must(store()->count("cust_customers WHERE NOT is_manual")), 0);
    for (int caller = 0; caller < kCallers; ++caller) {
        const std::string who = fmt::format("caller{}", caller);
        EXPECT_EQ(stored("SELECT contact_name FROM todo_items WHERE contact_name LIKE ?", who),
                  kept[caller].todos);
        EXPECT_EQ(stored("SELECT f_name FROM cust_customers WHERE f_name LIKE ?", who),
                  kept[caller].profiles);
    }

    EXPECT_EQ(must(store()->count("dict_items WHERE label = '线上活动'")), 1);
    ASSERT_TRUE(app.shut_down(std::chrono::minutes(1)));
    EXPECT_THAT(events.take("dict-updated"), testing::IsEmpty()); // one run a day
    EXPECT_EQ(must(store()->query_value<std::string>("PRAGMA integrity_check")), "ok");
}

} // namespace
} // namespace ostrel
