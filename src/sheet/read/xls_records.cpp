/*
 * Walks a stream of records, each a type, a size and that many bytes. `rest_` is what follows the
 * current piece, and `piece_` is what is unread of it. The number and text readers draw on
 * `piece_` and pull in continuation records when it runs out, so callers see one unbroken record.
 * Damage is kept until the end: from then on there are no more records but `End`.
 */
#include "sheet/read/xls_records.h"

#include <algorithm>

#include "base/utf8.h"
#include "sheet/read/little_endian.h"

namespace ostrel {
namespace {

// Two bytes of type, then two of size; the size does not include these four.
constexpr std::size_t kHeaderSize = 4;

// The flags of a text.
constexpr unsigned kIsWide = 0x01;
constexpr unsigned kHasReading = 0x04;
constexpr unsigned kHasRuns = 0x08;

RecordType type_at(std::string_view stream) {
    return static_cast<RecordType>(u16_at(stream, 0));
}

} // namespace

RecordType XlsRecords::next() {
    // What the caller left unread may go on in continuations, which must not be taken for records
    // of their own.
    while (take_continuation()) {
    }
    return take_piece();
}

bool XlsRecords::has_more() {
    // A loop, as a continuation can itself be empty.
    while (piece_.empty() && take_continuation()) {
    }
    return !piece_.empty();
}

std::uint8_t XlsRecords::u8() {
    if (!has_more()) {
        is_damaged_ = true;
        return 0;
    }
    const auto byte = static_cast<std::uint8_t>(piece_.front());
    piece_.remove_prefix(1);
    return byte;
}

std::uint16_t XlsRecords::u16() {
    // Read on its own first, because the operands of | have no fixed order.
    const unsigned low = u8();
    return static_cast<std::uint16_t>(low | unsigned{u8()} << 8);
}

std::uint32_t XlsRecords::u32() {
    const std::uint32_t low = u16();
    return low | std::uint32_t{u16()} << 16;
}

std::uint64_t XlsRecords::u64() {
    const std::uint64_t low = u32();
    return low | std::uint64_t{u32()} << 32;
}

void XlsRecords::skip(std::size_t count) {
    while (count > 0 && has_more()) {
        const std::size_t step = std::min(count, piece_.size());
        piece_.remove_prefix(step);
        count -= step;
    }
    is_damaged_ |= count > 0;
}

std::string XlsRecords::text(std::size_t length) {
    if (length == 0 && !has_more()) {
        return {}; // some writers give an empty text no flags
    }
    unsigned flags = u8();
    // Each run takes 4 bytes. The runs and the reading come after the characters, but their sizes
    // stand before them.
    const std::size_t run_bytes = (flags & kHasRuns) != 0 ? std::size_t{u16()} * 4 : 0;
    const std::size_t reading_bytes = (flags & kHasReading) != 0 ? u32() : 0;

    std::u16string units;
    while (units.size() < length && !is_damaged_) {
        // Tested without `has_more`, which would move on unnoticed to the next piece and let its
        // flag byte pass for a character. A text of 10 characters may have 6 narrow ones here and
        // 4 wide ones after the break.
        if (piece_.empty()) {
            flags = u8(); // each continuation says anew how wide its characters are
        } else {
            units += static_cast<char16_t>((flags & kIsWide) != 0 ? u16() : u8());
        }
    }
    skip(run_bytes + reading_bytes);
    return to_utf8(units);
}

RecordType XlsRecords::take_piece() {
    const std::size_t size = u16_at(rest_, 2);
    if (is_damaged_ || rest_.size() < kHeaderSize + size) {
        is_damaged_ = true;
        // With nothing left the type reads as 0, so no continuation is found either and the state
        // cannot change again.
        rest_ = piece_ = {};
        return RecordType::End;
    }
    const RecordType type = type_at(rest_);
    piece_ = rest_.substr(kHeaderSize, size);
    rest_.remove_prefix(kHeaderSize + size);
    return type;
}

bool XlsRecords::take_continuation() {
    // The second test fails for a continuation that is cut short, where `take_piece` gives `End`.
    return type_at(rest_) == RecordType::Continue && take_piece() == RecordType::Continue;
}

} // namespace ostrel
