#include "shop/customer_service.h"

#include "http/url.h"

namespace ostrel {

Result<> open_customer_service(Launcher& launcher, const AppConfig& config) {
    std::string url = config.customerServiceUrl;
    if (url.empty() && !config.h5BaseUrl.empty()) {
        url = config.h5BaseUrl + "/ostrel/customer_service/index.html";
    }
    if (url.empty()) {
        return fail("未配置客服地址（CUSTOMER_SERVICE_URL / H5_BASE_URL）");
    }
    if (const Result<> valid = check_web_url(url); !valid) {
        return fail("客服地址无效: {}", valid.error());
    }
    launcher.open_customer_service(url);
    return {};
}

} // namespace ostrel
