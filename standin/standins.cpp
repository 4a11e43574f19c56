#include "standin/standins.h"

#include "app_config/app_config.h"

namespace ostrel::standin {

Standins::Standins(std::size_t customer_count, int first_port)
    : portal(first_port == 0 ? 0 : first_port + 1, customer_count, faults),
      service(first_port, load_app_config({}).appKey, load_app_config({}).appSecret, faults) {}

std::string Standins::settings() const {
    return fmt::format(
        "[Shop]\nApiBaseUrl={}/index.php?s=/api\nCustomerServiceUrl={}\n"
        "[Portal]\nAccountOrigin={}\nAgentOrigin={}\nSalesOrigin={}\nLoginOrigin={}\nDomain={}\n",
        service.site.origin(), service.site.origin() + kCustomerServicePath,
        portal.account.origin(), portal.agent.origin(), portal.sales.origin(),
        portal.login.origin(), kHost);
}

} // namespace ostrel::standin
