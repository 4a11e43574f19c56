#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "base/result.h"

struct pcre2_real_code_8;

namespace ostrel {

/// A compiled, Unicode-aware pattern. Copies share it, and any thread may use it.
class Regex {
public:
    static Result<Regex> compile(std::string_view pattern);

    /// The first match, as a piece of the text. A search that takes too many steps finds nothing,
    /// so that no pattern can hold an export up.
    std::optional<std::string_view> find(std::string_view text) const;

private:
    explicit Regex(pcre2_real_code_8* code);

    std::shared_ptr<pcre2_real_code_8> code_;
};

} // namespace ostrel
