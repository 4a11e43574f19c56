#include "db/dict.h"

#include "base/clock.h"
#include "db/customers/dict_labels.h"
#include "db/sql/columns.h"
#include "db/sql/transaction.h"

namespace ostrel {
namespace {

const Columns<DictItem> kColumns = {
    {"code", &DictItem::code},
    {"label", &DictItem::label},
    {"search_type_no", &DictItem::searchTypeNo},
    {"params_code", &DictItem::paramsCode},
};

} // namespace

Dicts with_prefix(Dicts dicts, std::string_view prefix) {
    std::erase_if(dicts, [prefix](const auto& dict) { return !dict.first.starts_with(prefix); });
    return dicts;
}

TableSpec dict_table() {
    return {
        .name = "dict_items",
        .columns = concat({{"dict_type"}, {"sort", kIntegerColumn}, {"source"}, {"updated_at"}},
                          kColumns.specs()),
        .indexes = {{"idx_dict_order", "dict_type, sort"}},
    };
}

Result<Dicts> load_dicts(LocalDb& db) {
    const auto sql = fmt::format("SELECT dict_type, {} FROM dict_items ORDER BY dict_type, sort",
                                 join_names(kColumns.names()));
    TRY_ASSIGN(Statement select, db.prepare(sql));
    Dicts dicts;
    TRY(select.for_each_row({}, [&](Row& row) {
        std::vector<DictItem>& items = dicts[row.next<std::string>()];
        items.push_back(kColumns.read(row));
    }));
    return dicts;
}

Result<> replace_dict(LocalDb& db, std::string_view type, std::string_view source,
                      const std::vector<DictItem>& items) {
    const std::string now = now_ymd_hms();
    const Names names = kColumns.names({"dict_type", "sort", "source", "updated_at"});

    TRY_ASSIGN(Transaction transaction, Transaction::begin(db));
    TRY(db.execute("DELETE FROM dict_items WHERE dict_type = ?", {type}));
    TRY_ASSIGN(Statement insert, db.prepare("INSERT INTO " + insert_target("dict_items", names)));
    std::int64_t position = 0;
    for (const DictItem& item : items) {
        TRY(insert.execute(kColumns.values(item, {type, position++, source, now})));
    }
    TRY(normalize_cust_dict_labels(db, type));
    return transaction.commit();
}

} // namespace ostrel
