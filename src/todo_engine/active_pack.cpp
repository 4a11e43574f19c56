#include "todo_engine/active_pack.h"

#include <stdexcept>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "base/version.h"
#include "http/client.h"
#include "todo_engine/rule_pack.h"
#include "todo_engine/signature.h"

namespace ostrel {

/// builtin_rules.json, embedded by the build.
extern const std::string_view kBuiltinRules;

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kLogTarget = "ostrel_app_lib::todo_engine";
constexpr std::string_view kCachedPack = "todo-rules.cache.json";
constexpr std::string_view kCachedSignature = "todo-rules.cache.json.sig";
constexpr auto kRefreshPeriod = 600s;

Result<LabelledPack> parse_labelled(std::string_view text, std::string_view label) {
    TRY_ASSIGN(RulePack pack, parse_rule_pack(text));
    return LabelledPack{std::make_shared<const RulePack>(std::move(pack)), label};
}

} // namespace

const LabelledPack& builtin_rule_pack() {
    static const Result<LabelledPack> builtin = parse_labelled(kBuiltinRules, "内置");
    if (!builtin) {
        throw std::logic_error("内置待办规则包无效");
    }
    return *builtin;
}

LabelledPack ActivePack::current_rule_pack() {
    const std::optional<LabelledPack> active = *active_.lock();
    return active ? *active : builtin_rule_pack();
}

void ActivePack::refresh_rule_pack_now(ThreadPool& pool, Instant now) {
    *last_refresh_.lock() = now;
    spawn_rule_pack_fetch(pool);
}

void ActivePack::maybe_refresh_rule_pack(ThreadPool& pool, Instant now) {
    if (const std::optional<Instant> last = *last_refresh_.lock();
        !last || now - *last >= kRefreshPeriod) {
        refresh_rule_pack_now(pool, now);
    }
}

void ActivePack::spawn_rule_pack_fetch(ThreadPool& pool) {
    if (Flag::Hold fetching = is_fetching_.hold()) {
        pool.detach([this, fetching = std::move(fetching)]() mutable {
            fetch_rule_pack();
            fetching.reset();
        });
    }
}

void ActivePack::fetch_rule_pack() {
    if (const Result<LabelledPack> cached = load_cached_rule_pack()) {
        const auto active = active_.lock();
        *active = active->value_or(*cached);
    }
    if (!sources_.base_url.empty()) {
        (void)update_rule_pack_from_server();
    }
}

Result<LabelledPack> ActivePack::load_cached_rule_pack() const {
    if (sources_.cache_folder.empty()) {
        return fail("there is no cache");
    }
    TRY_ASSIGN(const std::string bytes, read_file(sources_.cache_folder / kCachedPack));
    TRY_ASSIGN(const std::string signature, read_file(sources_.cache_folder / kCachedSignature));
    TRY(verify_rule_pack_signature(bytes, signature, sources_.public_key));
    return parse_labelled(bytes, "本地缓存");
}

Result<> ActivePack::update_rule_pack_from_server() {
    const std::string url = sources_.base_url + "/todo-rules.json";
    TRY_ASSIGN(HttpClient client, HttpClient::create({.timeout = 8s, .max_redirects = 5}));
    TRY_ASSIGN(const std::string bytes, fetch_no_cache(client, url));
    TRY_ASSIGN(const std::string signature, fetch_no_cache(client, url + ".sig"));

    if (!verify_rule_pack_signature(bytes, signature, sources_.public_key)) {
        log_(LogLevel::Warning, kLogTarget, "待办规则包签名校验失败，已忽略服务器版本");
        return {};
    }
    const Result<LabelledPack> offered = parse_labelled(bytes, "服务器");
    if (!offered) {
        log_(LogLevel::Warning, kLogTarget, "待办规则包解析失败，已忽略服务器版本");
        return {};
    }
    const std::string& version = offered->pack->version;
    if (!rule_pack_version_greater(current_rule_pack().pack->version, version)) {
        (void)write_cache(bytes, signature);
        log_(LogLevel::Info, kLogTarget, fmt::format("待办规则包已更新为服务器版本 v{}", version));
        *active_.lock() = *offered;
    }
    return {};
}

/// A kill between the two files leaves a pair that fails its check, and so counts as no cache.
Result<> ActivePack::write_cache(std::string_view bytes, std::string_view signature) const {
    if (sources_.cache_folder.empty()) {
        return {};
    }
    TRY(create_folder(sources_.cache_folder));
    TRY(replace_file(sources_.cache_folder / kCachedPack, bytes));
    return replace_file(sources_.cache_folder / kCachedSignature, signature);
}

bool rule_pack_version_greater(std::string_view version, std::string_view other) {
    return read_version(version) > read_version(other);
}

} // namespace ostrel
