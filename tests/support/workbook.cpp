/*
 * Runs a Python script on a workbook, catches its output in a file of a temporary folder and
 * parses that as JSON; a non-zero exit becomes an exception.
 */
#include "support/workbook.h"

#include <cstdlib>

#include "json/read.h"
#include "support/results.h"
#include "support/temp_folder.h"

namespace ostrel {

std::vector<ReadSheet> read_workbook(const Path& path) {
    const TempFolder temp;
    const std::string command = fmt::format(R"("{}" "{}" "{}" >"{}")", PYTHON, READ_WORKBOOK,
                                            path_text(path), path_text(temp / "read.json"));
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("the workbook cannot be read");
    }
    return must(json::read_text<std::vector<ReadSheet>>(must(read_file(temp / "read.json"))));
}

} // namespace ostrel
