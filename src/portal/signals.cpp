#include "portal/signals.h"

#include "json/document.h"
#include "portal/page.h"
#include "portal/scripts.h"

namespace ostrel {

Result<BizPageSignals> poll_biz_page_signals(PortalView& view) {
    TRY_ASSIGN(const std::string text,
               PortalPage(view).eval_biz_script(script_call(kPageSignalsScript)));
    const Result<json::Document> parsed = json::Document::parse(text);
    if (!parsed) {
        return fail("解析页面信号失败: {}", parsed.error());
    }
    auto signals = json::read_texts<BizPageSignals>(parsed->root(), &json::Node::string);
    signals.hintAt = parsed->root()["hintAt"].integer<std::int64_t>().value_or(0);
    return signals;
}

} // namespace ostrel
