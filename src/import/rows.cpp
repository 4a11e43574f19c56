#include "import/rows.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <thread>

namespace ostrel {
namespace {

constexpr std::size_t kRowsWorthThreads = 200;
constexpr std::size_t kMostWorkers = 8;

std::size_t core_count() {
    const unsigned reported = std::thread::hardware_concurrency();
    return reported == 0 ? 2 : reported;
}

} // namespace

std::optional<ImportRow> convert_import_row(const ImportSheetSpec& spec, const HeaderRow& headers,
                                            RawRow cells, const ImportDictMap& dicts) {
    ImportRow row{.row_number = cells.front().row + std::size_t{1},
                  .link = cell_by_header(headers, cells, spec.link_header),
                  .fields = {&spec.kind}};
    row.fields.values.reserve(spec.kind.fields.size());
    bool has_data = !row.link.empty();
    for (const CustField& field : spec.kind.fields) {
        std::string_view& value =
            row.fields.values.emplace_back(cell_by_header(headers, cells, field.label));
        has_data = has_data || !value.empty();
        const auto options = value.empty() ? dicts.end() : dicts.find(field.dict_type);
        if (options == dicts.end()) {
            continue;
        }
        if (const auto code = dict_code_of_cell(value, field.dict_type, options->second)) {
            value = *code;
        } else if (!row.error) {
            row.error = fmt::format("{}「{}」不在字典中，请从下拉列表选择", field.label, value);
        }
    }
    if (!has_data) {
        return std::nullopt;
    }
    if (!row.error && spec.kind.has_policy_id && row.link.empty()) {
        row.error = "保单号为空";
    }
    const std::string_view key = row.fields[spec.key_field];
    row.label = key.empty() ? row.link : key;
    return row;
}

std::vector<std::span<const RawRow>> split_rows_for_workers(std::span<const RawRow> rows,
                                                            std::size_t cores) {
    const std::size_t workers = rows.size() < kRowsWorthThreads ? 1 : std::min(cores, kMostWorkers);
    const std::size_t size = (rows.size() + workers - 1) / workers;
    std::vector<std::span<const RawRow>> chunks;
    for (; !rows.empty(); rows = rows.subspan(chunks.back().size())) {
        chunks.push_back(rows.first(std::min(size, rows.size())));
    }
    return chunks;
}

std::vector<ImportRow> convert_import_rows(const ImportSheetSpec& spec, const HeaderRow& headers,
                                           const RawSheet& sheet, const ImportDictMap& dicts) {
    std::vector<RawRow> rows = sheet.rows();
    std::erase_if(rows, [&](RawRow row) { return row.front().row <= headers.index; });
    const auto convert = [&](std::span<const RawRow> chunk) {
        std::vector<ImportRow> converted;
        for (const RawRow cells : chunk) {
            if (auto row = convert_import_row(spec, headers, cells, dicts)) {
                converted.push_back(std::move(*row));
            }
        }
        return converted;
    };

    const auto chunks = split_rows_for_workers(rows, core_count());
    if (chunks.size() < 2) {
        return convert(rows);
    }
    std::vector<std::future<std::vector<ImportRow>>> workers;
    workers.reserve(chunks.size());
    for (const auto chunk : chunks) {
        workers.push_back(std::async(convert, chunk)); // without a thread to be had, `get` runs it
    }
    std::vector<ImportRow> converted;
    converted.reserve(rows.size());
    for (auto& worker : workers) {
        std::vector<ImportRow> part = worker.get();
        std::ranges::move(part, std::back_inserter(converted));
    }
    return converted;
}

} // namespace ostrel
