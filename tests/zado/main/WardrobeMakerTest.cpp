/*
 * Runs the wardrobe on top of the real lobby shell and follows one figure widget from the personal
 * panel into the wardrobe and back. The fixture builds the lobby, opens the personal page and
 * notes where the figure sits among the panel's children. Each test then opens the wardrobe by a
 * tap, answers its web request with scripted XML, picks an item and compares three things: the
 * widget, the stored user and the messages sent to the game server. A reply comes only when a test
 * gives it, so the steps must follow the order of the requests.
 */
#include "zado/main/WardrobeMaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/LobbyFixture.h"
#include "support/OverlayStandInUI.h"
#include "zado/ui/lobby/PersonalPanelRefresh.h"
#include "zado/ui/lobby/ScrollPaneLobbyShell.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {
namespace {

using userplayer::ChoiceSeat;

// The lobby controller with the real lobby shell and the real wardrobe: the personal panel's
// my-figure button opens it, and its close gives the figure back to the panel.
class WardrobeMakerTest : public testsupport::LobbyFixture {
protected:
    WardrobeMakerTest() {
        ::common::util::StaticHttpClientContainer::setHttpClient(&pictures);
        user->setUrl("http://service");
        user->setYuanXing(1);
        // The saved hair is 3 while the wardrobe offers 8 and 9, so the number on the figure shows
        // whether it wears the saved or a picked look.
        user->setFaXing(3);
        user->setYiFu(3);
        user->setTaoZhuang(-1);
        rebuildChoiceSeat([this](std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
            auto makers = zado::testsupport::OverlayStandInUI::makers();
            // The maker keeps its own shared pointer to renWuUtil, because the original is moved
            // into the shell below.
            makers.wardrobe = [this, renWuUtil] {
                return WardrobeMaker::make(renWuUtil, poster, loop);
            };
            TableMakers::makeGpuViewHolder();
            // panel() and figure() reach through this pointer, so they can be used only after the
            // factory has run.
            real = std::make_shared<ui::lobby::ScrollPaneLobbyShell>(
                std::move(renWuUtil), ChoiceSeat::gameGpuUI, std::move(makers), loop);
            return real;
        });
        handOver();
        // The table catalogue's notice would cover the panel.
        sysMessage->removeSystemInfomationForm();
        choiceSeat->clickBottomFunction(ChoiceSeat::PERSONAL_PAGE);
        // Taken while the panel still owns the figure, before the wardrobe borrows it.
        builtIndex = panel().getChildIndex(&figure());
    }
    // The container is static and holds the address of a member, so it is cleared here, before the
    // members are destroyed.
    ~WardrobeMakerTest() override {
        ::common::util::StaticHttpClientContainer::setHttpClient(nullptr);
    }

    // Opens the wardrobe from the personal panel; it owns hair 8 and 9 for body model 1.
    void openWardrobe() {
        ASSERT_TRUE(testsupport::TestFinger::tap(stage, "myFigureBtn"));
        // Answers the newest request, which must be the one the tap has just sent. The rows' order
        // matters: hair 8 comes first and lands on XingXiangItemUI0, hair 9 on XingXiangItemUI1.
        web.respond(web.requestCount() - 1,
                    "<root><r><wpid>1</wpid><itemtype>faxing</itemtype><itemnumber>8</itemnumber>"
                    "<yuanxing>1</yuanxing></r><r><wpid>2</wpid><itemtype>faxing</itemtype>"
                    "<itemnumber>9</itemnumber><yuanxing>1</yuanxing></r></root>");
    }
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but runs on.
    void tap(const char* name) { ASSERT_TRUE(testsupport::TestFinger::tap(stage, name)); }
    const ui::lobby::LobbyRenWuInfoUI& panel() const { return *real->pane()->lobbyRenWuInfoUI(); }
    const platform::DisplayObject& figure() const { return *panel().getRenWuFigureUI(); }
    // The panel has its widget back where it built it, under its light, as the player sees it.
    void expectFigureBackOnPanel() const {
        EXPECT_EQ(figure().parent(), &panel());
        // The parent alone proves too little: a figure appended as the last child would have the
        // same parent but could cover the light.
        EXPECT_EQ(panel().getChildIndex(&figure()), builtIndex);
        EXPECT_TRUE(figure().isShown());
        EXPECT_DOUBLE_EQ(figure().x(), 40);
        EXPECT_DOUBLE_EQ(figure().y(), 143);
        EXPECT_DOUBLE_EQ(figure().scaleX(), 1);
        EXPECT_DOUBLE_EQ(figure().scaleY(), 1);
    }
    int shownHair() const { return panel().getRenWuFigureUI()->renWuUI().parts()[entity::kFaXing]; }
    int sentNotices() const {
        int count = 0;
        for (const std::string& message : sink->sent) {
            // The comparison adds 0 or 1, so a message counts once however often it holds the
            // name.
            count += message.find("ClientWoDeXingXiang") != std::string::npos;
        }
        return count;
    }

    platform::ScriptedHttpClient web;
    platform::ScriptedHttpClient pictures;
    web::WebRequestPoster poster{web};
    std::shared_ptr<ui::lobby::ScrollPaneLobbyShell> real;
    int builtIndex = -1;
};

TEST_F(WardrobeMakerTest, ClosingWithoutSavingGivesThePanelBackWithTheSavedFigure) {
    openWardrobe();
    EXPECT_EQ(static_cast<const void*>(figure().parent()),
              platform::ViewFinder::findShown(stage, "WoDeXingXiangPane"))
        << "the wardrobe borrows the figure";
    EXPECT_DOUBLE_EQ(figure().scaleX(), 0.8);
    tap("XingXiangItemUI0");
    // Picking an item dresses the shared widget at once; the checks after the close show that the
    // user's own hair number stays 3.
    EXPECT_EQ(shownHair(), 8);
    tap("WoDeXingXiangCloseBtn");
    EXPECT_EQ(platform::ViewFinder::findShown(stage, "WoDeXingXiangPane"), nullptr);
    expectFigureBackOnPanel();
    EXPECT_EQ(shownHair(), 3);
    EXPECT_EQ(user->getFaXing(), 3);
    EXPECT_EQ(sentNotices(), 0);
}

TEST_F(WardrobeMakerTest, ASavedFigureReachesTheGameServerAndStaysOnThePanel) {
    openWardrobe();
    tap("XingXiangItemUI1");
    tap("BaoCunXingXiangButtonPic");
    web.respond(web.requestCount() - 1, "<root><flg>0</flg></root>");
    EXPECT_EQ(sentNotices(), 1) << "the lobby handed the wardrobe its game socket";
    // The second item, hair 9, becomes the user's hair once the save is answered with flg 0, and
    // closing must then keep it instead of going back to 3.
    EXPECT_EQ(user->getFaXing(), 9);
    prompt->close();
    tap("WoDeXingXiangCloseBtn");
    expectFigureBackOnPanel();
    EXPECT_EQ(shownHair(), 9);
}

}  // namespace
}  // namespace zado::main
