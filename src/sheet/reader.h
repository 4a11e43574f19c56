#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "sheet/raw_sheet.h"

namespace ostrel {

/// What one workbook may cost, in bytes. A small file can unpack to any size.
struct ReadLimits {
    /// Of cells and their texts, a shared text counted wherever it stands. 100,000 rows of profiles
    /// take about an eighth.
    std::uint64_t content = 512ULL << 20;
    /// Of XML or records that are looked through.
    std::uint64_t scanned = 2048ULL << 20;
};

/// Every sheet of an xlsx or xls workbook, in order; the content says which it is. Any bytes are
/// safe. A chart sheet has no cells.
Result<std::vector<RawSheet>> open_excel_workbook(std::string_view bytes, ReadLimits limits = {});

} // namespace ostrel
