#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/event_sink.h"
#include "base/files.h"
#include "base/guarded.h"
#include "base/launcher.h"
#include "json/value.h"
#include "portal/view.h"

// What stands in for the shell in the core's tests.
namespace ostrel {

class RecordedEvents final : public EventSink {
public:
    /// Hears each payload on its sender's thread, so the job waits for it.
    std::function<void(const Json& payload)> listener;

    void send(std::string_view event, std::string payload_json) override {
        if (listener) {
            listener(Json::parse(payload_json));
        }
        log_.lock()->emplace_back(event, std::move(payload_json));
    }

    /// The payloads of this event since the last call.
    std::vector<Json> take(std::string_view event) {
        std::vector<Json> payloads;
        std::erase_if(*log_.lock(), [&](const auto& entry) {
            if (entry.first == event) {
                payloads.push_back(Json::parse(entry.second));
            }
            return entry.first == event;
        });
        return payloads;
    }

    /// Like `take`, up to a payload that says `finished`, for which it waits.
    std::vector<Json> take_until_finished(std::string_view event) {
        std::vector<Json> payloads;
        while (payloads.empty() || payloads.back()["finished"] != true) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::ranges::move(take(event), std::back_inserter(payloads));
        }
        return payloads;
    }

private:
    Guarded<std::vector<std::pair<std::string, std::string>>> log_;
};

/// Starts nothing.
class RecordedLaunches final : public Launcher {
public:
    std::vector<std::string> log;
    Result<> outcome;

    Result<> show_in_file_manager(const Path& path) override {
        return note("show", path_text(path));
    }
    Result<> start_program(const Path& path) override { return note("start", path_text(path)); }
    void open_customer_service(const std::string& url) override { (void)note("open", url); }
    void exit_after(std::chrono::milliseconds delay) override {
        (void)note("exit", std::to_string(delay.count()));
    }

private:
    Result<> note(std::string_view action, std::string_view subject) {
        log.push_back(fmt::format("{} {}", action, subject));
        return outcome;
    }
};

/// Has no engine: unless a test answers for it, every script finds its page gone.
class FakeView final : public PortalView {
public:
    std::optional<ViewRect> rect;
    std::optional<std::string> url;
    std::vector<Cookie> jar;
    std::function<void(const std::string& expression, std::promise<ScriptAnswer>)> engine =
        [](auto&&...) {};

    void show_at(ViewRect where) override {
        rect = where;
        url = url.value_or("");
    }
    void park() override { rect.reset(); }
    void navigate(const std::string& target) override { url = target; }
    void reset(const std::string& target) override {
        jar.clear();
        url = url ? std::optional(target) : std::nullopt;
        ++resets_;
    }

    std::optional<std::string> address() override { return url; }
    std::vector<Cookie> cookies() override { return jar; }
    std::uint64_t generation() override { return resets_; }
    std::future<ScriptAnswer> evaluate(std::string expression) override {
        std::promise<ScriptAnswer> promise;
        std::future<ScriptAnswer> answer = promise.get_future();
        engine(expression, std::move(promise));
        return answer;
    }

private:
    std::atomic<std::uint64_t> resets_ = 0;
};

} // namespace ostrel
