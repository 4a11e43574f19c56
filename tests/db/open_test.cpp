/*
 * Opens the encrypted store on folders prepared in different states: new, plain, old, damaged,
 * without its key, or cut off by a kill or a full disk. The tests then compare rows or raw file
 * bytes with what was there before. Kills hit a child process, so the test goes on and looks at
 * the files left behind. The sweeps move the fatal write further along round by round, until a run
 * gets through.
 */
#include <csignal>
#include <map>

#include "db/cart.h"
#include "db/crypt/crypt.h"
#include "db/customers/query.h"
#include "db/customers/save.h"
#include "db/results.h"
#include "db/settings.h"
#include "db/todos.h"
#include "support/file_size_limit.h"
#include "support/kill.h"
#include "support/store.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Searched for in raw bytes to tell plain files from encrypted ones. The SQL texts below spell it
// out by hand and must stay equal to it.
constexpr std::string_view kName = "欧阳客户";

class Opening : public testing::Test {
protected:
    Result<LocalDb> open() { return open_store(temp.app_folders()); }

    LocalDb open_with_customers(int count) {
        LocalDb db = must(open());
        must(set_active_owner(db, "A", ""));
        must(save_cache_batch(db, "old", make_customers("old", count)));
        return db;
    }

    /// Leaves the statements' work in the write-ahead log of a plain file, as a crash would.
    void write_plain_file(std::initializer_list<const char*> statements) {
        fs::remove_all(temp / "data");
        temp.write(file, "");
        // The count is too high to be reached; the raise below does the killing, and no destructor
        // runs that would close the connection and empty the log.
        EXPECT_TRUE(kill_at_write(1'000'000, [&] {
            LocalDb db = must(LocalDb::open(file, ""));
            must(configure(db));
            for (const char* const sql : statements) {
                must(db.execute(sql));
            }
            raise(SIGKILL);
        }));
    }

    void write_plain_todo() {
        write_plain_file({"CREATE TABLE todo_items (id INTEGER PRIMARY KEY, contact_name TEXT)",
                          "INSERT INTO todo_items VALUES (7, '欧阳客户')"});
    }

    /// Every file with its bytes, but for the shared memory, which holds no data.
    std::map<std::string, std::string> snapshot() {
        std::map<std::string, std::string> files;
        for (const std::string& name : files_in(temp.path())) {
            // Empty files are left out, so a log that was created but not written to is no change.
            if (std::string bytes = must(read_file(temp / name));
                !name.ends_with("-shm") && !bytes.empty()) {
                files[name] = std::move(bytes);
            }
        }
        return files;
    }

    std::vector<std::string> files_that_show_a_name() {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : snapshot()) {
            if (bytes.find(kName) != std::string::npos) {
                names.push_back(name);
            }
        }
        return names;
    }

    // The maps are compared inside EXPECT_TRUE because EXPECT_EQ would print whole databases when
    // they differ.
    void expect_refusal(const std::string& text) {
        const auto before = snapshot();
        EXPECT_THAT(failure_of(open()), HasSubstr(text));
        EXPECT_TRUE(snapshot() == before) << "a refused start changed a file";
    }

    static void expect_sound(LocalDb& db) {
        EXPECT_EQ(must(db.query_value<std::string>("PRAGMA integrity_check")), "ok");
    }

    // Stands first because the paths below are built from it and members are initialised in order.
    TempFolder temp;
    Path file = temp / "data/ostrel/ostrel.db";
    Path key_file = temp / "config/database.key";
    Path backups = temp / "data/ostrel/backup";
};

