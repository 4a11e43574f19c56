#pragma once

#include <future>
#include <string>

#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "db/session.h"
#include "db/settings.h"
#include "lib/app.h"
#include "lib/state.h"
#include "standin/standins.h"
#include "support/calls.h"
#include "support/desktop.h"
#include "support/store.h"

namespace ostrel {

/// The whole core, set up against stand-ins of its own.
class OnlineTest : public testing::Test {
protected:
    explicit OnlineTest(std::size_t customer_count = 120, std::string_view more_settings = "")
        : standins(customer_count) {
        temp.write("program/Ostrel.ini", standins.settings().append(more_settings));
        must(app.setup_app({events, view, launcher}));
    }

    ~OnlineTest() override { standins.faults.clear(); }

    template <class State>
    State& state() {
        return *app.states().find<State>();
    }

    auto store() { return state<AppState>().db.lock(); }

    /// Leaves the store as a probe that has found the agent does.
    void sign_in() {
        must(call(app, "shop_login", R"({"externalUid":"A","name":"甲","empNo":""})"));
        must(kv_set(*store(), kBizCookie, standins.portal.sign_in()));
    }

    Json result_of(std::string command, std::string payload = "{}") {
        return Json::parse(must(call(app, std::move(command), std::move(payload))));
    }

    /// Runs a command, and `meanwhile` while its request to `route` is under way.
    Reply interrupt(const Call& job, const std::string& route, int earlier_requests,
                    const std::function<void()>& meanwhile) {
        standins.faults.intercept(route, standin::after(earlier_requests, standins.faults.stall()));
        auto reply = std::async(std::launch::async, [&] {
            const ScopeExit stop_waiting([&] { standins.faults.clear(); });
            return call(app, job.command, job.payload);
        });
        standins.faults.wait_for_stall();
        meanwhile();
        standins.faults.clear();
        return reply.get();
    }

    TempFolder temp;
    standin::Standins standins;
    RecordedEvents events;
    FakeView view;
    RecordedLaunches launcher;
    App app{temp.app_folders()};
};

} // namespace ostrel
