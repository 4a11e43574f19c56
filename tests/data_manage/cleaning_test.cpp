#include "data_manage/cleaning.h"

#include <future>
#include <map>

#include <sqlite3.h>

#include "db/cart.h"
#include "db/customers/save.h"
#include "db/history.h"
#include "db/results.h"
#include "db/todos.h"
#include "support/desktop.h"
#include "support/file_size_limit.h"
#include "support/kill.h"
#include "support/store.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kTables[] = {
    "todo_items",    "cust_customers",  "cust_policies", "cust_plans", "cust_beneficiaries",
    "cache_clients", "collect_history", "cart_items",    "results",    "kv_meta",
};

/// To-dos and profiles 1 to 3 are derived, entered by hand, and derived but locked.
void add_data(LocalDb& db, std::string_view owner, int cached) {
    must(set_active_owner(db, owner, ""));
    for (const auto& [name, is_manual, locked] :
         {std::tuple("1", 0, 0), {"2", 1, 0}, {"3", 0, 1}}) {
        const auto customer =
            must(upsert_cust_row(db, "customer", {.fields = {{"name", name}}})).id;
        const auto policy = must(upsert_cust_row(db, "policy", {.customerId = customer})).id;
        must(upsert_cust_row(db, "plan", {.policyId = policy}));
        must(upsert_cust_row(db, "beneficiary", {.policyId = policy}));
        const auto todo = must(upsert_todo(db, {.dataType = "policy", .dataId = policy})).id;
        for (const auto& [table, id] :
             {std::pair("cust_customers", customer), {"todo_items", todo}}) {
            must(db.execute(
                fmt::format("UPDATE {} SET is_manual = ?, locked = ? WHERE id = ?", table),
                {is_manual, locked, id}));
        }
    }
    must(save_cache_batch(db, "batch", make_customers("c", cached)));
    must(add_cache_ids_to_cart(db, {"c0"}));
    must(append_collect_history(db, {}));
    must(save_detail_results(db, {{.clientMainId = "c0"}}));
}

/// Every value of every row, or of one owner's.
std::map<std::string, Names> contents(LocalDb& db, std::string_view owner = "") {
    std::map<std::string, Names> tables;
    for (const std::string table : kTables) {
        const Names columns =
            must(db.query_column<std::string>("SELECT name FROM pragma_table_info(?)", {table}));
        const auto sql =
            fmt::format("SELECT json_array({}) FROM {} WHERE ? IN ('', {})", join_names(columns),
                        table, table == "kv_meta" ? "''" : "owner_uid");
        tables[table] = must(db.query_column<std::string>(sql, {owner}));
    }
    return tables;
}

std::vector<Json> clean_and_wait(Guarded<LocalDb>& db, const AppFolders& folders,
                                 RecordedEvents& events, const Flag& cancel, CleanOptions options) {
    options.confirmText = kConfirmText;
    ThreadPool background(1);
    must(start_data_clean({db, folders, events, cancel, {}, {}, std::move(options)}, background));
    return events.take_until_finished("data-clean-progress");
}

class DataClean : public testing::Test {
protected:
    DataClean() {
        add_data(*db.lock(), "A", 1200);
        add_data(*db.lock(), "B", 2);
        must(set_active_owner(*db.lock(), "A", ""));
        must(set_active_owner(*db.lock(), "", "")); // signed out, A still owns the data
        temp.write("data/ostrel/import-results/result.xlsx", "x");
        temp.write("data/updates/old/setup", "x");
    }

    /// Gives the last payload.
    Json clean(CleanOptions options) {
        payloads = clean_and_wait(db, folders, events, cancel, std::move(options));
        return payloads.back();
    }

    /// Acts while the cleaning waits, at its first payload with this value.
    void at(const char* pointer, const char* value, std::function<void()> act) {
        events.listener = [=, is_due = true](const Json& payload) mutable {
            if (is_due && payload.is_object() && payload.at(Json::json_pointer(pointer)) == value) {
                is_due = false;
                act();
            }
        };
    }

