/*
 * Builds an xlsx workbook through libxlsxwriter and turns the library's error codes and null
 * results into Result failures or exceptions. write_workbook gives replace_file a function that
 * writes to the path it is handed. That function opens the workbook and lets `fill` add formats,
 * sheets and rows through the two writer classes, which only borrow the library's objects. It then
 * checks the temporary files, closes the workbook and reads the finished archive back. These steps
 * must keep that order, since closing frees what the first check looks at.
 */
#include "sheet/writer.h"

#include <algorithm>
#include <memory>
#include <new>

#include <xlsxwriter.h>

#include "base/files.h"
#include "base/text.h"
#include "sheet/escape.h"
#include "sheet/zip_reader.h"

namespace ostrel {
namespace {

Result<> check_code(lxw_error code) {
    return code == LXW_NO_ERROR ? Result<>() : fail(lxw_strerror(code));
}

/// One beyond the format's range stays beyond it, for the library to refuse.
lxw_row_t to_row(std::size_t row) {
    // The clamp comes before the cast because lxw_row_t has 32 bits: row 4,294,967,296 would
    // otherwise wrap to 0 and land in the first row. LXW_ROW_MAX itself is one past the last valid
    // index.
    return static_cast<lxw_row_t>(std::min<std::size_t>(row, LXW_ROW_MAX));
}

lxw_col_t to_column(std::size_t column) {
    // With 16 bits, column 65,536 would wrap to 0. It becomes LXW_COL_MAX instead, which the
    // library refuses.
    return static_cast<lxw_col_t>(std::min<std::size_t>(column, LXW_COL_MAX));
}

bool has_lost_rows(lxw_workbook* workbook) {
    lxw_worksheet* sheet = nullptr;
    LXW_FOREACH_WORKSHEET(sheet, workbook) {
        // In constant memory mode the rows go to this file as they are written. Flushing brings
        // out an error still waiting in the buffer, and ferror remembers one from an earlier
        // write.
        if (std::fflush(sheet->optimize_tmpfile) != 0 ||
            std::ferror(sheet->optimize_tmpfile) != 0) {
            return true;
        }
    }
    return false;
}

/// Whether an XML text that starts and ends so closes the element that it opens.
bool is_closed(std::string_view head, std::string_view tail) {
    // For a head of `<?xml ...?>`, a newline and `<worksheet xmlns=...>`, the root text starts at
    // `worksheet`, is cut at the space, and the tail must end with `</worksheet>`. Without such a
    // prolog the name is empty, so the tail would have to end with `</>`.
    const auto after_prolog = split_once(head, "?>\n<");
    const std::string_view root = after_prolog ? after_prolog->second : "";
    return trim(tail).ends_with(fmt::format("</{}>", root.substr(0, root.find_first_of(" >"))));
}

Result<bool> has_only_whole_parts(const Path& path) {
    constexpr std::size_t kEndLength = 128;
    TRY_ASSIGN(ZipReader archive, ZipReader::open(path));
    for (const std::string& name : archive.names()) {
        std::string head;
        std::string tail;
        TRY(archive.read(name, [&](std::string_view piece) {
            // Takes less and less as the head fills up, and nothing once it holds 128 bytes.
            head += piece.substr(0, kEndLength - head.size());
            tail += piece;
            // Keeps the last 128 bytes across pieces: a tail of 128 and a piece of 1,000 make
            // 1,128, of which the first 1,000 go. A shorter tail loses nothing.
            tail.erase(0, tail.size() - std::min(tail.size(), kEndLength));
            return Result<>();
        }));
        if (!is_closed(head, tail)) {
            return false;
        }
    }
    return true;
}

Result<> write_new_workbook(const Path& path,
                            const std::function<Result<>(WorkbookWriter&)>& fill) {
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    // Closing is the only way to release its temporary files, so a failed workbook is closed too.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> workbook(
        workbook_new_opt(path_text(path).c_str(), &options), workbook_close);
    if (!workbook) {
        return check_code(LXW_ERROR_MEMORY_MALLOC_FAILED);
    }
    WorkbookWriter writer(workbook.get());
    TRY(fill(writer));

    // The library writes each part through temporary files and does not look whether that worked.
    // On a full disk it would report success for a workbook with its sheets cut off.
    const Failure cut_off = fail("工作簿写入不完整，请检查磁盘空间");
    // Must come before the close, which does away with the sheets' temporary files.
    if (has_lost_rows(workbook.get())) {
        return cut_off;
    }
    // release() comes first because workbook_close frees the workbook even when it fails, and the
    // deleter would otherwise close it again.
    TRY(check_code(workbook_close(workbook.release())));
    // An archive that cannot be read back counts as cut off too.
    return has_only_whole_parts(path).value_or(false) ? Result<>() : cut_off;
}

} // namespace

