#include "shell/context/security_policy.h"

#include <algorithm>

#include "base/crypto.h"

namespace ostrel {
namespace {

constexpr std::string_view kHead = "<head>";

/// Widens one directive, if the policy has it, by the page's nonces and the given sources.
Result<> widen(std::string& policy, std::string_view directive, std::string& html,
               std::string_view placeholder, std::string sources) {
    const std::size_t start = policy.find(directive);
    if (start == std::string::npos) {
        return {};
    }
    for (auto at = html.find(placeholder); at != std::string::npos;
         at = html.find(placeholder, at)) {
        TRY_ASSIGN(const std::string random, random_bytes(16));
        const std::string nonce = to_hex(random);
        html.replace(at, placeholder.size(), nonce);
        sources += fmt::format(" 'nonce-{}'", nonce);
    }
    policy.insert(std::min(policy.find(';', start), policy.size()), sources);
    return {};
}

} // namespace

Result<std::string> with_policy(std::string html, std::string_view policy,
                                std::string_view script_hashes) {
    std::string widened(policy);
    TRY(widen(widened, "style-src ", html, "__OSTREL_STYLE_NONCE__", ""));
    TRY(widen(widened, "script-src ", html, "__OSTREL_SCRIPT_NONCE__", std::string(script_hashes)));

    const std::size_t head = html.find(kHead);
    if (head == std::string::npos) {
        return fail("a page without {} cannot carry the security policy", kHead);
    }
    html.insert(
        head + kHead.size(),
        fmt::format(R"(<meta http-equiv="Content-Security-Policy" content="{}">)", widened));
    return html;
}

} // namespace ostrel
