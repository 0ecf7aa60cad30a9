// Draws the room chat panel with lines in its GPU log, the night panel, the chat overlay, the
// quick-phrase picker, the gift picker and the emote chooser as the player sees them, keeps the
// pictures under the build folder (tablechat_shots) for a person to look at, and checks that
// what changes shows: the pixels over the log change when lines are added, and so on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/ui/tablechat/MoFaOptionUI.h"
#include "zado/ui/tablechat/PresentOptionUI.h"
#include "zado/ui/tablechat/QuickChatUI.h"
#include "zado/ui/tablechat/RoomChatUI.h"
#include "zado/ui/tablechat/RoomNightChatUI.h"
#include "zado/ui/tablechat/TableChatUI.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::tablechat {
namespace {

// Size of the rendered frame. The width is also the row stride in changedPixels, so the renderer
// and the pixel copies must use the same value.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// Holds a stage with the GPU layer under its own root, and a renderer that draws the stage into a
// frame. Tests take a picture, change something, take another and count differing pixels. They
// compare against a threshold instead of a stored picture, so small changes in the drawing of
// fonts do not fail them.
class ChatScreenshotTest : public ShellFixture {
protected:
    ChatScreenshotTest() {
        std::filesystem::create_directories(folder);
        // The members below are already built when this runs, so the folder's path and the GPU
        // layer can be used here.
        gpu->showGameLogicGpuUI();
    }
    // The frame's pixels, row by row.
    std::vector<uint32_t> shoot(const std::string& name) {
        // Lets delayed work finish before drawing; a log, for instance, scrolls only ten after its
        // last line.
        loop.advance(20);
        renderer.render();
        // A picture that cannot be written fails the test but does not end it, so the pixels are
        // still compared.
        EXPECT_TRUE(renderer.writePng((folder / (name + ".png")).string())) << name;
        std::vector<uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                pixels.push_back(renderer.frame().pixel(x, y));
            }
        }
        return pixels;
    }
    // The area includes x0 and y0 but not x1 and y1. Both pictures must be full frames from
    // shoot().
    static int changedPixels(const std::vector<uint32_t>& before,
                             const std::vector<uint32_t>& after, int x0, int y0, int x1, int y1) {
        int changed = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Rows lie one after another: the point (20, 140) is at 140 * 720 + 20 = 100820.
                const std::size_t at = static_cast<std::size_t>(y) * kWidth + x;
                changed += before[at] != after[at] ? 1 : 0;
            }
        }
        return changed;
    }

    const std::filesystem::path folder = std::filesystem::path(ZADO_BINARY_DIR) / "tablechat_shots";
    std::shared_ptr<lobby::GameGpuUI> gpu =
        stage.gpuRoot().addChild(std::make_shared<lobby::GameGpuUI>());
    platform::Renderer renderer{stage, kWidth, kHeight};
};

TEST_F(ChatScreenshotTest, TheRoomChatLogShowsThroughItsPanel) {
    auto panel = stage.addChild(RoomChatUI::create(gpu->getGameChatPane(), loop));
    panel->setTableId(12);
    // The banners go in before the first picture, so the difference comes from the added lines and
    // not from them.
    panel->initChatText();
    const auto before = shoot("RoomChatUI_empty");
    panel->addChatText(ChatEntry{ChatLineMarkup::paragraph({{"#fffedc", "【公共】"},
                                                            {"#fffedc", "Wolf-"},
                                                            {"#fffedc", "alice:"},
                                                            {"#fffedc", "大家好"}})});
    panel->addFaGuanChatText(std::string("1号投给了2号"));
    panel->addFaGuanChatText(std::string("请3号玩家请发言"));
    // The area is 680 by 120, or 81600 pixels; over 400 changed ones are enough to show that text
    // from the GPU layer is visible through the panel.
    EXPECT_GT(changedPixels(before, shoot("RoomChatUI"), 20, 140, 700, 260), 400);
}

TEST_F(ChatScreenshotTest, TheNightPanelOverlayAndPickerDraw) {
    auto night = stage.addChild(std::make_shared<RoomNightChatUI>());
    night->setY(995 - 600);
    night->initChatText(ChatLineMarkup::teamBanner(false));
    night->addSystemTeamChatText(std::string("2号是卧底"));
    auto picker = stage.addChild(std::make_shared<QuickChatUI>());
    picker->setPosition((kWidth - picker->width()) / 2, 40);
    // Taken with the night panel and the picker already up, so what differs in the next picture is
    // due to the overlay.
    const auto plain = shoot("RoomNightChatUI_QuickChatUI");
    auto overlay = stage.addChild(std::make_shared<TableChatUI>());
    overlay->setInputChatText("今天出3号");
    // The overlay dims the whole screen.
    EXPECT_GT(changedPixels(plain, shoot("TableChatUI"), 0, 0, kWidth, kHeight),
              kWidth * kHeight / 2);
}

TEST_F(ChatScreenshotTest, TheGiftPickerShowsItsGiftsAndItsRecipientList) {
    platform::ScriptedHttpClient http;
    web::WebRequestPoster poster{http};
    auto picker = stage.addChild(std::make_shared<PresentOptionUI>(poster, loop));
    picker->setHong(1);
    picker->initUI();
    picker->setDefaultAccepterText("小明", "2");
    picker->setPresentSendUserNameTextUI("我自己");
    picker->sendXMLToServer("http://service");
    // The request has been sent but not answered yet, so this shows the picker with no gifts in
    // its grid.
    const auto empty = shoot("PresentOptionUI_empty");
    // Answers the first request made, counting from 0. The gifts differ on purpose: the second has
    // a price with a fraction, and the third leaves out its price and bonuses, so drawing must
    // cope with absent fields.
    http.respond(0,
                 "<root><GamePresent><id>1</id><remark>玫瑰</remark><type>1</type><price>10</price>"
                 "<addknown>1</addknown><addcharm>2</addcharm></GamePresent><GamePresent><id>2</id>"
                 "<remark>钻戒</remark><type>1</type><price>99.9</price><addmoney>1</addmoney>"
                 "</GamePresent><GamePresent><id>3</id><remark>蛋糕</remark><type>1</type>"
                 "</GamePresent></root>");
    const auto loaded = shoot("PresentOptionUI");
    EXPECT_GT(changedPixels(empty, loaded, 72, 635, 652, 1017), 2000) << "the grid's gifts";
    // Entries are an id, a comma and a name. The last name holds < and &, which must be drawn as
    // characters and not read as markup.
    picker->showViewPresentAccepterUI({"0,Ann", "2,小明", "11,a<b&c"});
    EXPECT_GT(changedPixels(loaded, shoot("ViewPresentAccepterUI"), 0, 0, kWidth, kHeight),
              kWidth * kHeight / 2);
}

TEST_F(ChatScreenshotTest, TheEmoteChooserShowsEachTabsEmotes) {
    auto chooser = stage.addChild(std::make_shared<MoFaOptionUI>());
    chooser->showUIByIndex(0, 3);
    const auto ordinary = shoot("MoFaOptionUI");
    chooser->showUIByIndex(2, 3);
    chooser->setOptMessage();
    // The sun tab has one row of emotes fewer than the ordinary one.
    EXPECT_GT(changedPixels(ordinary, shoot("MoFaOptionUI_sun"), 98, 902, 632, 1022), 2000);
}

}  // namespace
}  // namespace zado::ui::tablechat