    void expect_untouched(const Json& last) {
        EXPECT_EQ(last["ok"], false);
        EXPECT_EQ(last["deletedTotal"], 0);
        for (const Json& step : last["steps"]) {
            EXPECT_EQ(step["state"], "pending");
            EXPECT_EQ(step["deleted"], 0);
        }
        EXPECT_TRUE(contents(*db.lock()) == before);
        EXPECT_THAT(files_in(temp / "data/updates"), SizeIs(1));
        EXPECT_THAT(files_in(backups), IsEmpty());
    }

    TempFolder temp;
    const AppFolders folders = temp.app_folders();
    const Path backups = temp / "data/ostrel/backup";
    Guarded<LocalDb> db{must(open_store(folders))};
    /// For reaching in while the cleaning has the lock.
    LocalDb& unguarded = *db.lock();
    RecordedEvents events;
    Flag cancel;
    std::vector<Json> payloads;
    std::map<std::string, Names> before;
};

TEST_F(DataClean, EachChoiceTakesItsRowsAndNoOthers) {
    const auto left = [&] {
        std::string text;
        for (const char* const table : std::span(kTables).first(5)) { // by id
            const auto sql =
                fmt::format("SELECT id FROM {} WHERE owner_uid = 'A' ORDER BY id", table);
            text += fmt::format("[{}]", fmt::join(must(unguarded.query_column<int>(sql)), ""));
        }
        for (const char* const table : std::span(kTables).subspan(5, 4)) { // by number
            text += fmt::format(" {}", contents(unguarded, "A")[table].size());
        }
        return text;
    };
    const auto of_b = contents(unguarded, "B");
    const std::tuple<CleanOptions, const char*, const char*> cases[] = {
        {{.todosManual = true, .customersManual = true, .logs = true},
         "[123][123][123][123][123] 1200 1 1 1",
         "清理完成，已清空日志"},
        {{.todos = true, .customersManual = true},
         "[23][123][123][123][123] 1200 1 1 1",
         "清理完成，共清理 1 条数据"},
        {{.todosManual = true, .customers = true},
         "[23][23][23][23][23] 1200 1 1 1",
         "清理完成，共清理 4 条数据"},
        {{.todos = true, .customers = true},
         "[23][23][23][23][23] 1200 1 1 1",
         "清理完成，没有需要清理的数据"},
        {{.todos = true, .todosManual = true, .customers = true, .customersManual = true},
         "[3][3][3][3][3] 1200 1 1 1",
         "清理完成，共清理 5 条数据"},
        {{.collect = true}, "[3][3][3][3][3] 0 0 1 1", "清理完成，共清理 1201 条数据"},
        {{.cart = true}, "[3][3][3][3][3] 0 0 0 1", "清理完成，共清理 1 条数据"},
        {{.all = true}, "[][][][][] 0 0 0 0", "清理完成，共清理 6 条数据，并已清空日志"},
    };
    for (const auto& [options, rows, message] : cases) {
        const Json last = clean(options);
        EXPECT_EQ(last["message"], message);
        EXPECT_EQ(left(), rows);
        EXPECT_EQ(last["clearLogs"], options.logs || options.all) << rows;
        EXPECT_EQ(events.take("todos-updated").size(), options.todos || options.all) << rows;
        EXPECT_EQ(files_in(temp / "data/updates").empty(), options.all) << rows;
    }
    EXPECT_EQ(contents(unguarded, "B"), of_b);
}

