/*
 * Checks that an update notice shows its link line whatever the target is, and that a tap on it
 * opens only the http and https targets. The fixture puts a recording browser behind URLUtil for
 * the length of a test, and the test runs a table of targets through a new notice each time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/browser/RecordingBrowser.h"
#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/UpdateMessageSimUI.h"
#include "zado/util/URLUtil.h"

namespace {

using zado::ui::shell::UpdateMessageSimUI;

class UpdateMessageSimUITest : public ShellFixture {
protected:
    UpdateMessageSimUITest() { zado::util::URLUtil::setBrowser(&browser); }
    // Runs before the browser member is destroyed, so URLUtil is not left pointing at a dead
    // object.
    ~UpdateMessageSimUITest() override { zado::util::URLUtil::setBrowser(nullptr); }

    platform::RecordingBrowser browser;
};

TEST_F(UpdateMessageSimUITest, TheLinkLineIsShownForEveryTargetAndOpensOnlyWebAddresses) {
    struct Case {
        std::string target;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"http://dl.example/zado.apk", {"http://dl.example/zado.apk"}},
        {"https://dl.example/zado.apk", {"https://dl.example/zado.apk"}},
        {"请下载最新安装包", {}},
        {"", {}},
        {"file:///etc/passwd", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Assigning in place empties the record while the pointer held by URLUtil stays valid.
        browser = platform::RecordingBrowser();
        auto notice = std::make_shared<UpdateMessageSimUI>();
        stage.addChild(notice);
        notice->setMessage("客户端版本过低，无法正常登陆游戏!", c.target);

        auto* link = platform::ViewFinder::findByName(*notice, "updateLinkText");
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->visible());
        EXPECT_EQ(static_cast<platform::TextField*>(link)->text(), UpdateMessageSimUI::kLinkText);
        ASSERT_TRUE(tapOn(*link));
        EXPECT_EQ(browser.opened(), c.opened);
        stage.removeChild(notice.get());
    }
}

}  // namespace
