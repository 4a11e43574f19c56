#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

enum class RecordType : std::uint16_t {
    Formula = 0x0006,
    End = 0x000A,
    DateMode = 0x0022,
    Password = 0x002F,
    Continue = 0x003C,
    Sheet = 0x0085,
    ShortNumbers = 0x00BD,
    RichLabel = 0x00D6,
    Style = 0x00E0,
    SharedStrings = 0x00FC,
    SharedLabel = 0x00FD,
    Number = 0x0203,
    Label = 0x0204,
    BooleanOrError = 0x0205,
    FormulaText = 0x0207,
    ShortNumber = 0x027E,
    /// The form of Excel 4, which some writers still put in later workbooks.
    OldFormula = 0x0406,
    Format = 0x041E,
    Begin = 0x0809,
};

/// Walks the records of an xls workbook, each read together with those that continue it.
/// Reading beyond a record or the stream gives zeros and marks the walk as damaged.
class XlsRecords {
public:
    explicit XlsRecords(std::string_view stream) : rest_(stream) {}

    bool is_damaged() const { return is_damaged_; }

    /// Moves to the next record; at the stream's end that is `End`.
    RecordType next();

    /// Whether any of the record is unread.
    bool has_more();

    std::size_t unread_in_stream() const { return rest_.size(); }
    std::size_t unread_in_piece() const { return piece_.size(); }

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t u64();
    void skip(std::size_t count);

    /// What follows a text's length: its flags and characters, and runs and readings to pass over.
    std::string text(std::size_t length);

private:
    RecordType take_piece();
    bool take_continuation();

    std::string_view rest_;
    std::string_view piece_;
    bool is_damaged_ = false;
};

} // namespace ostrel
