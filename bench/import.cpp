// The import against inflating and parsing the same XML with empty handlers and, for the whole job,
// the bare inserts and the bare write of the result as well.
#include <expat.h>

#include "bare.h"
#include "bare_workbook.h"
#include "compare.h"
#include "db/open.h"
#include "db/owner.h"
#include "filter_items/dictionaries.h"
#include "import/blanks/samples.h"
#include "import/run.h"
#include "sheet/zip_reader.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

constexpr std::size_t kBatchSize = 50;

/// The example's rows, with a person and a policy of their own. The keys come in no order.
SampleRow row_of(const std::vector<SampleRow>& samples, std::size_t index) {
    const std::size_t number = index * 61'803'399 % 100'000'000;
    SampleRow row = samples[index % samples.size()];
    row["name"] = row["applicant"] = row["insured"] = fmt::format("客户{}", number);
    row["idNo"] = fmt::format("9901011980{:08}", number);
    row["clientNo"] = fmt::format("C{:08}", number);
    row["polNo"] = fmt::format("P{:012}", number);
    if (row["phone"].starts_with("138")) {
        row["phone"] = fmt::format("138{:08}", number);
    }
    return row;
}

/// With shared strings, as a spreadsheet saves it.
void write_input(const Path& path, const Dicts& dicts, std::size_t rows) {
    lxw_workbook* const workbook = workbook_new(path.c_str());
    for (const ImportSheetSpec& spec : kImportSheetSpecs) {
        auto* const sheet = workbook_add_worksheet(workbook, std::string(spec.sheet_name).c_str());
        std::vector<CustField> columns(spec.kind.fields.begin(), spec.kind.fields.end());
        if (spec.kind.has_customer_id) {
            columns.push_back({spec.kind.has_policy_id ? "polNo" : "name", spec.link_header});
        }
        const auto samples = build_sample_rows(build_import_dict_map(dicts), spec.kind);
        for (lxw_row_t row = 0; row <= rows / std::size(kImportSheetSpecs); ++row) {
            SampleRow values = row_of(samples, row);
            lxw_col_t column = 0;
            for (const CustField& field : columns) {
                const std::string text(row == 0 ? field.label : values[field.key]);
                worksheet_write_string(sheet, row, column++, text.c_str(), nullptr);
            }
        }
    }
    workbook_close(workbook);
}

void bare_read(const Path& path) {
    ZipReader archive = must(ZipReader::open(path));
    for (const std::string& name : archive.names()) {
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate(nullptr), XML_ParserFree);
        XML_SetElementHandler(
            parser.get(), [](auto...) {}, [](auto...) {});
        XML_SetCharacterDataHandler(parser.get(), [](auto...) {});
        must(archive.read(name, [&](std::string_view piece) {
            const int size = static_cast<int>(piece.size());
            return XML_Parse(parser.get(), piece.data(), size, XML_FALSE) == XML_STATUS_OK
                       ? Result<>()
                       : fail("the floor's XML was refused");
        }));
    }
}

/// In an empty store, the nth row of each sheet gets the id n.
void bare_inserts(const BareSql& sql, const ImportSheetRows& sheet) {
    const CustKind& kind = sheet.spec.kind;
    const Names parents = kind.has_policy_id     ? Names{"customer_id", "policy_id"}
                          : kind.has_customer_id ? Names{"customer_id"}
                                                 : Names{};
    const Names columns =
        concat(concat(kind.field_columns(), {"owner_uid", "updated_at"}), parents);
    const auto insert = sql.prepare("INSERT INTO " + insert_target(kind.table, columns));
    for (std::size_t at = 0; at < sheet.rows.size(); ++at) {
        if (at % kBatchSize == 0) {
            sql.execute(at == 0 ? "BEGIN" : "COMMIT; BEGIN");
        }
        int index = 0;
        const auto bind = [&](std::string_view text) {
            sqlite3_bind_text(insert.get(), ++index, text.empty() ? "" : text.data(),
                              static_cast<int>(text.size()), SQLITE_STATIC);
        };
        std::ranges::for_each(sheet.rows[at].fields.values, bind);
        bind(kOwner);
        bind("2024-03-05 08:30:00");
        while (index < std::ssize(columns)) {
            sqlite3_bind_int(insert.get(), ++index, static_cast<int>(at + 1));
        }
        sql.expect(sqlite3_step(insert.get()) == SQLITE_DONE);
        sqlite3_reset(insert.get());
    }
    sql.execute("COMMIT");
}

struct EmptyStore {
    EmptyStore() { must(set_active_owner(*db.lock(), kOwner, "")); }

    TempFolder temp;
    Guarded<LocalDb> db{must(open_store(temp.app_folders()))};
    const Dicts dicts = must(list_dicts(*db.lock()));
    const BareSql sql{db.lock()->handle()};
};

void read_for_import(benchmark::State& state) {
    const EmptyStore store;
    const Path path = store.temp / "a.xlsx";
    write_input(path, store.dicts, size_of(state));
    compare(state, {.goal = 2,
                    .work = [&] { must(read_import_workbook(path, store.dicts)); },
                    .floor = [&] { bare_read(path); }});
}
BENCHMARK(read_for_import)
    ->Name("Read a workbook of {} rows")
    ->Arg(sized(10'000))
    ->Arg(sized(100'000))
    ->Apply(as_long_comparison);

void whole_import(benchmark::State& state) {
    const TempFolder temp;
    const Path path = temp / "a.xlsx";
    std::optional<EmptyStore> store(std::in_place);
    write_input(path, store->dicts, size_of(state));

    ImportEnd end;
    const auto work = [&] {
        const ImportWorkbook workbook = must(read_import_workbook(path, store->dicts));
        end =
            import_rows_and_report({store->db, workbook, {}, [](auto&) {}, "甲", temp / "results"});
        store->sql.expect(end.progress.okCount == state.range() && !end.result.empty());
    };
    work();

    const ImportWorkbook workbook = must(read_import_workbook(path, store->dicts));
    const Cells cells = cells_in(end.result);
    const auto floor = [&] {
        bare_read(path);
        for (const ImportSheetRows& sheet : workbook.recognised) {
            bare_inserts(store->sql, sheet);
        }
        bare_write(temp / "b.xlsx", cells);
    };
    compare(state, {.reset = [&] { store.emplace(); }, .work = work, .floor = floor});
}
BENCHMARK(whole_import)
    ->Name("Import {} rows")
    ->Arg(sized(10'000))
    ->Arg(sized(100'000))
    ->Apply(as_long_comparison);

} // namespace
} // namespace ostrel
