#include "shell/context/permissions.h"

#include <gmock/gmock.h>

#include "shell/context/file_operations.h"
#include "shell/context/file_scope.h"
#include "support/calls.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

TEST(Capability, AdmitsOnlyTheOwnPageItsWindowsAndTheListedOperations) {
    const auto admits = [](std::string_view origin, std::string_view window,
                           std::string_view name) {
        return APP_CAPABILITY.admit({origin, window}, name).has_value();
    };
    EXPECT_TRUE(admits("ostrel://app", "main", "window:minimize"));
    EXPECT_TRUE(admits("ostrel://app", "main", "ping"));
    EXPECT_FALSE(admits("ostrel://app", "main", "window:set_title"));
    EXPECT_FALSE(admits("ostrel://app", "main", "fs:read_dir"));
    EXPECT_FALSE(admits("ostrel://app", "other", "window:minimize"));
    EXPECT_FALSE(admits("https://portal.test", "biz-embed", "window:minimize"));
    EXPECT_FALSE(admits("ostrel://app.test", "main", "ping"));
}

TEST(FileScope, JudgesTheResolvedPath) {
    const TempFolder temp;
    const std::string home = path_text(temp / "home");
    temp.write("home/inner/a.txt", "");
    temp.write("outside/secret", "");
    std::filesystem::create_symlink(temp / "home/inner", temp / "home/shortcut");
    std::filesystem::create_symlink(temp / "outside", temp / "home/exit");
    std::filesystem::create_symlink(temp / "outside/new", temp / "home/dangling");
    const FileScope scope({Path(), temp / "home"});

    EXPECT_EQ(must(scope.admit(home + "/shortcut/../inner/a.txt")), temp / "home/inner/a.txt");
    EXPECT_EQ(must(scope.admit(home + "/not/yet")), temp / "home/not/yet");
    for (const std::string& path :
         {home + "/../outside/secret", home + "2/a", home + "/exit/secret", home + "/dangling",
          home + "/missing/../exit/secret", home + "/missing/../../outside",
          home + std::string("/..\0/x", 6), std::string("inner/a.txt"), std::string()}) {
        EXPECT_FALSE(scope.admit(path)) << path;
    }
}

TEST(FileOperations, WorkInsideTheScopeOnly) {
    const TempFolder temp;
    StateRegistry states;
    states.manage<FileScope>(std::vector{temp / "home"});
    states.manage<OpenFiles>();
    CommandTable table(states);
    add_file_operations(table);
    const auto on = [&](const char* name, const char* path, const char* more = "") {
        return call(table, name, fmt::format(R"({{"path":"{}"{}}})", path_text(temp / path), more));
    };

    must(on("fs:mkdir", "home/a/b"));
    must(on("fs:write_text_file", "home/a/f", R"(,"data":"客")"));
    EXPECT_EQ(must(on("fs:open", "home/a/f", R"(,"append":true)")), "1");
    must(call(table, "fs:write", R"({"id":1,"data":[33]})"));
    must(call(table, "resources:close", R"({"id":1})"));
    EXPECT_FALSE(call(table, "fs:write", R"({"id":1,"data":[33]})"));
    EXPECT_EQ(must(on("fs:read_text_file", "home/a/f")), R"("客!")");
    EXPECT_EQ(must(on("fs:stat", "home/a/f")), R"({"isFile":true,"isDirectory":false,"size":4})");

    must(on("fs:write_file", "home/a/f", R"(,"data":[0,255])"));
    EXPECT_EQ(must(on("fs:read_file", "home/a/f")), "[0,255]");
    EXPECT_FALSE(on("fs:read_text_file", "home/a/f"));
    EXPECT_EQ(must(on("fs:exists", "home/none")), "false");
    EXPECT_FALSE(on("fs:stat", "home/none"));

    for (const char* name :
         {"fs:exists", "fs:mkdir", "fs:stat", "fs:read_file", "fs:read_text_file", "fs:open"}) {
        EXPECT_THAT(failure_of(on(name, "x")), testing::StartsWith("forbidden path")) << name;
    }
    EXPECT_FALSE(on("fs:write_file", "x", R"(,"data":[])"));
    EXPECT_FALSE(on("fs:write_text_file", "x", R"(,"data":"")"));
    EXPECT_THAT(files_in(temp.path()), testing::ElementsAre("home/a/f"));
}

} // namespace
} // namespace ostrel
