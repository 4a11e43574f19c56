// Gives the input to each reader of the portal's answers, as the answer of every endpoint at once.
// None may fail other than by its result, and from an answer in UTF-8 each reads only UTF-8: what
// they read goes to the store, the page and the workbooks.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "../tests/support/desktop.h"
#include "base/utf8.h"
#include "collect/client_list.h"
#include "collect/save_batch.h"
#include "export/customer.h"
#include "export/policy_detail.h"
#include "filter_items/filter_groups.h"
#include "json/write.h"
#include "portal/answers.h"
#include "portal/page.h"
#include "portal/signals.h"

namespace ostrel {
namespace {

/// Whether the answer at hand is UTF-8, and so must be all that is read from it.
bool answer_is_text = true;

void expect_utf8(std::initializer_list<std::string_view> texts) {
    if (!answer_is_text) {
        return;
    }
    for (const std::string_view text : texts) {
        if (!is_valid_utf8(text)) {
            std::abort();
        }
    }
}

template <class T>
void expect_utf8(const Result<T>& result) {
    if (!result) {
        expect_utf8({result.error()});
    }
}

void read_client_list(std::string_view answer) {
    const Result<ClientListPage> page = parse_client_list_page(answer);
    expect_utf8(page);
    if (!page) {
        return;
    }
    for (const CacheClientItem& item : page->items) {
        if (item.clientMainId.empty()) {
            std::abort(); // one without an identity is left out
        }
        expect_utf8({json::write(item)});
    }
    for (const CollectTableRow& row : cache_items_to_table_rows(page->items)) {
        expect_utf8({json::write(row)});
    }
}

void read_filter_items(std::string_view answer) {
    const Dicts groups = parse_portal_filter_items(answer);
    (void)filter_items_usable(groups);
    (void)has_portal_search_codes(groups);
    expect_utf8({json::write(groups)});
}

void read_user_info(std::string_view answer) {
    (void)says_session_expired(answer);
    (void)is_failed_response(answer);
    const Result<PortalUser> user = parse_portal_user_info(answer);
    expect_utf8(user);
    if (user) {
        expect_utf8({user->name, user->empNo, user->roles});
    }
}

void read_customer_and_policies(std::string_view answer) {
    const DetailResult stored{.clientMainId = "c",
                              .clientName = "客户",
                              .detailJson = std::string(answer),
                              .polJson = std::string(answer)};
    for (const Customer& customer : read_customers({stored, stored})) {
        expect_utf8({json::write(customer.basic), customer.main_phones, customer.policy_phones,
                     json::write(customer.policies), customer.gender()});
        (void)customer.is_incomplete();
    }
}

void read_policy(std::string_view answer) {
    const PolicyDetail detail = read_policy_detail(answer);
    expect_utf8({json::write(detail.basics), detail.applicant_name, detail.applicant_phone,
                 detail.insured_name, detail.plan_names, detail.death_beneficiary_names,
                 json::write(detail.plans), json::write(detail.beneficiaries)});
    (void)parse_sort_int(answer);
}

/// What the page's own scripts answer: the view hands over the value as it is.
void read_page(std::string_view answer) {
    expect_utf8({decode_script_result(answer)});
    FakeView view;
    view.url = "about:blank";
    view.engine = [&](const std::string& /*expression*/, std::promise<ScriptAnswer> promise) {
        promise.set_value({"about:blank", std::string(answer)});
    };
    const Result<BizPageSignals> signals = poll_biz_page_signals(view);
    expect_utf8(signals);
    if (signals) {
        expect_utf8({json::write(*signals)});
    }
}

} // namespace
} // namespace ostrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    ostrel::answer_is_text = ostrel::is_valid_utf8(answer);
    ostrel::read_client_list(answer);
    ostrel::read_filter_items(answer);
    ostrel::read_user_info(answer);
    ostrel::read_customer_and_policies(answer);
    ostrel::read_policy(answer);
    ostrel::read_page(answer);
    return 0;
}
