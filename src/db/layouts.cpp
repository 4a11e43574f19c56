#include "db/layouts.h"

#include "db/owner.h"
#include "db/settings.h"

namespace ostrel {
namespace {

std::string todo_key(LocalDb& db) {
    return "todo_columns:" + data_owner_uid(db);
}

std::string page_key(LocalDb& db, std::string_view page) {
    return fmt::format("page_columns:{}:{}", page, data_owner_uid(db));
}

} // namespace

Result<std::string> get_todo_columns(LocalDb& db) {
    return kv_get_text(db, todo_key(db));
}

Result<> set_todo_columns(LocalDb& db, std::string_view value) {
    return kv_set(db, todo_key(db), value);
}

Result<std::string> get_page_columns(LocalDb& db, std::string_view page) {
    return kv_get_text(db, page_key(db, page));
}

Result<> set_page_columns(LocalDb& db, std::string_view page, std::string_view value) {
    return kv_set(db, page_key(db, page), value);
}

} // namespace ostrel
