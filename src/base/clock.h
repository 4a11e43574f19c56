#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The present moment in local time.
namespace ostrel {

/// A calendar day, without a time or a zone.
using Date = std::chrono::sys_days;

Date local_today();

/// Since the Unix epoch.
std::int64_t now_millis();

/// "2024-03-05"
std::string today_ymd();

/// "2024-03-05 08:30:00"
std::string now_ymd_hms();

/// "20240305-083000", for the names of files and folders.
std::string now_file_stamp();

} // namespace ostrel
