/*
 * Writes HTTP exchanges through HttpDump into a temporary folder and checks the names, contents
 * and permissions of the files. An exchange becomes a pair, the record and the bare response,
 * under a folder for the employee, then one for the run, then one for the client or "_common". The
 * pairs share a running number, which the tests use to tell which calls wrote something.
 */
#include "http_dump/http_dump.h"

#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dump : public testing::Test {
protected:
    TempFolder temp;
    HttpDump dump{true, temp.path()};
};

TEST_F(Dump, WritesAnExchangeAsTwoPrivateFiles) {
    dump.set_dump_emp_no(" a.b ");
    // An ideographic space is blank too, so this call leaves the earlier number in force, as the
    // folder "a_b" shows.
    dump.set_dump_emp_no("\u3000");
    testing::internal::CaptureStderr();
    // The client id is trimmed, then the two dots, the slash and 客 each become "_", which gives
    // "____7" and keeps the path inside the dump folder. The empty tag becomes "na".
    dump.write_http_dump(
        {"pol_info", " ../客7 ", "", "https://p.test/", "  ", R"({"b":1,"a":[2]})"});
    // A blank client id goes to "_common", and the tag of 60 letters is cut to 48.
    dump.write_http_dump({"other", "  ", std::string(60, 't'), "", "", " <html>\xFF "});
    const Path base = *dump.ensure_dump_dir();
    // Two exchanges were written, but the notice appears once.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ostrel] HTTP 报文落盘已开启: " + path_text(base) + "\n");

    const std::string other = "_common/0002_other_" + std::string(48, 't');
    EXPECT_EQ(base.parent_path(), temp / "temp/a_b");
    EXPECT_THAT(files_in(base), ElementsAre("_README.txt", "____7/0001_pol_info_na.json",
                                            "____7/0001_pol_info_na_response.json", other + ".json",
                                            other + "_response.json"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
        EXPECT_TRUE(is_user_only(entry)) << entry;
    }

    EXPECT_EQ(must(read_file(base / "____7/0001_pol_info_na_response.json")),
              "{\n  \"a\": [\n    2\n  ],\n  \"b\": 1\n}");
    // Text that is not JSON is kept as a JSON string, blanks included, with the invalid byte
    // replaced by U+FFFD.
    EXPECT_EQ(must(read_file(base / (other + "_response.json"))), "\" <html>\uFFFD \"");
    Json document = Json::parse(must(read_file(base / "____7/0001_pol_info_na.json")));
    // The time differs from run to run, so it is taken out before comparing; the 1 proves that it
    // was there.
    EXPECT_EQ(document.erase("savedAt"), 1);
    EXPECT_EQ(document.dump(),
              R"({"clientMainId":" ../客7 ","empNo":"a_b","kind":"pol_info","request":null,)"
              R"("response":{"a":[2],"b":1},"tag":"","title":"保单信息","url":"https://p.test/"})");
}

TEST_F(Dump, RecordsASignInOncePerEmployee) {
    // A blank response records nothing and does not even set the employee.
    dump.start_http_dump_session("1", "url", " ");
    EXPECT_EQ(dump.dump_emp_no(), "_unknown");

    // " 1 " repeats the current employee and is skipped, 2 takes number 0002 in a folder of its
    // own, and the return to 1 is recorded as 0003. After the reset the same employee is recorded
    // again, as 0004.
    for (const char* emp_no : {"1", " 1 ", "2", "1"}) {
        dump.start_http_dump_session(emp_no, "url", "{}");
    }
    dump.reset_dump_dir();
    dump.start_http_dump_session("1", "url", "{}");
    EXPECT_THAT(files_in(*dump.ensure_dump_dir() / "_common"),
                ElementsAre("0001_user_info_1.json", "0001_user_info_1_response.json",
                            "0003_user_info_1.json", "0003_user_info_1_response.json",
                            "0004_user_info_1.json", "0004_user_info_1_response.json"));
}

TEST_F(Dump, ThreadsShareOneFolderAndNoNumber) {
    std::vector<std::jthread> threads;
    for (int index = 0; index < 8; ++index) {
        threads.emplace_back([&] { dump.write_http_dump({.kind = "client_list"}); });
    }
    // Clearing joins the threads. Eight exchanges of two files make 16; two threads with the same
    // number would overwrite each other and leave fewer.
    threads.clear();
    EXPECT_EQ(files_in(*dump.ensure_dump_dir() / "_common").size(), 16);
}

TEST_F(Dump, StaysSilentWhenOffOrUnableToWrite) {
    HttpDump off(false, temp.path());
    off.start_http_dump_session("1", "url", "{}");
    EXPECT_EQ(off.dump_emp_no(), "1");
    EXPECT_EQ(off.dump_dir_display(), std::nullopt);
    EXPECT_THAT(files_in(temp.path()), IsEmpty());

    // A plain file stands where the "temp" folder is needed, so the write fails. The next one gets
    // 0001, which shows that the lost one used up no number.
    const Path obstacle = temp.write("temp", "");
    dump.write_http_dump({.kind = "lost"});
    std::filesystem::remove(obstacle);
    dump.write_http_dump({.kind = "kept"});
    EXPECT_TRUE(exists(*dump.ensure_dump_dir() / "_common/0001_kept_na.json"));
}

} // namespace
} // namespace ostrel
