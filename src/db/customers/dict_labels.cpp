#include "db/customers/dict_labels.h"

#include "base/text.h"
#include "db/customers/kinds.h"

namespace ostrel {
namespace {

/// A value that is a code already stays, even when it is another option's label too. Otherwise each
/// start would move it on to the next option.
constexpr std::string_view kRewrite = R"(
    WITH options AS (
        SELECT code, label, sort FROM dict_items
        WHERE dict_type = ?1 AND code NOT IN ('', 'ALL') AND label NOT IN ('', '全部'))
    UPDATE {table}
    SET {column} = (SELECT code FROM options WHERE label = trim({column}, ?2) ORDER BY sort)
    WHERE {column} <> ''
        AND {column} NOT IN (SELECT code FROM options)
        AND trim({column}, ?2) IN (SELECT label FROM options WHERE label <> code))";

} // namespace

Result<> normalize_cust_dict_labels(LocalDb& db, std::optional<std::string_view> dict_type) {
    for (const CustKind& kind : all_cust_kinds()) {
        for (const CustField& field : kind.fields) {
            if (!field.dict_type.empty() && (!dict_type || dict_type == field.dict_type)) {
                const auto sql = fmt::format(kRewrite, fmt::arg("table", kind.table),
                                             fmt::arg("column", field_column(field.key)));
                TRY(db.execute(sql, {field.dict_type, kWhiteSpace}));
            }
        }
    }
    return {};
}

} // namespace ostrel
