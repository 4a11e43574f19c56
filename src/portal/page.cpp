#include "portal/page.h"

#include <algorithm>
#include <thread>

#include "base/crypto.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "json/document.h"
#include "json/read.h"
#include "json/write.h"
#include "portal/addresses.h"
#include "portal/embed.h"
#include "portal/scripts.h"

namespace ostrel {
namespace {

constexpr std::chrono::milliseconds kPollPause(120);

Result<ScriptAnswer> await(std::future<ScriptAnswer> answer, std::chrono::milliseconds patience) {
    if (answer.wait_for(patience) != std::future_status::ready) {
        return fail("页面脚本超时");
    }
    try {
        return answer.get();
    } catch (const std::future_error&) {
        return fail("页面脚本通道关闭");
    }
}

} // namespace

Result<> PortalPage::admit(std::string_view url) const {
    if (portal_ != nullptr && !is_portal_url(url, *portal_)) {
        return fail("当前页面不是业务站");
    }
    return {};
}

Result<std::string> PortalPage::eval_biz_script(std::string expression) const {
    TRY_ASSIGN(const std::string address, require_view_address(view_));
    TRY(admit(address));
    TRY_ASSIGN(const ScriptAnswer answer, await(view_.evaluate(std::move(expression)), patience));
    TRY(admit(answer.origin));
    return decode_script_result(answer.value);
}

Result<std::string> PortalPage::eval_biz_async_script(std::string_view expression) const {
    // The view cannot await a promise, so the page parks the outcome in a slot of its window.
    TRY_ASSIGN(const std::string unique, random_bytes(8));
    const std::string slot = json::write("__ostrelSlot" + to_hex(unique));
    const std::string task = fmt::format("async () => ({})", expression);
    TRY(eval_biz_script(script_call(kSlotStartScript, {slot, task})));
    const ScopeExit clear([&] { view_.evaluate(script_call(kSlotClearScript, {slot})); });
    return await_slot(slot);
}

Result<std::string> PortalPage::await_slot(std::string_view slot) const {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        TRY_ASSIGN(const std::string text, eval_biz_script(script_call(kSlotPollScript, {slot})));
        const Result<json::Document> parsed = json::Document::parse(text);
        if (!parsed) {
            return fail("解析异步脚本状态失败: {} / {}", parsed.error(), text);
        }
        if (const json::Node state = parsed->root(); state["done"].is_true()) {
            if (state["ok"].is_true()) {
                return std::string(state["val"].string());
            }
            const std::string_view reason = state["err"].string();
            return fail(std::string(reason.empty() ? "页面异步脚本失败" : reason));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return fail("页面异步脚本超时");
        }
        std::this_thread::sleep_for(kPollPause);
    }
}

std::string decode_script_result(std::string_view value) {
    if (Result<std::string> text = json::read_text<std::string>(value)) {
        return std::move(*text);
    }
    std::string_view bare = trim(value);
    bare.remove_prefix(std::min(bare.find_first_not_of('"'), bare.size()));
    bare.remove_suffix(bare.size() - (bare.find_last_not_of('"') + 1));
    return std::string(bare);
}

} // namespace ostrel