// Doubles each quote, as formulas demand: `a"b` becomes `a""b`.
std::string in_formula_string(std::string_view text) {
    return replace_all(text, R"(")", R"("")");
}

Result<> SheetWriter::set_column(std::size_t column, double width, CellFormat format) {
    return check_code(
        worksheet_set_column(sheet_, to_column(column), to_column(column), width, format));
}

Result<> SheetWriter::write(std::size_t row, std::size_t column, std::string text,
                            CellFormat format) {
    return check_code(worksheet_write_string(sheet_, to_row(row), to_column(column),
                                             escape_cell_text(std::move(text)).c_str(), format));
}

Result<> SheetWriter::write_number(std::size_t row, std::size_t column, std::size_t number,
                                   CellFormat format) {
    return check_code(worksheet_write_number(sheet_, to_row(row), to_column(column),
                                             static_cast<double>(number), format));
}

Result<> SheetWriter::add_drop_down(const DropDown& list) {
    // The library takes these texts as mutable, though it only copies them.
    std::string formula = fmt::format(R"("{}")", in_formula_string(list.choices));
    // These copies need to last only until the call below returns.
    std::string title(list.error_title);
    std::string message(list.error_text);
    lxw_data_validation validation{.validate = LXW_VALIDATION_TYPE_CUSTOM_FORMULA,
                                   .value_formula = formula.data(),
                                   .error_title = title.data(),
                                   .error_message = message.data()};
    const lxw_col_t column = to_column(list.column);
    TRY(check_code(worksheet_data_validation_range(sheet_, to_row(list.first_row), column,
                                                   to_row(list.last_row), column, &validation)));

    // Version 1.1.4 overruns a buffer when it is given a list's values, and leaks when given its
    // formula. So the list goes in as another kind of formula, and becomes a list afterwards.
    lxw_data_val_obj* added = nullptr;
    // Goes over every validation of the sheet, not just the new one. That is harmless while this
    // method is the only one to add any, and it must happen before the workbook is closed, when
    // the validations are written out.
    STAILQ_FOREACH(added, sheet_->data_validations, list_pointers) {
        added->validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
    }
    return {};
}

Result<> SheetWriter::set_autofilter(std::size_t column_count, std::size_t last_row) {
    // Turns a count into the last index, so 5 columns end at column 4. A count of 0 wraps to the
    // largest size_t, which to_column clamps to a column that the library refuses.
    return check_code(
        worksheet_autofilter(sheet_, 0, 0, to_row(last_row), to_column(column_count - 1)));
}

// The workbook owns the returned format, so it must not be used after the close. Running out of
// memory throws here instead of giving a Result.
CellFormat WorkbookWriter::add_format(const CellStyle& style) {
    lxw_format* const format = workbook_add_format(workbook_);
    if (format == nullptr) {
        throw std::bad_alloc();
    }
    format_set_font_name(format, style.font);
    format_set_font_size(format, style.size);
    if (style.is_bold) {
        format_set_bold(format);
    }
    if (style.color) {
        format_set_font_color(format, *style.color);
    }
    if (style.fill) {
        // No pattern is set: given only a background colour, the library makes the fill solid.
        format_set_bg_color(format, *style.fill);
    }
    if (style.border) {
        format_set_border(format, LXW_BORDER_THIN);
        format_set_border_color(format, *style.border);
    }
    if (style.is_centered) {
        format_set_align(format, LXW_ALIGN_CENTER);
    }
    if (style.wraps) {
        // Does not undo the centring above, as the library keeps horizontal and vertical alignment
        // apart.
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        format_set_text_wrap(format);
    }
    if (style.is_text) {
        format_set_num_format(format, "@");
    }
    return format;
}

Result<SheetWriter> WorkbookWriter::add_sheet(const std::string& name) {
    // Adding a sheet reports failure only as null, so the name is checked first to get the exact
    // reason, such as a duplicate or a name that is too long.
    TRY(check_code(workbook_validate_sheet_name(workbook_, name.c_str())));
    lxw_worksheet* const sheet = workbook_add_worksheet(workbook_, name.c_str());
    if (sheet == nullptr) {
        return fail(lxw_strerror(LXW_ERROR_CREATING_TMPFILE));
    }
    return SheetWriter(sheet);
}

Result<> write_workbook(const Path& path, const std::function<Result<>(WorkbookWriter&)>& fill,
                        Access access) {
    // Holds `fill` by reference, so it must not be called after write_workbook returns.
    const auto write = [&](const Path& sibling) { return write_new_workbook(sibling, fill); };
    return replace_file(path, write, access);
}

} // namespace ostrel
