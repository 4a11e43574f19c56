#include "portal/answers.h"

#include "base/text.h"
#include "json/read.h"

namespace ostrel {
namespace {

/// The string literal that starts the text, quotes included; empty when none does.
std::string_view leading_literal(std::string_view text) {
    if (text.starts_with('"')) {
        for (std::size_t at = 1; at < text.size(); at += text[at] == '\\' ? 2U : 1U) {
            if (text[at] == '"') {
                return text.substr(0, at + 1);
            }
        }
    }
    return {};
}

/// The first string that stands under this key, at whatever depth.
std::string find_string_member(std::string_view text, std::string_view key) {
    const std::string quoted_key = fmt::format(R"("{}")", key);
    while (const auto halves = split_once(text, quoted_key)) {
        text = trim(halves->second);
        if (!text.starts_with(':')) {
            continue;
        }
        if (auto value = json::read_text<std::string>(leading_literal(trim(text.substr(1))))) {
            return std::move(*value);
        }
    }
    return {};
}

} // namespace

bool holds_member(std::string_view answer, std::string_view key, std::string_view value) {
    return contains(answer, fmt::format(R"("{}":"{}")", key, value)) ||
           contains(answer, fmt::format(R"("{}": "{}")", key, value));
}

bool says_session_expired(std::string_view answer) {
    return contains_any(answer, {"登录超时", R"("isLogin":"timeout")"});
}

bool says_success(std::string_view answer) {
    return holds_member(answer, "returnCode", "0000");
}

bool is_failed_response(std::string_view answer) {
    return is_blank(answer) || holds_member(answer, "flag", "failed") ||
           holds_member(answer, "code", "FAILED") || contains(answer, "r is empty");
}

Result<PortalUser> parse_portal_user_info(std::string_view answer) {
    if (is_failed_response(answer)) {
        return fail("未登录");
    }
    if (!holds_member(answer, "code", "000000")) {
        return fail("用户信息接口返回非成功码");
    }
    PortalUser user{
        .name = find_string_member(answer, "name"),
        .empNo = find_string_member(answer, "empNo"),
        .roles = find_string_member(answer, "roles"),
    };
    if (is_blank(user.empNo)) {
        user.empNo = user.name;
    }
    if (is_blank(user.empNo)) {
        return fail("用户信息响应缺少姓名/工号");
    }
    return user;
}

} // namespace ostrel
