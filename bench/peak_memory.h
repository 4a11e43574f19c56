#pragma once

#include <fstream>
#include <functional>
#include <string>

#include <malloc.h>

#include "base/files.h"
#include "base/text.h"
#include "support/results.h"

namespace ostrel {

inline double status_megabytes(std::string_view name) {
    const std::string status = must(read_file("/proc/self/status"));
    return std::stod(std::string(split_once(status, name).value().second)) * 1024 / 1e6;
}

/// How far the process's memory rises above what it holds already.
inline double peak_megabytes(const std::function<void()>& work) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets the peak so far
    const double before = status_megabytes("VmHWM:");
    work();
    return status_megabytes("VmHWM:") - before;
}

} // namespace ostrel
