#include "todo_engine/regex.h"

#include <array>
#include <new>
#include <string>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace ostrel {
namespace {

constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF |
                                   PCRE2_DOLLAR_ENDONLY | PCRE2_NEVER_BACKSLASH_C;

/// PCRE2's own default: far more steps than any sound pattern needs on a customer's field, yet a
/// bound on one that backtracks without end. A limit of 100,000 failed `.*a.*b` on a matching
/// value of 502 characters.
constexpr std::uint32_t kMatchLimit = 10'000'000;

PCRE2_SPTR units_of(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

template <class T>
auto owned(T* object, void (*release)(T*)) {
    if (object == nullptr) {
        throw std::bad_alloc();
    }
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

} // namespace

Regex::Regex(pcre2_code* code) : code_(code, pcre2_code_free) {}

Result<Regex> Regex::compile(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    if (pcre2_code* const code =
            pcre2_compile(units_of(pattern), pattern.size(), kOptions, &error, &offset, nullptr)) {
        return Regex(code);
    }
    std::array<char, 256> reason{};
    pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(reason.data()), reason.size());
    return fail("{} at offset {}", reason.data(), offset);
}

std::optional<std::string_view> Regex::find(std::string_view text) const {
    const auto limits = owned(pcre2_match_context_create(nullptr), pcre2_match_context_free);
    pcre2_set_match_limit(limits.get(), kMatchLimit);
    const auto match = owned(pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    if (pcre2_match(code_.get(), units_of(text), text.size(), 0, 0, match.get(), limits.get()) <
        0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* const ends = pcre2_get_ovector_pointer(match.get());
    return text.substr(ends[0], ends[1] - ends[0]);
}

} // namespace ostrel
