/*
 * Lists the sheets of an xlsx package and reads their cells on demand. The package's relationships
 * lead to the workbook part, and that part's own relationships lead from sheet ids to worksheet
 * parts. Listing notes the date mode and gives each worksheet a callback. The first callback to
 * run also loads the styles and shared strings, which cell values refer to, so nothing large is
 * read just to list names.
 */
#include <memory>
#include <utility>

#include "base/text.h"
#include "sheet/escape.h"
#include "sheet/read/formats.h"
#include "sheet/read/xlsx_cells.h"

namespace ostrel {
namespace {

// Has to be owned by a shared_ptr, as the callbacks of the sheets share in its ownership.
class XlsxWorkbook : public std::enable_shared_from_this<XlsxWorkbook> {
public:
    XlsxWorkbook(ZipReader archive, CellStore& store)
        : package_(std::move(archive), store), store_(store) {}

    Result<std::vector<SheetSource>> list_sheets() {
        if (!package_.has("_rels/.rels")) {
            return fail(kNotAWorkbook);
        }
        TRY_ASSIGN(const Relationships roots, package_.relationships_of(""));
        const std::string part = part_of_type(roots, "officeDocument");
        // Binary workbooks have the same relationship but a main part ending in ".bin". Part names
        // are already in lower case here, so the test holds for any spelling.
        if (!part.ends_with(".xml")) {
            return fail(kNotAWorkbook);
        }
        // Needed before the elements are read, since each sheet is looked up in it by id.
        TRY_ASSIGN(relationships_, package_.relationships_of(part));

        std::vector<SheetSource> sheets;
        const auto on_element = [&](std::string_view name, XmlAttributes attributes) -> Result<> {
            if (name == "workbookPr") {
                const std::string_view flag = attributes["date1904"];
                styles_.counts_from_1904 |= flag == "1" || flag == "true";
            } else if (name == "sheet") {
                TRY_ASSIGN(sheets.emplace_back(), source_of(attributes));
            }
            return {};
        };
        TRY(package_.for_each_element(part, on_element));
        // Another kind of document, such as a text, also has an XML main part, but no sheets in
        // it.
        if (sheets.empty()) {
            return fail(kNotAWorkbook);
        }
        return sheets;
    }

private:
    Result<SheetSource> source_of(XmlAttributes sheet) {
        SheetSource source{std::string(sheet["name"])};
        unescape_cell_text(source.name);
        TRY(store_.count_entry(source.name.size()));
        // The attribute is written with a prefix, as "r:id", which the lookup passes over;
        // "sheetId" is another name and does not match.
        const std::string_view id = sheet["id"];
        if (id.empty()) {
            return source; // a macro module, left from an older format
        }
        const auto found = relationships_.find(id);
        if (found == relationships_.end()) {
            return fail(kDamaged);
        }
        // Chart sheets and the like keep their name in the list but have no cells to read.
        if (found->second.type == "worksheet") {
            // The reference points into `relationships_`, which is not changed after listing and
            // lives as long as `self`. The package and its store are used again when this runs.
            source.read_cells = [self = shared_from_this(), &part = found->second.part] {
                return self->read_sheet(part);
            };
        }
        return source;
    }

    Result<> read_sheet(std::string_view part) {
        // True from the first call on, so that a second sheet does not add the same strings and
        // styles again.
        if (!std::exchange(has_tables_, true)) {
            TRY(read_tables());
        }
        return read_worksheet(package_, part, styles_, store_);
    }

    /// Some writers name these parts and then leave them out.
    Result<> read_tables() {
        if (const auto part = part_of_type(relationships_, "styles"); package_.has(part)) {
            TRY(read_styles(part));
        }
        const auto part = part_of_type(relationships_, "sharedStrings");
        return package_.has(part) ? read_shared_strings(package_, part, store_) : Result<>();
    }

    Result<> read_styles(std::string_view part) {
        // Remembers which list the walk is in, as elements come one at a time without their
        // parents. Only an "xf" under "cellXfs" is a style that cells refer to; counting those
        // under "cellStyleXfs" would shift the numbers.
        std::string list; // named styles and conditional formats have the same elements
        return package_.for_each_element(part, [&](std::string_view name, XmlAttributes element) {
            // Without an id, format 0 is taken. For elements that have no such attribute the value
            // goes unused.
            const auto id = parse_number<std::uint32_t>(element["numFmtId"]).value_or(0);
            if (name == "numFmts" || name == "cellXfs" || name == "cellStyleXfs" ||
                name == "dxfs") {
                list = name;
            } else if (name == "numFmt" && list == "numFmts") {
                styles_.define_format(id, element["formatCode"]);
                return store_.count_entry();
            } else if (name == "xf" && list == "cellXfs") {
                // Added in the order of the part, because the "s" of a cell is a position in this
                // list.
                styles_.add_style(id);
                return store_.count_entry();
            }
            return Result<>();
        });
    }

    Package package_;
    CellStore& store_;
    Relationships relationships_;
    NumberStyles styles_;
    bool has_tables_ = false;
};

} // namespace

Result<std::vector<SheetSource>> list_xlsx_sheets(std::string_view archive, CellStore& store) {
    // Kept as a result instead of passed straight on, so that the zip reader's reason can be put
    // behind the general message.
    Result<ZipReader> entries = ZipReader::from_bytes(archive);
    if (!entries) {
        return fail("{}（{}）", kDamaged, entries.error());
    }
    return std::make_shared<XlsxWorkbook>(std::move(*entries), store)->list_sheets();
}

} // namespace ostrel
