// Each line of the input is a call: a command's name, then a blank and its payload, or nothing
// for a call with raw bytes. The calls run in order against the whole core, on a real store. A new
// store costs more than most inputs, so each input signs in as an agent of its own instead, who
// sees none of the others' rows. Every reply must be JSON, and every refusal UTF-8.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "../tests/support/calls.h"
#include "../tests/support/desktop.h"
#include "base/utf8.h"
#include "db/clean/clean.h"
#include "db/session.h"
#include "db/settings.h"
#include "lib/app.h"
#include "lib/state.h"

namespace ostrel {
namespace {

class NoEvents final : public EventSink {
public:
    void send(std::string_view /*event*/, std::string /*payload_json*/) override {}
};

class NoLaunches final : public Launcher {
public:
    Result<> show_in_file_manager(const Path& /*path*/) override { return {}; }
    Result<> start_program(const Path& /*path*/) override { return {}; }
    void open_customer_service(const std::string& /*url*/) override {}
    void exit_after(std::chrono::milliseconds /*delay*/) override {}
};

using ReadArguments = std::function<void(const Invocation&)>;

template <class T>
void expect_utf8_refusal(const Result<T>& value) {
    if (!value && !is_valid_utf8(value.error())) {
        std::abort();
    }
}

template <class... Values>
ReadArguments reads(Arg<Values>... arguments) {
    return [=](const Invocation& call) { (expect_utf8_refusal(arguments.read(call)), ...); };
}

/// The commands that wait for the user, start a long job, write where the caller says, or reach a
/// server. Only their arguments are read.
const std::map<std::string, ReadArguments, std::less<>>& left_out() {
    const auto path = arg<std::string>("path");
    const auto order_id = arg<std::optional<std::string>>("orderId");
    static const std::map<std::string, ReadArguments, std::less<>> commands{
        {"collect_start",
         reads(arg<std::int32_t>("pageSize"), arg<bool>("useMock"), arg<std::string>("cookie"))},
        {"crm_filter_client_ids", reads(arg<Json>("conditionVo"), arg<Json>("searchDtos"))},
        {"data_clean_start", reads(arg<CleanOptions>("options"))},
        {"ensure_filter_items", reads()},
        {"dict_sync_start", reads()},
        {"set_biz_cookie", reads(arg<std::string>("cookie"))},
        {"import_start", reads(path)},
        {"import_template_save", reads(path)},
        {"import_example_save", reads(path)},
        {"import_result_save", reads(path)},
        {"probe_biz_login", reads()},
        {"export_order_with_progress", reads(order_id, path)},
        {"fetch_order_details", reads(order_id)},
        {"export_results", reads(path, order_id)},
        {"shop_login", reads(arg<std::string>("externalUid"), arg<std::string>("name"),
                             arg<std::string>("empNo"))},
        {"shop_demo_login", reads()},
        {"shop_ensure_session", reads()},
        {"check_for_update", reads()},
        {"start_update_download", reads(arg<std::string>("url"), arg<std::string>("fileName"))},
        {"launch_update_installer", reads(arg<std::optional<std::string>>("localPath"))},
    };
    return commands;
}

class Core {
public:
    Core()
        : folder_(make_folder()),
          app_(AppFolders{folder_ / "program", folder_ / "data", folder_ / "config"}) {
        if (!app_.setup_app({events_, view_, launcher_})) {
            std::abort();
        }
    }
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
    ~Core() {
        (void)app_.shut_down(std::chrono::seconds(10));
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void sign_in_afresh() {
        auto db = app_.states().find<AppState>()->db.lock();
        const std::string agent = fmt::format("A{}", ++agents_);
        if (!save_shop_session(*db, {.token = "t", .empNo = agent, .valid = true}) ||
            !kv_set(*db, kBizCookie, "session=1")) {
            std::abort();
        }
    }

    void run(std::string_view command, std::optional<std::string> payload) {
        if (const auto found = left_out().find(command); found != left_out().end()) {
            const Result<Json> value = payload ? json::parse(*payload) : Result<Json>(Json());
            if (value) {
                found->second({command, payload ? &*value : nullptr, app_.states()});
            }
            return;
        }
        const Reply reply = call(app_, std::string(command), std::move(payload));
        if (reply ? !json::parse(*reply) : !is_valid_utf8(reply.error())) {
            std::abort();
        }
    }

private:
    static Path make_folder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "fuzz-command-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        return name;
    }

    Path folder_;
    std::uint64_t agents_ = 0;
    NoEvents events_;
    FakeView view_;
    NoLaunches launcher_;
    App app_;
};

} // namespace
} // namespace ostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ostrel::Core core;
    core.sign_in_afresh();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const auto line_end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, line_end);
        rest.remove_prefix(std::min(line_end + 1, rest.size()));
        const auto blank = line.find(' ');
        core.run(line.substr(0, blank), blank == std::string_view::npos
                                            ? std::nullopt
                                            : std::optional<std::string>(line.substr(blank + 1)));
    }
    return 0;
}