TEST_F(DataClean, ReportsItsStagesAndLeavesNothingBehind) {
    temp.write("elsewhere/precious", "x");
    std::filesystem::create_directory_symlink(temp / "elsewhere", temp / "data/updates/link");
    must(compact(unguarded));
    const auto size_before = file_size(unguarded.path());
    Json last = clean({.all = true});

    Names stages;
    for (const Json& payload : payloads) {
        const auto stage = fmt::format("{} {} {}", payload["stage"].get<std::string>(),
                                       payload["percent"].get<int>(), payload["canCancel"].dump());
        if (payload["stage"] == "clean") {
            EXPECT_EQ(payload["percent"], 5 + payload["deletedTotal"].get<int>() * 90 / 1218);
        }
        if (stages.empty() || stages.back().substr(0, 4) != stage.substr(0, 4)) {
            stages.push_back(stage);
        }
    }
    EXPECT_THAT(stages, ElementsAre("backup 0 true", "clean 5 true", "files 95 false",
                                    "finish 97 false", "done 100 false"));
    EXPECT_THAT(last["backupPath"].get<std::string>(), StartsWith(path_text(backups)));
    last.erase("backupPath");
    EXPECT_EQ(last, Json::parse(R"({"stage": "done", "steps": [
        {"key": "todos", "label": "待办事项", "state": "done", "deleted": 3, "total": 3},
        {"key": "customers", "label": "客户资料", "state": "done", "deleted": 12, "total": 12},
        {"key": "collect", "label": "采集数据", "state": "done", "deleted": 1202, "total": 1202},
        {"key": "cart", "label": "购物车", "state": "done", "deleted": 1, "total": 1},
        {"key": "files", "label": "导入结果与更新缓存", "state": "done", "deleted": 3, "total": 3},
        {"key": "logs", "label": "日志", "state": "done", "deleted": 0, "total": 0}],
        "message": "清理完成，共清理 1218 条数据，并已清空日志", "percent": 100, "canCancel": false,
        "deletedTotal": 1218, "finished": true, "ok": true, "cancelled": false, "clearLogs": true,
        "touched": ["todos", "customers", "collect", "cart", "files", "logs"]})"));

    EXPECT_THAT(files_in(temp / "data"),
                ElementsAre("ostrel/ostrel.db", "ostrel/ostrel.db-shm", "ostrel/ostrel.db-wal"));
    EXPECT_EQ(file_size(temp / "data/ostrel/ostrel.db-wal"), 0);
    EXPECT_LT(file_size(unguarded.path()), size_before);
    EXPECT_THAT(files_in(temp / "elsewhere"), ElementsAre("precious"));
}

TEST_F(DataClean, ACancelLeavesEveryTableAsItWasUntilItIsNoLongerOffered) {
    before = contents(unguarded);
    const std::tuple<const char*, const char*, const char*, std::size_t> cases[] = {
        {"/stage", "backup", "已取消，未清理任何数据", 0},
        {"/stage", "clean", "已取消，未清理任何数据", 0},
        {"/steps/1/state", "done", "已取消，已恢复清理前的数据", 6},
        {"/steps/3/state", "done", "已取消，已恢复清理前的数据", 6},
    };
    for (const auto& [pointer, value, message, touched] : cases) {
        SCOPED_TRACE(pointer);
        at(pointer, value, [&] { cancel.set(); });
        const Json last = clean({.all = true});
        EXPECT_EQ(last["message"], message);
        EXPECT_EQ(last["cancelled"], true);
        EXPECT_EQ(last["touched"].size(), touched);
        EXPECT_EQ(events.take("todos-updated").size(), touched > 0);
        expect_untouched(last);
    }
    at("/stage", "files", [&] { cancel.set(); });
    EXPECT_EQ(clean({.all = true})["ok"], true);
}

