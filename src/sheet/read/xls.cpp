/*
 * Reads the sheets of a binary xls workbook into a cell store. The first run of records, the
 * workbook's own, is walked at once: it yields the date mode, formats, styles, shared strings and
 * the name and offset of each sheet. Cells are read later, when a sheet's `read_cells` is called,
 * by a separate walk that starts at that offset and uses the styles gathered before. Damage met in
 * a walk shows up as an `End` record, so the walks finish their loops first and then ask whether
 * it was a real end.
 */
#include <algorithm>
#include <bit>
#include <memory>
#include <utility>

#include "sheet/read/cell_text.h"
#include "sheet/read/formats.h"
#include "sheet/read/xls_records.h"

namespace ostrel {
namespace {

constexpr std::uint16_t kExcel97 = 0x0600;
constexpr std::uint8_t kWorksheet = 0;

/// A number in 30 bits: an integer or the top of a double, either of them perhaps in hundredths.
double short_number(std::uint32_t bits) {
    // Bit 1 marks an integer in the upper 30 bits, and the signed shift keeps its sign. Otherwise
    // those bits are the top of a double whose other 34 bits are zero. Bit 0 asks for the
    // division: 0x134B is 4939, shifted 1234, and so 12.34.
    const double number = (bits & 2) != 0 ? static_cast<std::int32_t>(bits) >> 2
                                          : std::bit_cast<double>(std::uint64_t{bits & ~3U} << 32);
    return (bits & 1) != 0 ? number / 100 : number;
}

// Walks one sheet from its begin to the matching end. The place and style of the latest cell stay
// in the fields, since some records carry on from the one before.
class SheetReader {
public:
    SheetReader(std::string_view stream, const NumberStyles& styles, CellStore& store)
        : records_(stream), styles_(styles), store_(store) {}

    Result<> read() {
        const std::size_t size = records_.unread_in_stream();
        if (records_.next() != RecordType::Begin) {
            return fail(kDamaged);
        }
        // A chart on the sheet has a begin and an end of its own, and copies of cells between them.
        for (std::size_t depth = 1; depth > 0;) {
            // On a damaged stream each further call gives `End`, so the depth still comes down to
            // 0 and the loop cannot hang.
            const RecordType type = records_.next();
            if (type == RecordType::Begin) {
                ++depth;
            } else if (type == RecordType::End) {
                --depth;
            } else if (depth == 1) {
                TRY(read_record(type));
            }
        }
        // What was walked is known only now, because the stream given to the reader runs on past
        // this sheet to the workbook's end.
        TRY(store_.count_scanned(size - records_.unread_in_stream()));
        return records_.is_damaged() ? fail(kDamaged) : Result<>();
    }

private:
    Result<> read_record(RecordType type) {
        switch (type) {
            case RecordType::SharedLabel:
                read_place();
                // The cell holds the number of a shared string, not the text itself.
                return store_.add_shared(row_, column_, records_.u32());
            case RecordType::Label:
            case RecordType::RichLabel:
                read_place();
                return add(records_.text(records_.u16()));
            case RecordType::FormulaText: // follows its formula, and has no place of its own
                return add(records_.text(records_.u16()));
            case RecordType::Number:
                read_place();
                return add(std::bit_cast<double>(records_.u64()));
            case RecordType::ShortNumber:
            case RecordType::ShortNumbers:
                return read_short_numbers();
            case RecordType::BooleanOrError:
                return read_boolean();
            case RecordType::Formula:
            case RecordType::OldFormula: // begins as the newer one does
                return read_formula();
            default:
                return {};
        }
    }

    // The three fields stand in this order at the start of a cell record, and each read moves on,
    // so this has to come before the value is read.
    void read_place() {
        row_ = records_.u16();
        column_ = records_.u16();
        style_ = records_.u16();
    }

    Result<> read_short_numbers() {
        // Two bytes of style and four of number.
        constexpr std::size_t kStyleAndNumberSize = 6;
        read_place();
        TRY(add(short_number(records_.u32())));
        // A record of several numbers closes with the number of its last column. Those 2 bytes are
        // too few for another round: with three numbers 14 bytes are left after the first, then 8,
        // then 2. A record of a single number has nothing left here.
        while (records_.unread_in_piece() >= kStyleAndNumberSize) {
            ++column_;
            style_ = records_.u16();
            TRY(add(short_number(records_.u32())));
        }
        return {};
    }

    Result<> read_boolean() {
        read_place();
        const bool value = records_.u8() != 0;
        const bool is_error = records_.u8() != 0;
        // The second byte tells whether the first is an error code or a truth value; cells with
        // errors are left out.
        return is_error ? Result<>() : add(cell_to_text(value));
    }

