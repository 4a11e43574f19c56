#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/clock.h"

// What the built-in rules and the rule packs both ask of a customer's data.
namespace ostrel {

/// Blank, or one of the dashes that stand for no value.
bool is_missing(std::string_view text);

/// The trimmed text, or `otherwise` when it is missing.
std::string_view present_or(std::string_view text, std::string_view otherwise);

/// One mobile or landline number of mainland China.
bool is_valid_phone(std::string_view text);

/// Whether any of the numbers in a phone field is valid.
bool has_valid_phone(std::string_view text);

/// The day on which an identity document expires; none when it never does or nobody can tell.
std::optional<Date> parse_id_validity(std::string_view text);

/// Negative once the document has expired.
std::optional<std::int64_t> days_until_expiry(std::string_view validity, Date today);

} // namespace ostrel
