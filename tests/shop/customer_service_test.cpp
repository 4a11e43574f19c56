#include "shop/customer_service.h"

#include <gmock/gmock.h>

#include "support/desktop.h"
#include "support/results.h"

namespace ostrel {
namespace {

TEST(CustomerService, OpensAWebAddressAndNothingElse) {
    RecordedLaunches launcher;
    const auto open = [&](const char* own, const char* base) {
        return failure_of(
            open_customer_service(launcher, {.h5BaseUrl = base, .customerServiceUrl = own}));
    };
    EXPECT_THAT(open("", ""), testing::StartsWith("未配置客服地址"));
    EXPECT_THAT(open("no address", "https://h5"), testing::StartsWith("客服地址无效: "));
    EXPECT_THAT(open("file:///etc/passwd", ""), testing::StartsWith("客服地址无效: "));
    open("https://help/", "https://h5");
    open("", "https://h5");
    EXPECT_THAT(launcher.log,
                testing::ElementsAre("open https://help/",
                                     "open https://h5/ostrel/customer_service/index.html"));
}

} // namespace
} // namespace ostrel
