#pragma once

#include <string>

// The present moment in local time.
namespace ostrel {

/// "2024-03-05"
std::string today_ymd();

/// "2024-03-05 08:30:00"
std::string now_ymd_hms();

/// "20240305-083000", for the names of files and folders.
std::string now_file_stamp();

} // namespace ostrel
