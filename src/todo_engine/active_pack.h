#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/file.h"
#include "base/flag.h"
#include "base/guarded.h"
#include "base/log.h"
#include "base/result.h"
#include "base/thread_pool.h"

namespace ostrel {

struct RulePack;

/// A validated pack, which never changes, and where it came from as the user reads it.
struct LabelledPack {
    std::shared_ptr<const RulePack> pack;
    std::string_view label;
};

/// The pack inside the program.
const LabelledPack& builtin_rule_pack();

struct PackSources {
    /// Of the update server; empty when there is none.
    std::string base_url;
    /// Holds the last pack that was downloaded; empty when there is none.
    Path cache_folder;
    std::string public_key;
};

/// The pack in force: the built-in one, until a signed one from the cache or the server takes its
/// place. Nothing that goes wrong with those reaches the user or changes the pack.
class ActivePack {
public:
    using Instant = std::chrono::steady_clock::time_point;

    ActivePack(PackSources sources, Log log) : sources_(std::move(sources)), log_(std::move(log)) {}

    LabelledPack current_rule_pack();

    /// Starts a fetch unless one is running, and does not wait. The pool must stop before we go.
    void refresh_rule_pack_now(ThreadPool& pool, Instant now = Instant::clock::now());

    /// Likewise, when the last refresh is ten minutes old.
    void maybe_refresh_rule_pack(ThreadPool& pool, Instant now = Instant::clock::now());

    /// What a refresh does: takes the cached pack if nothing is active yet, then the server's.
    void fetch_rule_pack();

private:
    void spawn_rule_pack_fetch(ThreadPool& pool);
    Result<LabelledPack> load_cached_rule_pack() const;
    Result<> update_rule_pack_from_server();
    Result<> write_cache(std::string_view bytes, std::string_view signature) const;

    const PackSources sources_;
    const Log log_;
    Guarded<std::optional<LabelledPack>> active_;
    Guarded<std::optional<Instant>> last_refresh_;
    Flag is_fetching_;
};

/// Compares dotted numbers, so "1.10" is greater than "1.9". A part that is no number counts as 0.
bool rule_pack_version_greater(std::string_view version, std::string_view other);

} // namespace ostrel