TEST_F(Opening, ANewVersionTakesOneBackupAndNoFileShowsAName) {
    {
        LocalDb db = open_with_customers(50);
        must(kv_set(db, "app_version", "1.0.0"));
        EXPECT_FALSE(exists(backups));
    }
    // The first opening finds another version stored and makes the backup; the second must not
    // make one more.
    must(open());
    LocalDb db = must(open());
    must(add_all_cache_to_cart(db));
    EXPECT_EQ(must(db.query_value<int>("PRAGMA synchronous")), 2) << "FULL";

    // Makes sure that the search below also covers a log with data in it.
    ASSERT_GT(fs::file_size(temp / "data/ostrel/ostrel.db-wal"), 0);
    EXPECT_THAT(files_that_show_a_name(), IsEmpty());
    for (const std::string& name : files_in(temp.path())) {
        EXPECT_TRUE(is_user_only(temp / name)) << name;
    }

    const std::vector<std::string> names = files_in(backups);
    ASSERT_EQ(names.size(), 1);
    LocalDb backup = must(open_checked(backups / names[0], must(load_key(key_file))));
    EXPECT_EQ(must(count_cache_clients(backup)), 50);
    EXPECT_EQ(kv_get_or_empty(backup, "app_version"), "1.0.0");
}

TEST_F(Opening, ANewVersionDoesNotRunWithoutItsBackup) {
    {
        LocalDb db = open_with_customers(1);
        must(kv_set(db, "app_version", "1.0.0"));
    }
    // Acts as a full disk: no file can grow beyond 40,000 bytes while this object lives, so the
    // copy can't be completed.
    const FileSizeLimit full_disk(40'000);
    expect_refusal("备份数据库失败");
}

TEST_F(Opening, AMissingOrWrongKeyTouchesNothing) {
    // Killed, so that the rows are still in the log, which closing a connection would fold in.
    kill_at_write(1'000'000, [&] {
        const LocalDb db = open_with_customers(3);
        raise(SIGKILL);
    });
    const std::string key = must(read_file(key_file));

    fs::remove(key_file);
    expect_refusal("无法读取数据库密钥文件");
    // One byte short, so it is refused as a key file; the one of 32 bytes below is read and fails
    // at the database instead.
    temp.write(key_file, key.substr(1));
    expect_refusal("无法读取数据库密钥文件");
    temp.write(key_file, std::string(32, 'k'));
    expect_refusal("密钥不匹配或文件已损坏");

    temp.write(key_file, key);
    LocalDb db = must(open());
    // These rows were still in the log, so the refused starts left that in place too.
    EXPECT_EQ(must(count_cache_clients(db)), 3);
}

TEST_F(Opening, TheKeyDerivationStaysAsStoredFilesNeedIt) {
    // printf 'ostrel database key v1%032d' 0 | sha256sum
    EXPECT_EQ(must(load_key(temp.write(key_file, std::string(32, '0')))).literal,
              "x'2c3c795cbf8e3ee902fa8b166d99936573c9fc431d51bcb67b1a9db92e22fe1a'");
}

TEST_F(Opening, ADamagedFileIsLeftAsItWas) {
    // Dropping the connection closes it, which moves the log into the file before the bytes are
    // read.
    open_with_customers(2000);
    const std::string whole = must(read_file(file));
    std::string flipped = whole;
    flipped[whole.size() - 10'000] ^= 1;

    // A flipped bit, a file cut in half, an empty one, and one behind the header of a plain SQLite
    // file. The length 16 is given because that header ends in a zero byte.
    for (const std::string& damaged : {flipped, whole.substr(0, whole.size() / 2), std::string(),
                                       std::string("SQLite format 3\0", 16) + whole}) {
        temp.write(file, damaged);
        expect_refusal("密钥不匹配或文件已损坏");
    }
}

TEST_F(Opening, ADeletedDatabaseIsMadeAnewUnderTheSameKey) {
    kill_at_write(1'000'000, [&] {
        const LocalDb db = open_with_customers(3);
        raise(SIGKILL);
    });
    const std::string key = must(read_file(key_file));
    // The log of the deleted file is still there and must not be applied to the new one.
    fs::remove(file);

    LocalDb db = must(open());
    expect_sound(db);
    EXPECT_EQ(data_owner_uid(db), kLocalOwner);
    // Backups are opened with this key, so a new one would shut them.
    EXPECT_EQ(must(read_file(key_file)), key);
}

TEST_F(Opening, AnOldSchemaMigrates) {
    // The rows of results and cart_items name no owner; last_owner_uid makes them A's. Their
    // primary key is client_main_id alone, so B can't keep a c1 beside A's until that changes.
    write_plain_file({
        "CREATE TABLE kv_meta (key TEXT PRIMARY KEY, value TEXT)",
        "INSERT INTO kv_meta VALUES ('last_owner_uid', 'A')",
        "CREATE TABLE results (client_main_id TEXT PRIMARY KEY, detail_json TEXT)",
        "INSERT INTO results VALUES ('c1', 'of A')",
        "CREATE TABLE cart_items (client_main_id TEXT PRIMARY KEY, client_sex TEXT)",
        "INSERT INTO cart_items VALUES ('c1', ' male '), ('c2', 'F'), ('c3', 'Mx')",
        "CREATE TABLE cust_customers (id INTEGER PRIMARY KEY, owner_uid TEXT, f_name TEXT)",
        "INSERT INTO cust_customers VALUES (5, 'A', '欧阳客户')",
    });
    must(open());
    LocalDb db = must(open());

    const CustRow customer = must(list_cust_rows(db, "customer", {})).at(0);
    EXPECT_EQ(customer.fields.at("name"), kName);
    EXPECT_EQ(customer.fields.at("contactZip"), "");
    EXPECT_TRUE(customer.isManual);
    must(upsert_cust_row(db, "policy", {.customerId = 5}));

    must(set_active_owner(db, "B", ""));
    must(save_detail_results(db, {{.clientMainId = "c1", .detailJson = "of B"}}));
    must(add_to_cart(db, {{.clientMainId = "c1"}}));
    must(set_active_owner(db, "A", ""));
    EXPECT_THAT(each(must(list_detail_results(db, {})), &DetailResult::detailJson),
                ElementsAre("of A"));
    // Known words are translated, spaces aside; Mx stays as it was.
    EXPECT_THAT(each(must(list_cart_items(db)), &CartItem::clientSex),
                ElementsAre("男", "女", "Mx"));
}

TEST_F(Opening, ResultsSavedBeforeTheirOrderWasKeptListAsTheyWereFetched) {
    write_plain_file({
        "CREATE TABLE results (owner_uid TEXT, client_main_id TEXT, order_id TEXT, "
        "fetched_at TEXT, PRIMARY KEY (owner_uid, client_main_id))",
        "CREATE INDEX idx_results_order ON results (owner_uid, fetched_at DESC)",
        "INSERT INTO results VALUES ('A', 'x1', 'r1', '2024-05-01 10:00:01'), "
        "('A', 'x2', 'r1', '2024-05-01 10:00:02'), ('A', 'x3', 'r1', '2024-05-01 10:00:02'), "
        "('A', 'y1', 'r2', '2024-05-01 10:00:03'), ('A', 'y2', 'r2', '2024-05-01 10:00:04')",
    });
    must(open());
    LocalDb db = must(open());
    must(set_active_owner(db, "A", ""));
    must(save_detail_results(db, {{.clientMainId = "z", .orderId = "r1"}}));
    const auto customers = [&](std::optional<std::string_view> order_id) {
        return each(must(list_detail_results(db, order_id)), &DetailResult::clientMainId);
    };
    // The new save comes first. The old rows form one group per order, the latest group first, and
    // inside a group the earliest first: y1 before y2. x2 and x3 share a time and keep their
    // stored order.
    EXPECT_THAT(customers(std::nullopt), ElementsAre("z", "y1", "y2", "x1", "x2", "x3"));
    EXPECT_THAT(customers("r1"), ElementsAre("z", "x1", "x2", "x3"));
    EXPECT_EQ(must(db.count("sqlite_master WHERE name = 'idx_results_order'")), 0);
}

TEST_F(Opening, APlainFileIsEncryptedWhereverThatIsInterrupted) {
    int write = 0;
    // Round n kills the opening at its nth write. The loop ends with the first round that isn't
    // killed, or on a failure, which later rounds would repeat.
    for (bool killed = true; killed && !HasFailure();) {
        SCOPED_TRACE(++write);
        write_plain_todo();
        // The name is in the log alone, so encrypting just the main file would lose the row.
        ASSERT_THAT(files_that_show_a_name(), ElementsAre("data/ostrel/ostrel.db-wal"));
        killed = kill_at_write(write, [&] { must(open()); });

        LocalDb db = must(open());
        expect_sound(db);
        EXPECT_THAT(each(must(list_todos(db)), &TodoItem::contactName), ElementsAre(kName));
        EXPECT_THAT(files_that_show_a_name(), IsEmpty());
        EXPECT_THAT(files_in(temp.path()), testing::Each(testing::Not(HasSubstr("partial"))));
        EXPECT_THAT(files_in(backups), testing::Contains(HasSubstr("before-encryption")));
    }
    // Guards against a loop that ends early and has shown little.
    EXPECT_GT(write, 20);
}

TEST_F(Opening, AFirstStartThatIsKilledDoesNotBlockTheNext) {
    int write = 1;
    // Tries writes 1, 6, 11 and so on. Removing the data folder makes the next round a first start
    // again, though with the key already there.
    for (; kill_at_write(write, [&] { must(open()); }); write += 5) {
        must(open());
        fs::remove_all(temp / "data");
    }
    EXPECT_GT(write, 20);
}

TEST_F(Opening, AKillDuringASaveLeavesTheOldListOrTheNew) {
    const auto old_list = each(make_customers("old", 300), &CacheClientItem::clientMainId);
    const auto new_list = each(make_customers("new", 400), &CacheClientItem::clientMainId);
    std::map<std::string, int> outcomes;
    for (int write = 1, killed = 1; killed != 0; ++write) {
        open_with_customers(300);
        killed = kill_at_write(write, [&] {
            // The count includes the writes of this opening, so early rounds can die before the
            // save begins.
            LocalDb db = must(open());
            must(save_cache_batch(db, "new", make_customers("new", 400)));
        });

        LocalDb db = must(open());
        expect_sound(db);
        // The batch id is saved together with the rows, so it tells which list must be there in
        // full.
        const std::string batch = kv_get_or_empty(db, "cache_batch_id");
        ASSERT_EQ(each(must(list_cache_clients(db)), &CacheClientItem::clientMainId),
                  batch == "old" ? old_list : new_list)
            << write;
        ++outcomes[batch];
    }
    EXPECT_GT(outcomes["old"], 10);
    // The last round isn't killed and gives one "new", so a second one means a kill after the
    // commit.
    EXPECT_GT(outcomes["new"], 1);
}

TEST_F(Opening, AFullDiskFailsASaveAndLosesNothing) {
    LocalDb db = open_with_customers(3);
    const auto on_a_full_disk = [&](const auto& work) {
        // The log can grow by 100 bytes, less than one SQLite log frame, so no further page fits
        // at its end. The limit ends with the lambda.
        const FileSizeLimit limit(fs::file_size(temp / "data/ostrel/ostrel.db-wal") + 100);
        return work().has_value();
    };
    const TodoItem todo = must(upsert_todo(db, {.subItem = "old"}));
    EXPECT_FALSE(
        on_a_full_disk([&] { return save_cache_batch(db, "", make_customers("new", 900)); }));
    EXPECT_FALSE(
        on_a_full_disk([&] { return upsert_todo(db, {.id = todo.id, .subItem = "new"}); }));

    // The same connection works on after both failures, and the cache still has its three
    // customers.
    EXPECT_EQ(must(add_all_cache_to_cart(db)).total, 3);
    EXPECT_EQ(must(list_todos(db)).at(0).subItem, "old");
    expect_sound(db);
}

} // namespace
} // namespace ostrel
