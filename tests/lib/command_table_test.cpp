#include "lib/dispatch/command_table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/calls.h"
#include "support/results.h"

namespace ostrel {
namespace {

struct Counter {
    int runs = 0;
};

std::string describe(Counter& counter, const std::string& kind,
                     const std::vector<std::int64_t>& ids, std::optional<double> scale) {
    ++counter.runs;
    return fmt::format("{} {} {}", kind, fmt::join(ids, "+"), scale.value_or(-1));
}

class Commands : public testing::Test {
protected:
    Commands() {
        table.sync("describe", arg<std::string>("kind"), arg<std::vector<std::int64_t>>("ids"),
                   arg<std::optional<double>>("scale"), describe);
    }

    StateRegistry states;
    CommandTable table{states};
};

TEST_F(Commands, ReadArgumentsByKey) {
    states.manage<Counter>();
    table.sync("echo", arg<Json>("value"), [](const Json& value) { return value.dump(); });
    table.sync("nothing", [] {});

    EXPECT_EQ(must(call(table, "describe", R"({"scale":2,"ids":[1,2],"kind":"a","other":0})")),
              R"("a 1+2 2")");
    EXPECT_EQ(must(call(table, "describe", R"({"kind":"a","ids":[-9223372036854775808]})")),
              R"("a -9223372036854775808 -1")");
    EXPECT_EQ(must(call(table, "describe", R"({"kind":"","ids":[],"scale":null})")), R"("  -1")");
    EXPECT_EQ(must(call(table, "echo", R"({"value":[null]})")), R"("[null]")");
    EXPECT_EQ(must(call(table, "echo", R"({"value":null})")), R"("null")");
    EXPECT_EQ(must(call(table, "nothing", "5")), "null");
    EXPECT_EQ(must(call(table, "nothing", std::nullopt)), "null");
    EXPECT_EQ(failure_of(call(table, "Nothing")), "(no such command)");
}

TEST_F(Commands, TheFirstBadParameterEndsTheCall) {
    EXPECT_EQ(failure_of(call(table, "describe")),
              "state not managed for field `state` on command `describe`. You must call "
              "`.manage()` before using this command");

    const Counter& counter = states.manage<Counter>();
    const struct {
        std::optional<std::string> payload;
        std::string key;
        std::string reason;
    } cases[] = {
        {R"({"ids":5})", "kind", "command describe missing required key kind"},
        {R"(["kind"])", "kind", "command describe missing required key kind"},
        {std::nullopt, "kind",
         "command describe expected a value for key kind but the IPC call used a bytes payload"},
        {R"({"kind":null})", "kind", "invalid type: null, expected a string"},
        {R"({"kind":"","ids":[1,2.5]})", "ids", "invalid type: floating point `2.5`, expected i64"},
        {R"({"kind":"","ids":[],"scale":"7"})", "scale",
         R"(invalid type: string "7", expected f64)"},
    };
    for (const auto& [payload, key, reason] : cases) {
        EXPECT_EQ(failure_of(call(table, "describe", payload)),
                  "invalid args `" + key + "` for command `describe`: " + reason);
    }
    EXPECT_EQ(
        failure_of(call(table, "describe", std::string(200, '['))),
        "malformed payload for command `describe`: recursion limit exceeded at line 1 column 129");
    EXPECT_EQ(counter.runs, 0);
}

TEST_F(Commands, FailuresAndExceptionsBecomeRejections) {
    const auto throws = []() -> int { throw std::runtime_error("a \"b\""); };
    table.sync("refuse", []() -> Result<int> { return fail("请先登录"); });
    table.sync("throw", throws);
    table.async("throw_later", throws);
    table.async("throw_anything", [] { throw 5; });

    EXPECT_EQ(failure_of(call(table, "refuse")), "请先登录");
    EXPECT_EQ(failure_of(call(table, "throw")), R"(command throw panicked with message "a \"b\"")");
    EXPECT_EQ(failure_of(call(table, "throw_later")), R"(task 1 panicked with message "a \"b\"")");
    EXPECT_EQ(failure_of(call(table, "throw_anything")), "task 2 panicked");

    ASSERT_TRUE(table.stop(Deadline::clock::now() + std::chrono::seconds(60)));
    EXPECT_EQ(failure_of(call(table, "throw_later")), "task 3 was cancelled");
}

TEST_F(Commands, OnlyAsynchronousBodiesLeaveTheCallingThread) {
    const auto is_here = [here = std::this_thread::get_id()] {
        return std::this_thread::get_id() == here;
    };
    table.sync("sync", is_here);
    table.async("async", is_here);
    EXPECT_EQ(must(call(table, "sync")), "true");
    EXPECT_EQ(must(call(table, "async")), "false");
}

} // namespace
} // namespace ostrel
