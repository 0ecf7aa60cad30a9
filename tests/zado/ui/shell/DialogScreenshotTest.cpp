// Renders each shared dialog as the player sees it and keeps the pictures in the test's temp
// folder (set ZADO_SHOT_DIR to keep them elsewhere) for a person to look at. The checks make
// sure that each dialog's text is drawn in its colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/render/Renderer.h"
#include "support/ShellFixture.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/GradeIconUI.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/ui/shell/PostGoPageConutTextUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"

using namespace zado::ui::shell;

namespace {

std::filesystem::path shotFolder() {
    const char* chosen = std::getenv("ZADO_SHOT_DIR");
    std::filesystem::path folder =
        chosen != nullptr ? std::filesystem::path(chosen)
                          : std::filesystem::path(::testing::TempDir()) / "shell_dialogs";
    std::filesystem::create_directories(folder);
    return folder;
}

class DialogScreenshotTest : public ShellFixture {
protected:
    DialogScreenshotTest() {
        // A lobby-like screen beneath, so the dimming shows.
        auto screen = stage.addChild(std::make_shared<platform::Sprite>());
        screen->graphics().beginFill(0x3A6EA5);
        screen->graphics().drawRect(0, 0, 720, 1280);
        screen->graphics().endFill();
    }

    // Renders the stage and returns how many pixels carry the colour.
    int shoot(const std::string& name, uint32_t rgb) {
        platform::Renderer renderer(stage, 720, 1280);
        renderer.render();
        const auto path = shotFolder() / (name + ".png");
        EXPECT_TRUE(renderer.writePng(path.string())) << path;
        int count = 0;
        for (int y = 0; y < 1280; ++y) {
            for (int x = 0; x < 720; ++x) {
                if ((renderer.frame().pixel(x, y) & 0xFFFFFF) == rgb) {
                    ++count;
                }
            }
        }
        return count;
    }
    template <typename Dialog>
    std::shared_ptr<Dialog> centred(std::shared_ptr<Dialog> dialog) {
        DialogParts::centreOnDesignArea(*dialog);
        stage.addChild(dialog);
        return dialog;
    }
};

TEST_F(DialogScreenshotTest, EveryDialogShowsItsText) {
    // The prompt and the line detach themselves before they raise their showing event, on
    // which the owner adds them.
    auto prompt = std::make_shared<MessageSimUI>();
    prompt->setMessage("请检查网络是否已经连接");
    centred(prompt);
    EXPECT_GT(shoot("MessageSimUI", 0xFEE900), 50);
    prompt->close();

    auto busy = centred(std::make_shared<SystemInfomationForm>());
    busy->setMessageText("正在获取游戏数据...");
    EXPECT_GT(shoot("SystemInfomationForm", 0x6BFFFA), 50);
    busy->removeSystemInfomationForm();

    auto ask = centred(std::make_shared<CommonAskForm>());
    ask->showAskFormInfo(CommonAskForm::kTypeQuit, "是否现在退出游戏");
    EXPECT_GT(shoot("CommonAskForm", 0xFFFFFF), 50);
    ask->clickCancel();

    auto confirm = centred(std::make_shared<ConfirmForm>());
    confirm->setJLabelText("确定要购买这张道具卡吗?");
    EXPECT_GT(shoot("ConfirmForm", 0xFFFFFF), 50);
    confirm->closeConfirm();

    auto dialog = centred(std::make_shared<MsgDiaUI>());
    dialog->setUIText("系统消息:本局游戏已经结束,感谢参与。");
    dialog->showAllBtn(MsgDiaUI::kBothButtons);
    EXPECT_GT(shoot("MsgDiaUI", 0xFFFFFF), 50);
    stage.removeChild(dialog.get());

    auto line = std::make_shared<LaBaUI>();
    line->setPosition(10, 10);
    line->setLaBaMessage("【喇叭】玩家甲:今晚一起玩吧!");
    stage.addChild(line);
    line->setWidth(710, true);
    EXPECT_GT(shoot("LaBaUI", 0xFFF95D), 50);
    line->close();

    auto goPage = stage.addChild(std::make_shared<PostGoPageConutTextUI>());
    goPage->setValue("12");
    EXPECT_GT(shoot("PostGoPageConutTextUI", 0x000000), 50);
    stage.removeChild(goPage.get());

    auto badge = stage.addChild(std::make_shared<GradeIconUI>());
    badge->setPosition(340, 620);
    badge->setScale(4, 4);
    badge->showIcon(13);
    EXPECT_GT(shoot("GradeIconUI", 0xEEEEEE), 5);
}

}  // namespace
