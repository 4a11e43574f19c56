#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace ostrel {

/// The container of the old Office formats: a small file system of chained sectors.
class CompoundFile {
public:
    static bool has_signature(std::string_view bytes);

    /// The bytes must outlast the object.
    static Result<CompoundFile> open(std::string_view bytes);

    /// Only the top folder is seen: a workbook further down is one that the document embeds.
    bool has_stream(std::string_view name) const;
    Result<std::string> read_stream(std::string_view name) const;

private:
    struct Stream {
        std::uint32_t first_sector = 0;
        std::uint32_t size = 0;
    };

    /// Sectors, and the table that gives each one's successor.
    struct Space {
        std::string_view bytes;
        std::size_t sector_size = 0;
        std::string table;

        /// The file's last sector may be short.
        Result<std::string_view> sector(std::uint32_t number) const;
        Result<std::string> read_chain(std::uint32_t first, std::size_t enough = SIZE_MAX) const;
        Result<std::string> read(Stream stream) const;
    };

    Result<> read_table();
    Result<> read_directory();

    std::string_view header_;
    Space space_;
    /// Holds the small streams, in sectors of its own.
    Stream mini_stream_;
    /// By their names in lower case.
    std::map<std::string, Stream> streams_;
};

} // namespace ostrel
