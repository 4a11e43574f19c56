// Reads the input as a compound file, and then its records without that frame, which most
// insertions and deletions break.
#include <cstdint>

#include "sheet/read/formats.h"
#include "workbook.h"

namespace ostrel {
namespace {

void check_records(std::string_view bytes) {
    const std::size_t start = std::min(bytes.find("\x09\x08\x10"), bytes.size());
    CellStore store(kFuzzLimits);
    if (const auto sources = list_xls_sheets(std::string(bytes.substr(start)), store)) {
        for (const SheetSource& source : *sources) {
            if (!source.read_cells()) {
                return;
            }
            check_sheet(store.take_sheet(source.name));
        }
    }
}

} // namespace
} // namespace ostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ostrel::check_workbook(bytes);
    ostrel::check_records(bytes);
    return 0;
}
