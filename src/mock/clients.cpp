#include "mock/clients.h"

#include <algorithm>
#include <string_view>

#include "json/read.h"

namespace ostrel {

/// Written and embedded by the build; see mock_data/.
extern const std::string_view kMockClients;

const std::vector<CacheClientItem>& mock_clients() {
    static const auto clients = json::read_text<std::vector<CacheClientItem>>(kMockClients).value();
    return clients;
}

std::vector<CacheClientItem> mock_client_page(std::int32_t page_no, std::int32_t page_size) {
    const std::vector<CacheClientItem>& clients = mock_clients();
    const auto end_of_page = [&](std::int64_t page) {
        const std::int64_t position = page * std::max(page_size, 1);
        return clients.begin() + std::min<std::int64_t>(position, std::ssize(clients));
    };
    page_no = std::max(page_no, 1);
    return {end_of_page(page_no - 1), end_of_page(page_no)};
}

} // namespace ostrel