TEST_F(DataClean, AFailureLeavesEveryTableAsItWas) {
    before = contents(unguarded);
    const auto expect_failure = [&](const char* pattern, const std::function<void()>& mend) {
        const Json last = clean({.all = true});
        mend();
        EXPECT_THAT(last["message"].get<std::string>(), testing::MatchesRegex(pattern));
        EXPECT_EQ(last["cancelled"], false);
        expect_untouched(last);
    };
    const auto sql = [&](const char* text) { must(unguarded.execute(text)); };
    std::optional<FileSizeLimit> full_disk(4096);
    expect_failure("备份数据库失败：disk I/O error。未清理任何数据", [&] { full_disk.reset(); });

    sql("ALTER TABLE cart_items RENAME TO mislaid");
    expect_failure("统计待清理数据失败：no such table: cart_items。未清理任何数据",
                   [&] { sql("ALTER TABLE mislaid RENAME TO cart_items"); });

    sql("CREATE TRIGGER t BEFORE DELETE ON cache_clients WHEN old.id = 1100 "
        "BEGIN SELECT RAISE(FAIL, 'stuck'); END");
    expect_failure("清理失败：stuck。已恢复清理前的数据", [&] { sql("DROP TRIGGER t"); });

    at("/steps/3/state", "done", [&] { full_disk.emplace(4096); }); // for the commit
    expect_failure("清理失败：.+。已恢复清理前的数据", [&] { full_disk.reset(); });
}

TEST_F(DataClean, KeepsTheSafetyCopyWhenItCannotRestore) {
    at("/steps/1/state", "done", [&] {
        cancel.set();
        sqlite3_set_authorizer(
            unguarded.handle(),
            [](void*, int, const char*, const char*, const char*, const char*) {
                return SQLITE_DENY;
            },
            nullptr);
    });
    const Json last = clean({.all = true});
    const std::string copy = last["backupPath"];
    EXPECT_EQ(last["message"], "自动恢复失败：not authorized。备份文件保留在：" + copy);
    EXPECT_EQ(last["cancelled"], false);
    EXPECT_TRUE(exists(Path(copy)));
}

TEST_F(DataClean, ARestoreSparesWhatIsSavedMeanwhile) {
    std::future<TodoItem> saved;
    at("/steps/0/state", "done", [&] {
        saved = std::async(std::launch::async, [&] { return must(upsert_todo(*db.lock(), {})); });
        saved.wait_for(std::chrono::milliseconds(50)); // its chance to get into the transaction
        cancel.set();
    });
    EXPECT_EQ(clean({.todos = true, .todosManual = true})["cancelled"], true);
    const std::int64_t id = saved.get().id;
    EXPECT_THAT(each(must(list_todos(unguarded)), &TodoItem::id), ElementsAre(id, 3, 2, 1));
}

TEST(DataCleanKill, LeavesAllRowsOrNoneAndTheSafetyCopy) {
    const TempFolder original;
    std::map<std::string, Names> before;
    {
        LocalDb db = must(open_store(original.app_folders()));
        add_data(db, "A", 20);
        before = contents(db, "A");
    }
    int kills_with_copy = 0;
    for (int write = 1;; write += 7) {
        SCOPED_TRACE(write);
        const TempFolder temp;
        copy(original.path(), temp.path(), std::filesystem::copy_options::recursive);
        const AppFolders folders = temp.app_folders();
        const bool killed = kill_at_write(write, [&] {
            Guarded<LocalDb> db(must(open_store(folders)));
            RecordedEvents events;
            clean_and_wait(db, folders, events, {}, {.all = true});
        });
        const auto rows_at_next_start = [&] {
            LocalDb db = must(open_store(folders));
            return contents(db, "A");
        };
        if (const auto rows = rows_at_next_start(); rows != before || !killed) {
            ASSERT_THAT(rows, testing::Each(
                                  testing::Field(&decltype(rows)::value_type::second, IsEmpty())));
        }
        if (!killed) {
            break;
        }
        const Path store = temp / "data/ostrel";
        must(create_folder(store / "backup"));
        for (const std::string& name : files_in(store / "backup")) {
            rename(store / "backup" / name, store / "ostrel.db");
            ASSERT_TRUE(rows_at_next_start() == before);
            ++kills_with_copy;
        }
    }
    EXPECT_GT(kills_with_copy, 3);
}

} // namespace
} // namespace ostrel
