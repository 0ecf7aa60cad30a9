// Renders each shared dialog as the player sees it and keeps the pictures in the test's temp
// folder (set ZADO_SHOT_DIR to keep them elsewhere) for a person to look at. Each dialog is
// drawn twice, once without its text: the check is that the text turns clearly more pixels to
// its colour than the dialog has of that colour without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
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

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

std::filesystem::path shotFolder() {
    const char* chosen = std::getenv("ZADO_SHOT_DIR");
    std::filesystem::path folder =
        chosen != nullptr ? std::filesystem::path(chosen)
                          : std::filesystem::path(::testing::TempDir()) / "shell_dialogs";
    std::filesystem::create_directories(folder);
    return folder;
}

// One view to draw: it shows itself on the stage with its text or with none, and gives back
// what takes it away again.
struct ShotCase {
    const char* name;
    uint32_t textRgb;
    // The fewest pixels that the text must turn to its colour.
    int minimumAdded;
    std::function<std::function<void()>(platform::Stage& stage, platform::EventLoop& loop,
                                        bool withText)>
        show;
};

std::string textIf(bool withText, const char* text) {
    return withText ? text : "";
}

constexpr int kDialogTextPixels = 300;

// A dialog that its owner centres on the design area and adds before it sets the text.
template <typename Dialog>
ShotCase centredDialog(const char* name, uint32_t rgb, const char* text,
                       std::function<void(Dialog&, const std::string&)> setText,
                       std::function<void(platform::Stage&, Dialog&)> takeAway) {
    return {name, rgb, kDialogTextPixels,
            [=](platform::Stage& stage, platform::EventLoop& loop,
                bool withText) -> std::function<void()> {
                auto dialog = makeViewOn<Dialog>(loop);
                DialogParts::centreOnDesignArea(*dialog);
                stage.addChild(dialog);
                setText(*dialog, textIf(withText, text));
                return [&stage, dialog, takeAway] { takeAway(stage, *dialog); };
            }};
}

const std::vector<ShotCase>& shotCases() {
    static const std::vector<ShotCase> kCases{
        {"MessageSimUI", 0xFEE900, kDialogTextPixels,
         [](platform::Stage& stage, platform::EventLoop& loop,
            bool withText) -> std::function<void()> {
             // The prompt detaches itself before it raises its showing event, on which the
             // owner adds it.
             auto prompt = std::make_shared<MessageSimUI>(loop);
             prompt->setMessage(textIf(withText, "请检查网络是否已经连接"));
             DialogParts::centreOnDesignArea(*prompt);
             stage.addChild(prompt);
             return [prompt] { prompt->close(); };
         }},
        centredDialog<SystemInfomationForm>(
            "SystemInfomationForm", 0x6BFFFA, "正在获取游戏数据...",
            [](auto& busy, const std::string& text) { busy.setMessageText(text); },
            [](platform::Stage&, auto& busy) { busy.removeSystemInfomationForm(); }),
        centredDialog<CommonAskForm>(
            "CommonAskForm", 0xFFFFFF, "是否现在退出游戏",
            [](auto& ask, const std::string& text) {
                ask.showAskFormInfo(CommonAskForm::kTypeQuit, text);
            },
            [](platform::Stage&, auto& ask) { ask.clickCancel(); }),
        centredDialog<ConfirmForm>(
            "ConfirmForm", 0xFFFFFF, "确定要购买这张道具卡吗?",
            [](auto& confirm, const std::string& text) { confirm.setJLabelText(text); },
            [](platform::Stage&, auto& confirm) { confirm.closeConfirm(); }),
        centredDialog<MsgDiaUI>(
            "MsgDiaUI", 0xFFFFFF, "系统消息:本局游戏已经结束,感谢参与。",
            [](auto& dialog, const std::string& text) {
                dialog.setUIText(text);
                dialog.showAllBtn(MsgDiaUI::kBothButtons);
            },
            [](platform::Stage& stage, auto& dialog) { stage.removeChild(&dialog); }),
        {"LaBaUI", 0xFFF95D, kDialogTextPixels,
         [](platform::Stage& stage, platform::EventLoop& loop,
            bool withText) -> std::function<void()> {
             auto line = std::make_shared<LaBaUI>(loop);
             line->setPosition(10, 10);
             line->setLaBaMessage(textIf(withText, "【喇叭】玩家甲:今晚一起玩吧!"));
             stage.addChild(line);
             line->setWidth(710, true);
             return [line] { line->close(); };
         }},
        {"PostGoPageConutTextUI", 0x000000, 50,
         [](platform::Stage& stage, platform::EventLoop&, bool withText) -> std::function<void()> {
             auto goPage = stage.addChild(std::make_shared<PostGoPageConutTextUI>());
             goPage->setValue(textIf(withText, "12"));
             return [&stage, goPage] { stage.removeChild(goPage.get()); };
         }},
        {"GradeIconUI", 0xEEEEEE, 50,
         [](platform::Stage& stage, platform::EventLoop&, bool withText) -> std::function<void()> {
             // The badge's "text" is its picture and digit.
             auto badge = stage.addChild(std::make_shared<GradeIconUI>());
             badge->setPosition(340, 620);
             badge->setScale(4, 4);
             if (withText) {
                 badge->showIcon(13);
             }
             return [&stage, badge] { stage.removeChild(badge.get()); };
         }},
    };
    return kCases;
}

class DialogScreenshotTest : public ShellFixture {
protected:
    DialogScreenshotTest() {
        // A lobby-like screen beneath, so the dimming shows.
        auto screen = stage.addChild(std::make_shared<platform::Sprite>());
        screen->graphics().beginFill(0x3A6EA5);
        screen->graphics().drawRect(0, 0, kWidth, kHeight);
        screen->graphics().endFill();
    }

    // Renders the stage, keeps the picture and returns where it carries the colour.
    std::vector<bool> shoot(const std::string& name, uint32_t rgb) {
        platform::Renderer renderer(stage, kWidth, kHeight);
        renderer.render();
        const auto path = shotFolder() / (name + ".png");
        EXPECT_TRUE(renderer.writePng(path.string())) << path;
        std::vector<bool> coloured(static_cast<std::size_t>(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                coloured[static_cast<std::size_t>(y) * kWidth + x] =
                    (renderer.frame().pixel(x, y) & 0xFFFFFF) == rgb;
            }
        }
        return coloured;
    }
    // Shows the case, shoots it and takes it away again.
    std::vector<bool> shootCase(const ShotCase& shot, bool withText) {
        const auto takeAway = shot.show(stage, loop, withText);
        auto coloured =
            shoot(std::string(shot.name) + (withText ? "" : "_without_text"), shot.textRgb);
        takeAway();
        return coloured;
    }
};

TEST_F(DialogScreenshotTest, EveryDialogsTextAddsItsColourToTheDialogWithoutIt) {
    for (const ShotCase& shot : shotCases()) {
        SCOPED_TRACE(shot.name);
        const std::vector<bool> without = shootCase(shot, false);
        const std::vector<bool> with = shootCase(shot, true);
        int added = 0;
        for (std::size_t i = 0; i < with.size(); ++i) {
            added += with[i] && !without[i] ? 1 : 0;
        }
        EXPECT_GT(added, shot.minimumAdded);
    }
}

}  // namespace
