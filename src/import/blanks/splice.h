#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Edits the XML of the base workbook as plain text, so that all else stays byte for byte. Not for
// files from outside.
namespace ostrel {

/// Every tag that starts with the prefix.
std::vector<std::string_view> xml_tags(std::string_view xml, std::string_view prefix);

/// Still escaped.
std::optional<std::string_view> xml_attr(std::string_view tag, std::string_view name);

std::string xml_escaped(std::string_view text);

/// Keeps the rows 1 to `keep`, and ends the sheet's ranges there.
std::string trim_sheet_rows(std::string worksheet, std::size_t keep);

/// Puts the block where the schema wants it, in the place of any that was there.
std::string replace_validations(std::string worksheet, std::string_view block);

} // namespace ostrel
