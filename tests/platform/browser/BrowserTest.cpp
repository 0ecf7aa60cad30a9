#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../files/TempDirectory.h"
#include "platform/browser/RecordingBrowser.h"
#include "platform/browser/SystemBrowser.h"

using namespace platform;
using platform::testing::TempDirectory;

namespace {

TEST(BrowserTest, OnlyWebAddressesAreOpened) {
    for (const std::string url : {"http://example.com/web/member/PassChange.do",
                                  "HTTPS://example.com", "https://h:8080/p?q=1#f"}) {
        EXPECT_TRUE(Browser::isWebUrl(url)) << url;
    }
    for (const std::string url :
         {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "ftp://host/x",
          "example.com", "", "http://", "https:///path", "http://host/a b", "http://host/\n",
          " http://host", "--help"}) {
        EXPECT_FALSE(Browser::isWebUrl(url)) << url;
    }
    RecordingBrowser browser;
    EXPECT_FALSE(browser.open("file:///etc/passwd"));
    EXPECT_TRUE(browser.open("http://example.com"));
    EXPECT_EQ(browser.opened(), std::vector<std::string>{"http://example.com"});
}

TEST(BrowserTest, SystemBrowserPassesTheAddressAsOneArgumentWithoutAShell) {
    TempDirectory temp;
    const auto opener = temp / "opener";
    const auto record = temp / "args";
    platform::testing::writeText(
        opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + (temp / "partial").string() +
                    "\"\nmv \"" + (temp / "partial").string() + "\" \"" + record.string() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    SystemBrowser browser(opener.string());
    const std::string url = "http://h/x?a=1;touch${IFS}pwned&b=$(id)";
    ASSERT_TRUE(browser.open(url));
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(platform::testing::readText(record), "1|" + url + "|");
    EXPECT_FALSE(std::filesystem::exists(temp / "pwned"));
    EXPECT_FALSE(browser.open("javascript:alert(1)"));
}

TEST(BrowserTest, MissingOpenerIsReportedNotThrown) {
    SystemBrowser browser("/nonexistent/zado-opener");
    EXPECT_FALSE(browser.open("http://example.com"));
}

}  // namespace
