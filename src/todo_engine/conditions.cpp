#include "todo_engine/conditions.h"

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "json/write.h"
#include "todo_rules/checks.h"

namespace ostrel {
namespace {

using Operand = std::optional<std::string>;

std::string scalar_text(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_float()) {
        return json::write(value.get<double>());
    }
    return value.is_number() || value.is_boolean() ? value.dump() : "";
}

bool is_listed(std::string_view value, const Json& list) {
    return std::ranges::any_of(list, [value = trim(value)](const Json& element) {
        return element.is_string() && trim(element.get<std::string_view>()) == value;
    });
}

template <class Compare>
bool compare_years(std::string_view value, const Operand& operand, Compare compare) {
    const auto left = parse_age_years(value);
    const auto right = operand ? parse_age_years(*operand) : std::nullopt;
    return left && right && compare(*left, *right);
}

/// Compares numbers of days, not dates, so that no count can reach beyond the calendar.
bool expires_within(std::string_view validity, const Operand& operand, Date today) {
    const auto limit = operand ? parse_number<std::int64_t>(trim(*operand)) : std::nullopt;
    const auto days_left = days_until_expiry(validity, today);
    return limit && days_left && *days_left >= 0 && *days_left <= *limit;
}

} // namespace

bool is_empty_token(std::string_view text) {
    text = trim(text);
    return is_missing(text) || text == "\\N" || (text.size() == 4 && ascii_lower(text) == "null");
}

std::optional<std::uint32_t> parse_age_years(std::string_view text) {
    text = trim(text);
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    const std::string_view unit = text.substr(digits.size());
    const auto number = parse_number<std::uint32_t>(digits);
    if (!number || unit.empty() || unit.starts_with("岁")) {
        return number;
    }
    const bool is_infant =
        unit.starts_with("月") || unit.starts_with("个月") || unit.starts_with("天");
    return is_infant ? std::optional(0U) : std::nullopt;
}

std::optional<std::string> resolve_cond_value(const Cond& cond, const RuleRow& row,
                                              const ByName<Json>& params) {
    if (cond.value.is_null()) {
        return std::nullopt;
    }
    if (const auto name = param_named_by(cond.value)) {
        const auto param = params.find(*name);
        return param == params.end() ? std::nullopt : Operand(scalar_text(param->second));
    }
    std::string text = scalar_text(cond.value);
    return text.starts_with('$') ? std::string(row[std::string_view(text).substr(1)])
                                 : std::move(text);
}

bool holds(const Cond& cond, const RuleRow& row, const ByName<Json>& params, Date today) {
    const std::string_view value = row[cond.field];
    const Operand operand = resolve_cond_value(cond, row, params);
    switch (cond.op) {
        case CondOp::Empty:
            return is_empty_token(value);
        case CondOp::NotEmpty:
            return !is_empty_token(value);
        case CondOp::Eq:
            return operand && trim(value) == trim(*operand);
        case CondOp::Ne:
            return operand && trim(value) != trim(*operand);
        case CondOp::In:
            return is_listed(value, cond.value);
        case CondOp::NotIn:
            return !is_listed(value, cond.value);
        case CondOp::Contains:
            return operand && !operand->empty() && contains(value, *operand);
        case CondOp::NotContains:
            return operand && !contains(value, *operand);
        case CondOp::Regex:
            return cond.compiled && cond.compiled->find(value);
        case CondOp::Lt:
            return compare_years(value, operand, std::less());
        case CondOp::Le:
            return compare_years(value, operand, std::less_equal());
        case CondOp::Gt:
            return compare_years(value, operand, std::greater());
        case CondOp::Ge:
            return compare_years(value, operand, std::greater_equal());
        case CondOp::Expired:
            return days_until_expiry(value, today).value_or(0) < 0;
        case CondOp::ExpiringWithinDays:
            return expires_within(value, operand, today);
        case CondOp::PhoneInvalid:
            return !is_empty_token(value) && !has_valid_phone(value);
    }
    return false;
}

} // namespace ostrel
