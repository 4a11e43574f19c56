#include "update/progress.h"

#include <algorithm>

#include <fmt/format.h>

namespace ostrel {
namespace {

constexpr std::uint64_t kKilobyte = 1024;
constexpr std::uint64_t kMegabyte = kKilobyte * kKilobyte;

std::uint64_t rounded_quotient(std::uint64_t dividend, std::uint64_t divisor) {
    return (dividend + divisor / 2) / divisor;
}

std::string size_text(std::uint64_t bytes) {
    if (bytes < kKilobyte) {
        return fmt::format("{} B", bytes);
    }
    if (bytes < kMegabyte) {
        return fmt::format("{} KB", rounded_quotient(bytes, kKilobyte));
    }
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / kMegabyte);
}

} // namespace

UpdateDownloadProgress receiving_progress(std::uint64_t downloaded, std::uint64_t total) {
    UpdateDownloadProgress progress{
        .downloaded = downloaded, .total = total, .phase = "正在下载", .ok = true};
    if (total == 0) {
        progress.message = fmt::format("\n已下载 {}", size_text(downloaded));
    } else {
        // 100 is for a file that has passed its check.
        progress.percent = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(rounded_quotient(downloaded * 100, total), 99));
        progress.message = fmt::format("\n已下载 {} / {}", size_text(downloaded), size_text(total));
    }
    return progress;
}

} // namespace ostrel
