#include "sheet/read/compound_file.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "sheet/read/formats.h"
#include "sheet/read/little_endian.h"

namespace ostrel {
namespace {

// Offsets in the header.
constexpr std::size_t kSectorShift = 30;
constexpr std::size_t kTableSectorCount = 44;
constexpr std::size_t kDirectoryStart = 48;
constexpr std::size_t kMiniTableStart = 60;
constexpr std::size_t kTableListStart = 68;
constexpr std::size_t kTableList = 76;
constexpr std::size_t kHeaderSize = 512;

// Offsets in an entry of the directory.
constexpr std::size_t kNameEnd = 64;
constexpr std::size_t kEntryType = 66;
constexpr std::size_t kLeftSibling = 68;
constexpr std::size_t kRightSibling = 72;
constexpr std::size_t kChild = 76;
constexpr std::size_t kFirstSector = 116;
constexpr std::size_t kStreamSize = 120;
constexpr std::size_t kEntrySize = 128;

constexpr char kStreamType = 2;
constexpr std::uint32_t kEndOfChain = 0xFFFF'FFFE;
constexpr std::size_t kMiniSectorSize = 64;
constexpr std::size_t kMiniStreamLimit = 4096;

std::string name_of(std::string_view entry) {
    std::u16string name;
    for (std::size_t at = 0; at < kNameEnd && u16_at(entry, at) != 0; at += 2) {
        name += static_cast<char16_t>(u16_at(entry, at));
    }
    return ascii_lower(to_utf8(name));
}

} // namespace

bool CompoundFile::has_signature(std::string_view bytes) {
    return bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

Result<CompoundFile> CompoundFile::open(std::string_view bytes) {
    const unsigned shift = u16_at(bytes, kSectorShift);
    if ((shift != 9 && shift != 12) || bytes.size() < std::size_t{1} << shift) {
        return fail(kDamaged);
    }
    CompoundFile file;
    file.header_ = bytes.substr(0, kHeaderSize);
    file.space_.sector_size = std::size_t{1} << shift;
    file.space_.bytes = bytes.substr(file.space_.sector_size);
    TRY(file.read_table());
    TRY(file.read_directory());
    return file;
}

bool CompoundFile::has_stream(std::string_view name) const {
    return streams_.contains(ascii_lower(name));
}

Result<std::string> CompoundFile::read_stream(std::string_view name) const {
    const Stream stream = streams_.at(ascii_lower(name));
    // A writer that keeps no mini stream gives small streams sectors of their own.
    if (stream.size >= kMiniStreamLimit || mini_stream_.size == 0) {
        return space_.read(stream);
    }
    TRY_ASSIGN(const std::string bytes, space_.read(mini_stream_));
    TRY_ASSIGN(std::string table, space_.read_chain(u32_at(header_, kMiniTableStart)));
    return Space{bytes, kMiniSectorSize, std::move(table)}.read(stream);
}

/// The header lists the table's first sectors. The list goes on in sectors that each end with the
/// number of the next.
Result<> CompoundFile::read_table() {
    const std::size_t count = u32_at(header_, kTableSectorCount);
    if (count > space_.bytes.size() / space_.sector_size + 1) {
        return fail(kDamaged);
    }
    std::string list(header_.substr(kTableList));
    for (std::uint32_t next = u32_at(header_, kTableListStart); list.size() < 4 * count;) {
        TRY_ASSIGN(const std::string_view sector, space_.sector(next));
        if (sector.size() < space_.sector_size) {
            return fail(kDamaged);
        }
        list += sector.substr(0, sector.size() - 4);
        next = u32_at(sector, sector.size() - 4);
    }
    for (std::size_t index = 0; index < count; ++index) {
        TRY_ASSIGN(const std::string_view sector, space_.sector(u32_at(list, 4 * index)));
        space_.table += sector;
    }
    return {};
}

/// The first entry is the top folder, whose entries form a tree.
Result<> CompoundFile::read_directory() {
    TRY_ASSIGN(const std::string directory, space_.read_chain(u32_at(header_, kDirectoryStart)));
    const auto stream_of = [](std::string_view entry) {
        return Stream{u32_at(entry, kFirstSector), u32_at(entry, kStreamSize)};
    };
    mini_stream_ = stream_of(directory);

    std::vector<bool> is_seen(directory.size() / kEntrySize);
    for (std::vector<std::size_t> waiting{u32_at(directory, kChild)}; !waiting.empty();) {
        const std::size_t number = waiting.back();
        waiting.pop_back();
        if (number >= is_seen.size() || is_seen[number]) {
            continue;
        }
        is_seen[number] = true;
        const auto entry = std::string_view(directory).substr(number * kEntrySize, kEntrySize);
        if (entry[kEntryType] == kStreamType) {
            streams_.emplace(name_of(entry), stream_of(entry));
        }
        waiting.push_back(u32_at(entry, kLeftSibling));
        waiting.push_back(u32_at(entry, kRightSibling));
    }
    return {};
}

Result<std::string_view> CompoundFile::Space::sector(std::uint32_t number) const {
    if (std::uint64_t{number} * sector_size >= bytes.size()) {
        return fail(kDamaged);
    }
    return bytes.substr(number * sector_size, sector_size);
}

Result<std::string> CompoundFile::Space::read_chain(std::uint32_t first, std::size_t enough) const {
    std::string content;
    std::vector<bool> is_seen(table.size() / 4);
    for (std::uint32_t at = first; at != kEndOfChain && content.size() < enough;
         at = u32_at(table, std::size_t{at} * 4)) {
        if (at >= is_seen.size() || is_seen[at] || content.size() % sector_size != 0) {
            return fail(kDamaged);
        }
        is_seen[at] = true;
        TRY_ASSIGN(const std::string_view piece, sector(at));
        content += piece;
    }
    return content;
}

Result<std::string> CompoundFile::Space::read(Stream stream) const {
    TRY_ASSIGN(std::string content, read_chain(stream.first_sector, stream.size));
    if (content.size() < stream.size) {
        return fail(kDamaged);
    }
    content.resize(stream.size);
    return content;
}

} // namespace ostrel
