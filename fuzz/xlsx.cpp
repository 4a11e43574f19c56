// Checksums would keep nearly every change away from the XML, so an input that is not an archive is
// taken as the parts of one.
#include <cstdint>

#include "../tests/support/parts.h"
#include "workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ostrel::check_workbook(bytes.starts_with("PK") ? bytes
                                                   : ostrel::zip_of_parts(bytes).value_or(""));
    return 0;
}
