#include "sheet/read/cell_store.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace ostrel {
namespace {

constexpr std::uint64_t kRowCount = 1'048'576;
constexpr std::uint64_t kColumnCount = 16'384;
/// More than any entry takes beside its text.
constexpr std::size_t kEntrySize = 256;

std::uint64_t position(const RawCell& cell) {
    return cell.row * kColumnCount + cell.column;
}

/// Keeps the later of two cells in one place.
void put_in_order(std::vector<RawCell>& cells) {
    if (std::ranges::adjacent_find(cells, std::greater_equal(), position) == cells.end()) {
        return;
    }
    std::ranges::reverse(cells);
    std::ranges::stable_sort(cells, {}, position);
    const auto collide = [](const RawCell& a, const RawCell& b) {
        return position(a) == position(b);
    };
    cells.erase(std::unique(cells.begin(), cells.end(), collide), cells.end());
}

Result<> count(std::uint64_t& total, std::size_t bytes, std::uint64_t limit) {
    total += bytes;
    if (total > limit) {
        return fail("工作簿内容超过 {} MB 的上限，请拆分后再导入", limit >> 20);
    }
    return {};
}

} // namespace

Result<> CellStore::share(std::string_view text) {
    TRY(count_content(sizeof(std::string_view) + text.size()));
    shared_.push_back(keep(text));
    return {};
}

Result<> CellStore::add(std::uint64_t row, std::uint64_t column, std::string_view text) {
    return place(row, column, keep(text));
}

Result<> CellStore::add_shared(std::uint64_t row, std::uint64_t column, std::uint64_t number) {
    if (number >= shared_.size()) {
        return fail("第 {} 行引用了不存在的文本", row + 1);
    }
    return place(row, column, shared_[number]);
}

RawSheet CellStore::take_sheet(std::string name) {
    put_in_order(cells_);
    return {std::move(name), std::exchange(cells_, {}), texts_};
}

Result<> CellStore::count_entry(std::size_t text_size) {
    return count_content(kEntrySize + text_size);
}

Result<> CellStore::count_scanned(std::size_t bytes) {
    return count(scanned_, bytes, limits_.scanned);
}

Result<> CellStore::count_content(std::size_t bytes) {
    return count(content_, bytes, limits_.content);
}

Result<> CellStore::place(std::uint64_t row, std::uint64_t column, std::string_view kept) {
    if (kept.empty()) {
        return {};
    }
    if (row >= kRowCount || column >= kColumnCount) {
        return fail("单元格位置超出工作表范围");
    }
    TRY(count_content(sizeof(RawCell) + kept.size()));
    cells_.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(column), kept});
    return {};
}

std::string_view CellStore::keep(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    auto* const copy = static_cast<char*>(texts_->allocate(text.size(), 1));
    return {copy, text.copy(copy, text.size())};
}

} // namespace ostrel
