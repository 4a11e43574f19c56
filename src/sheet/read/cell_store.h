#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "sheet/reader.h"

namespace ostrel {

/// Gathers the cells of a workbook, sheet after sheet, and holds the read to its limits.
class CellStore {
public:
    explicit CellStore(ReadLimits limits) : limits_(limits) {}

    /// Appends to the table of texts that cells name by number.
    Result<> share(std::string_view text);

    /// Cells may come in any order; of two in one place the later counts.
    Result<> add(std::uint64_t row, std::uint64_t column, std::string_view text);
    Result<> add_shared(std::uint64_t row, std::uint64_t column, std::uint64_t number);

    /// The cells added since the last call.
    RawSheet take_sheet(std::string name);

    /// For an entry of a reader's own tables: a sheet, a format, a relationship.
    Result<> count_entry(std::size_t text_size = 0);
    Result<> count_scanned(std::size_t bytes);

private:
    Result<> count_content(std::size_t bytes);
    Result<> place(std::uint64_t row, std::uint64_t column, std::string_view kept);
    std::string_view keep(std::string_view text);

    ReadLimits limits_;
    std::uint64_t content_ = 0;
    std::uint64_t scanned_ = 0;
    std::shared_ptr<std::pmr::monotonic_buffer_resource> texts_ =
        std::make_shared<std::pmr::monotonic_buffer_resource>();
    std::vector<std::string_view> shared_;
    std::vector<RawCell> cells_;
};

} // namespace ostrel
