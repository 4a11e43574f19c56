#include "collect/client_list.h"

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "json/document.h"
#include "portal/answers.h"

namespace ostrel {
namespace {

std::string_view name_of(json::Node customer) {
    for (const std::string_view key : {"clientName", "showName", "nickName"}) {
        if (const std::string_view name = trim(customer[key].string()); !name.empty()) {
            return name;
        }
    }
    return {};
}

CacheClientItem read_customer(json::Node customer) {
    auto item = json::read_texts<CacheClientItem>(customer, &json::Node::string);
    item.clientName = name_of(customer);
    if (!customer["clientSex"].is_string()) {
        item.clientSex = customer["sex"].string();
    }
    item.payloadJson.clear();
    return item;
}

} // namespace

Result<ClientListPage> parse_client_list_page(std::string_view answer) {
    if (contains(answer, "登录超时") || holds_member(answer, "isLogin", "timeout") ||
        !says_success(answer)) {
        return fail("接口 returnCode 非 0000");
    }
    const Result<json::Document> parsed = json::Document::parse(answer);
    if (!parsed) {
        return fail("JSON 解析失败: {}", parsed.error());
    }
    const json::Node root = parsed->root();
    const json::Node list =
        root["clientList"].is_array() ? root["clientList"] : root["data"]["clientList"];
    if (!list.is_array()) {
        return fail("响应缺少 clientList");
    }

    const json::Node paging =
        root["pageBean"].is_object() ? root["pageBean"] : root["data"]["pageBean"];
    ClientListPage page{
        .totalResults = paging["totalResults"].integer<std::int32_t>().value_or(0),
        .totalPages = paging["totalPageSize"].integer<std::int32_t>().value_or(0),
        .currentPage = paging["currentPage"].integer<std::int32_t>().value_or(0),
        .hasNext = paging["isHaveNext"].is_true() || paging["nextpage"].is_true(),
    };
    const std::vector<json::Node> customers = list.elements();
    page.items.reserve(customers.size());
    for (const json::Node customer : customers) {
        if (!customer["clientMainId"].string().empty()) {
            page.items.push_back(read_customer(customer));
        }
    }
    return page;
}

Result<ClientListPage> fetch_client_list_page(PortalClient& client, const ClientListQuery& query,
                                              std::int32_t page_no) {
    const Json body = {
        {"clientListConditionVO", query.condition},
        {"pageNo", page_no},
        {"pageSize", query.page_size},
        {"searchTypeNoAndValueDTOS", query.searches},
        {"usePagePlugin", "Y"},
    };
    const std::string tag = fmt::format("page{}", page_no);
    TRY_ASSIGN(const std::string answer,
               client.portal_post_json(
                   {.url = query.url, .body = body, .kind = query.dump_kind, .tag = tag}));
    Result<ClientListPage> page = parse_client_list_page(answer);
    if (!page && says_session_expired(answer)) {
        return fail("登录会话已超时");
    }
    return page;
}

} // namespace ostrel
