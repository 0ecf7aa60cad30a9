// Renders each dialog and panel of the table screen with the headless renderer into the build
// folder, for a person to look at; each picture must show more than the empty backdrop.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/table/GamePane.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

// Holds one table pane above the GPU layer it draws its chat through. build() must be called
// before shoot(), since the pane is null until then.
class TableScreenshotTest : public ShellFixture {
protected:
    // The two statics are set first, because TableVariant::current() is asked while the pane is
    // being made. The GPU layer must show its game view before its chat pane is handed over.
    void build(const char* variant) {
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        util::ApplicationConst::CLIENTTYPE = "mobile";
        // The room-chat logs show through the GPU layer's chat holder, as at a real table.
        gpu->showGameLogicGpuUI();
        pane = stage.addChild(std::make_shared<GamePane>(nullptr, util::TableVariant::current(),
                                                         loop, gpu->getGameChatPane()));
        pane->initNewGameUI(40);
        pane->initChatText("");
    }
    // Writes the frame and returns how many distinct colours it holds.
    std::size_t shoot(const std::string& name) {
        // Lets one frame interval pass, so that work waiting for the next frame is done before the
        // picture is taken.
        loop.advance(platform::EventLoop::kDefaultFrameIntervalMs);
        platform::Renderer renderer(stage, 720, 1280);
        renderer.render();
        const auto path = std::filesystem::path(ZADO_BINARY_DIR) / ("table-" + name + ".png");
        EXPECT_TRUE(renderer.writePng(path.string()));
        std::vector<uint32_t> colours;
        const auto& frame = renderer.frame();
        // Looks at each seventh pixel both ways: 103 columns by 183 rows, 18849 samples for a 720
        // by 1280 frame. The result is therefore a lower bound, and a small detail may be missed.
        for (int y = 0; y < frame.height(); y += 7) {
            for (int x = 0; x < frame.width(); x += 7) {
                colours.push_back(frame.pixel(x, y));
            }
        }
        // std::unique drops only neighbours that are equal, so the colours must be sorted first:
        // 3, 1, 3 becomes 1, 3, 3 and counts as 2.
        std::sort(colours.begin(), colours.end());
        return static_cast<std::size_t>(std::unique(colours.begin(), colours.end()) -
                                        colours.begin());
    }
    // Built from the base fixture's stage, which exists before this member, so the layer is in
    // place when build() runs.
    std::shared_ptr<lobby::GameGpuUI> gpu =
        stage.gpuRoot().addChild(std::make_shared<lobby::GameGpuUI>());
    std::shared_ptr<GamePane> pane;
};

TEST_F(TableScreenshotTest, EachDialogAndPanelIsDrawn) {
    build("text");
    struct Shot {
        const char* name;
        std::function<void()> open;
    };
    // The order matters: the shots share one pane and each starts from what the one before left.
    // That is why the menu shot sets the night background back to 0 and the kick request first
    // removes the kick dialog.
    const std::vector<Shot> shots = {
        {"chat",
         [&] {
             pane->addFaGuanChatText("【信息】:3号玩家身份是侦探");
             pane->addFaGuanChatText("【信息】:2号投给了5号");
             pane->addChatText(
                 "<p><font size=\"+3\" color=\"#FFFFFF\">(1号)</font><font size=\"+3\" "
                 "color=\"#99d7eb\">大家好</font></p>");
             pane->setShaShouNumText("3");
             pane->setJingChaNumText("3");
             pane->setPingMinNumText("6");
             pane->showShenFenPaiTextUIByTableId(40);
             pane->showShenFen("2");
         }},
        {"room-chat",
         [&] {
             pane->parts().chat().showAllChatInfo();
             // Gives the slide four of its steps before the frame is taken, so the picture does
             // not catch it at its start.
             loop.advance(4 * RoomChatSlide::kStepMs);
         }},
        {"night",
         [&] {
             pane->setGameRoomBG(1);
             pane->addSystemTeamChatText("请卧底选择要攻击的玩家");
         }},
        {"menu",
         [&] {
             pane->setGameRoomBG(0);
             pane->parts().chat().showAllChatInfo();
             loop.advance(4 * RoomChatSlide::kStepMs);
             pane->parts().toggleMenu();
         }},
        {"kick",
         [&] {
             // The first player has a family, written with a dash after it; the second has none,
             // so that entry starts with the comma.
             pane->setFZKickList({"家族A-,玩家甲,3号", ",玩家乙,5号"}, "丙,丁:家族B,");
             pane->showFZKickDiaUI(3);
         }},
        {"kick-request",
         [&] {
             pane->removeFZKickDiaUI();
             pane->showKickRequestForm("12", "玩家甲发起投票\n请玩家乙离开房间，\n您是否同意？");
         }},
        {"proposal",
         [&] {
             pane->removeKickRequestForm();
             pane->showUserProposeNotice("玩家乙");
         }},
        {"spectators",
         [&] {
             // Declining is what takes the proposal off the screen here. A failed ASSERT leaves
             // only this lambda, so the picture is still taken.
             ASSERT_TRUE(tapOn(*pane->parts().proposal()->getNoAgreeBtn()));
             pane->setPangGuanZheList("旁观者甲,旁观者乙,旁观者丙");
             pane->parts().showPangGuanZhe();
         }},
        {"game-over",
         [&] {
             std::string html;
             // Twenty-four coloured paragraphs give the box a long text to lay out.
             for (int i = 1; i <= 24; ++i) {
                 html += "<p><font color=\"#FFFF00\">" + std::to_string(i) +
                         "号玩家</font> 胜利 +10</p>";
             }
             pane->showGameOverMsgDiaUI(html);
         }},
        {"profile",
         [&] { pane->showDialogRenWu("", "", 9, "玩家甲", 130, 20, "侦探学徒", "家族A", ""); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        shot.open();
        // At least four sampled colours are needed. The check does not stop the loop, so the later
        // pictures are written even if one is too plain.
        EXPECT_GT(shoot(shot.name), 3u);
    }
}

TEST_F(TableScreenshotTest, TheVoiceKickDialogIsDrawn) {
    // The voice table gets its own test because the variant is fixed when the pane is built.
    build("yuyin");
    pane->setFZKickList({"家族A-,玩家甲,3号", ",玩家乙,5号"}, "丙,丁:家族B,");
    pane->showFZKickDiaUI(2);
    EXPECT_GT(shoot("kick-voice"), 3u);
}

TEST_F(TableScreenshotTest, TheVoiceMenuIsDrawn) {
    build("yuyin");
    // Both entries are switched on before the menu opens, so that the picture includes them.
    pane->showMoFaPic();
    pane->showKickPlayerPic();
    pane->parts().toggleMenu();
    EXPECT_GT(shoot("menu-voice"), 3u);
}

}  // namespace
}  // namespace zado::ui::table
