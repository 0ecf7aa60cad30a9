/*
 * Checks the host that puts the shared dialogs, the loudspeaker line and the backdrop on the entry
 * sprite. Some calls go to the host itself and others through PublicCommonUICollection, which
 * reaches the same objects because the host registers them there. Being on display is read from a
 * view's parent.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Sprite.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/main/ShellDialogHost.h"

using zado::common::PublicCommonUICollection;
using zado::main::ShellDialogHost;

namespace {

class ShellDialogHostTest : public ShellFixture {
protected:
    // Must stay above the host, which is built from the sprite it points to.
    std::shared_ptr<platform::Sprite> entry = stage.addChild(std::make_shared<platform::Sprite>());
    ShellDialogHost host{*entry, loop};
};

TEST_F(ShellDialogHostTest, DialogsAreCentredRegisteredAndShownOnTop) {
    // The dialogs have different types, so they are cast to one base for the list. They are
    // centred in the 720 by 1280 design area before being shown.
    for (const platform::DisplayObject* dialog :
         {static_cast<const platform::DisplayObject*>(host.prompt().get()),
          static_cast<const platform::DisplayObject*>(host.askForm().get()),
          static_cast<const platform::DisplayObject*>(host.systemMessage().get())}) {
        EXPECT_DOUBLE_EQ(dialog->x(), (720 - dialog->width()) / 2) << dialog->name();
        EXPECT_DOUBLE_EQ(dialog->y(), (1280 - dialog->height()) / 2) << dialog->name();
    }
    // A screen at index 0 shows that dialogs go above existing children, the later one on top.
    auto screen = entry->addChild(std::make_shared<platform::Sprite>());
    PublicCommonUICollection::setSysMessage("正在获取游戏数据...");
    host.setMessage("请检查网络是否已经连接");
    ASSERT_EQ(entry->numChildren(), 3u);
    EXPECT_EQ(entry->getChildAt(1), host.systemMessage());
    EXPECT_EQ(entry->getChildAt(2), host.prompt());

    host.setSysMessage("again");
    EXPECT_EQ(entry->getChildAt(2), host.systemMessage()) << "a new text brings it to the top";
    host.removeSysMessage();
    // A second removal finds the message already detached and must do nothing.
    host.removeSysMessage();
    EXPECT_FALSE(host.systemMessage()->parent());
}

TEST_F(ShellDialogHostTest, TheLoudspeakerLineShowsOnlyOverTheLobby) {
    host.startLaBa();
    const auto line = host.laBa();
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->x(), 10);
    EXPECT_DOUBLE_EQ(line->y(), 10);
    host.startLaBa();
    EXPECT_EQ(host.laBa(), line) << "one line for the whole process";

    PublicCommonUICollection::setLaBaMessage("no lobby yet");
    EXPECT_FALSE(line->parent());
    // Waiting does not help: a message that came without a lobby must not turn up later.
    loop.advance(15000);
    EXPECT_FALSE(line->parent());

    auto lobby = std::make_shared<platform::Sprite>();
    // Knowing the lobby is not enough; it also has to be on display when a message arrives, so the
    // next one is still not shown.
    host.setLobbyController(lobby);
    PublicCommonUICollection::setLaBaMessage("lobby not shown");
    EXPECT_FALSE(line->parent());
    entry->addChild(lobby);
    PublicCommonUICollection::setLaBaMessage("lobby shown");
    EXPECT_EQ(line->parent(), entry.get());
    PublicCommonUICollection::setLaBaWidth(710, true);

    host.removeXiaoLaBaUI();
    EXPECT_FALSE(line->parent());
    // The text is hidden along with the detached line, so an old message is not visible when the
    // line returns.
    EXPECT_FALSE(line->getChildByName("messageText")->visible());
    host.removeXiaoLaBaUI();
}

TEST_F(ShellDialogHostTest, TheOwnBackdropIsDetachedOnlyWhenShown) {
    // The backdrop has no parent yet, so this first call must leave things as they are.
    host.removeTransparentShelterUI();
    entry->addChild(host.shelter());
    host.removeTransparentShelterUI();
    EXPECT_FALSE(host.shelter()->parent());
}

}  // namespace
