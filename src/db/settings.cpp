#include "db/settings.h"

#include "base/text.h"

namespace ostrel {
namespace {

constexpr std::string_view kUseMock = "use_mock";

} // namespace

TableSpec settings_table() {
    return {.name = "kv_meta", .columns = {{"key"}, {"value"}}, .key = {"key"}};
}

Result<std::optional<std::string>> kv_get(LocalDb& db, std::string_view key) {
    return db.query_value<std::string>("SELECT value FROM kv_meta WHERE key = ?", {key});
}

Result<std::string> kv_get_text(LocalDb& db, std::string_view key) {
    TRY_ASSIGN(const auto value, kv_get(db, key));
    return value.value_or("");
}

std::string kv_get_or_empty(LocalDb& db, std::string_view key) {
    return kv_get_text(db, key).value_or("");
}

Result<> kv_set(LocalDb& db, std::string_view key, std::string_view value) {
    // Storing what is there already changes no page, and so does not wait for the disk.
    TRY(
        db.execute("INSERT INTO kv_meta (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT (key) DO UPDATE SET value = ?2 WHERE value IS NOT ?2",
                   {key, value}));
    return {};
}

bool use_mock_enabled(LocalDb& db) {
    return trim(kv_get_or_empty(db, kUseMock)).starts_with('1');
}

Result<> set_use_mock(LocalDb& db, bool enabled) {
    return kv_set(db, kUseMock, enabled ? "1" : "0");
}

} // namespace ostrel
