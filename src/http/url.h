#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace ostrel {

/// The parts of an absolute address that say whom it reaches.
struct Origin {
    std::string scheme;
    /// In lower case.
    std::string host;
    /// The scheme's own when the address names none.
    std::string port;

    bool operator==(const Origin&) const = default;
};

/// Fails with the parser's description of the fault.
Result<Origin> parse_origin(std::string_view url);

/// Fails, with the reason, for all but an http or https address.
Result<> check_web_url(std::string_view url);

/// True for the domain itself and the hosts below it, not for one that merely ends like it.
bool is_in_domain(std::string_view host, std::string_view domain);

} // namespace ostrel
