#include "app_config/app_config.h"

#include <gtest/gtest.h>

#include "app_config/deployment.h"
#include "support/temp_folder.h"

namespace ostrel {
namespace {

AppConfig load(std::string_view settings) {
    const TempFolder folder;
    folder.write("Ostrel.ini", settings);
    return load_app_config(folder.path());
}

TEST(AppConfig, ReadsItsKeysAndKeepsTheOtherDefaults) {
    const AppConfig config = load(
        "; comment\r\n[ Shop ]\r\n\u3000ApiBaseUrl = https://a.test/?s=/api/\\/ \r\n"
        "H5BaseUrl=///\nAppKey=first\nAppKey=a=b ; c\n#AppKey=x\nAppSecret=x\nAppSecret=\nstray\n"
        "[demo]\nEmpNo=7\n[Portal]\nAgentOrigin=https://agent.p.test/\nDomain=p.test");
    EXPECT_EQ(config.shopApiBase, "https://a.test/?s=/api");
    EXPECT_EQ(config.h5BaseUrl, "");
    EXPECT_EQ(config.appKey, "a=b ; c");
    EXPECT_EQ(config.appSecret, kDeployment.app_secret);
    EXPECT_EQ(config.demoEmpNo, config.demoExternalUid);
    EXPECT_TRUE(config.customerServiceUrl.starts_with(kDeployment.service_root));
    EXPECT_EQ(config.agentOrigin, "https://agent.p.test");
    EXPECT_EQ(config.portalDomain, "p.test");
    EXPECT_EQ(config.loginOrigin, kDeployment.login_origin);
}

TEST(AppConfig, SwitchesTheDumpOnOnlyWhenClearlyAsked) {
    for (const std::string value : {"1", "10", "ON", "yes", "True"}) {
        EXPECT_TRUE(load("[Debug]\nSaveHttpDump=" + value).saveHttpDump) << value;
    }
    // As Windows editors save UTF-8.
    EXPECT_TRUE(load("\uFEFF[Debug]\r\nSaveHttpDump=1\r\n").saveHttpDump);
    for (const char* settings :
         {"", "[Debug]\nSaveHttpDump=y", "[Debug]\nSaveHttpDump=2", "Debug.SaveHttpDump=1",
          "\uFEFF\uFEFF[Debug]\nSaveHttpDump=1", "[Debug]\nSaveHttpDump=1\n;\xBF\xCD"}) {
        EXPECT_FALSE(load(settings).saveHttpDump) << settings;
    }
}

TEST(AppConfig, ReadsOnlyTheFirstFileThatExists) {
    const TempFolder folder;
    folder.write("CorvaneTool.ini/a folder is no file", "");
    folder.write("Ostrel.ini", "[Shop]\nAppKey=second");
    folder.write("ostrel.ini", "[Shop]\nAppKey=third\n[Debug]\nSaveHttpDump=1");
    const AppConfig config = load_app_config(folder.path());
    EXPECT_EQ(config.appKey, "second");
    EXPECT_FALSE(config.saveHttpDump);
}

} // namespace
} // namespace ostrel