    /// A result that is not a number poses as a NaN, whose first byte says what it is.
    Result<> read_formula() {
        constexpr std::uint64_t kBoolean = 1;
        read_place();
        const std::uint64_t result = records_.u64();
        // A number is stored as a plain double. Only when the top two bytes are 0xFFFF does the
        // value stand for something else.
        if (result >> 48 != 0xFFFF) {
            return add(std::bit_cast<double>(result));
        }
        // The third byte holds the truth value, so 0xFFFF000000010001 is true. For a text nothing
        // is added yet: it comes in a `FormulaText` record, which uses the place read here.
        return (result & 0xFF) == kBoolean ? add(cell_to_text((result >> 16 & 0xFF) != 0))
                                           : Result<>();
    }

    Result<> add(double number) { return add(styles_.cell_to_text(number, style_)); }
    Result<> add(std::string_view text) { return store_.add(row_, column_, text); }

    XlsRecords records_;
    const NumberStyles& styles_;
    CellStore& store_;
    std::uint32_t row_ = 0;
    std::uint32_t column_ = 0;
    std::size_t style_ = 0;
};

// Holds what the sheets have in common. It has to be owned by a shared_ptr, because each sheet's
// `read_cells` keeps a share in it.
class XlsWorkbook : public std::enable_shared_from_this<XlsWorkbook> {
public:
    XlsWorkbook(std::string stream, CellStore& store) : stream_(std::move(stream)), store_(store) {}

    Result<std::vector<SheetSource>> list_sheets() {
        XlsRecords records(stream_);
        if (records.next() != RecordType::Begin) {
            return fail(kDamaged);
        }
        // The version is the first field of the begin record; the layouts read here are those of
        // this one version.
        if (records.u16() != kExcel97) {
            return fail(kTooOld);
        }
        std::vector<SheetSource> sheets;
        for (RecordType type = records.next(); type != RecordType::End; type = records.next()) {
            if (type == RecordType::Sheet) {
                // The entry is counted with the length of its name, so a long list of sheets is
                // charged to the store as it grows.
                TRY(store_.count_entry(sheets.emplace_back(source_of(records)).name.size()));
            } else {
                TRY(read_record(type, records));
            }
        }
        // The loop also ends when the stream breaks off, so only this check tells a whole list
        // from a cut one.
        if (records.is_damaged()) {
            return fail(kDamaged);
        }
        return sheets;
    }

private:
    Result<> read_record(RecordType type, XlsRecords& records) {
        switch (type) {
            case RecordType::Password:
                return fail(kNeedsPassword);
            case RecordType::DateMode:
                styles_.counts_from_1904 = records.u16() == 1;
                return {};
            case RecordType::Format: {
                // Read in a statement of its own, since the order in which a call's arguments are
                // evaluated is not fixed.
                const std::uint16_t id = records.u16();
                styles_.define_format(id, records.text(records.u16()));
                return store_.count_entry();
            }
            case RecordType::Style:
                records.skip(2); // the font
                // The order of these records matters: cells refer to a style by number, and only
                // the format's id is passed on here.
                styles_.add_style(records.u16());
                return store_.count_entry();
            case RecordType::SharedStrings:
                return read_shared_strings(records);
            default:
                return {};
        }
    }

    Result<> read_shared_strings(XlsRecords& records) {
        records.skip(4); // how often they are used
        // Some writers announce more than they have.
        for (auto left = records.u32(); left > 0 && records.has_more(); --left) {
            TRY(store_.share(records.text(records.u16())));
        }
        return {};
    }

    SheetSource source_of(XlsRecords& records) {
        // The limit keeps substr from throwing. An offset at the very end gives an empty stream,
        // which the sheet's reader reports as damaged.
        const std::size_t offset = std::min<std::size_t>(records.u32(), stream_.size());
        records.skip(1); // whether it is hidden
        // Charts and macro sheets are still listed by name, but get no `read_cells`.
        const bool has_cells = records.u8() == kWorksheet;
        SheetSource source{records.text(records.u8())};
        if (has_cells) {
            // The list outlives the call that made the workbook, so the callback itself keeps the
            // stream and the styles alive. The store is only referred to and has to outlive the
            // callback.
            source.read_cells = [self = shared_from_this(), offset] {
                const std::string_view stream = self->stream_;
                return SheetReader(stream.substr(offset), self->styles_, self->store_).read();
            };
        }
        return source;
    }

    std::string stream_;
    CellStore& store_;
    NumberStyles styles_;
};

} // namespace

Result<std::vector<SheetSource>> list_xls_sheets(std::string records, CellStore& store) {
    // shared_from_this needs an owning shared_ptr, so the workbook cannot be a plain local here.
    return std::make_shared<XlsWorkbook>(std::move(records), store)->list_sheets();
}

} // namespace ostrel
