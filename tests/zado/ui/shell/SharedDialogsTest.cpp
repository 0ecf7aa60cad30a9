/*
 * Drives the shell's shared dialogs with simulated taps and time, and checks when they appear,
 * what they raise and when they leave. Some dialogs ask to be shown through an add event, which
 * hosted answers by putting them on the host sprite; the others are added by the test itself.
 * record collects raised events in order, and loop.advance moves the time, so that a stay can be
 * checked to the millisecond. DialogNoticesTest builds on the same fixture and also listens to the
 * stage's notice board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/sound/RecordingSoundPlayer.h"
#include "support/ShellFixture.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"
#include "zado/ui/shell/UpdateMessageSimUI.h"

using platform::Sprite;
using platform::TextField;
using zado::ui::shell::CommonAskForm;
using zado::ui::shell::ConfirmForm;
using zado::ui::shell::EventInfoObject;
using zado::ui::shell::LaBaUI;
using zado::ui::shell::MessageSimUI;
using zado::ui::shell::MsgDiaUI;
using zado::ui::shell::SystemInfomationForm;
using zado::ui::shell::UpdateMessageSimUI;

namespace {

// Each dialog is shown on a host sprite when it asks to be, as the entry object does.
class SharedDialogsTest : public ShellFixture {
protected:
    // Subscribes before the test can set a text, because the first text already makes the dialog
    // ask for its place. The subscription is kept in listeners for as long as the fixture lives.
    template <typename Dialog>
    std::shared_ptr<Dialog> hosted(const char* addEvent) {
        auto dialog = makeViewOn<Dialog>(loop);
        // The listener holds the dialog weakly so that it does not keep it alive; once the dialog
        // is gone the lock fails and nothing is added.
        std::weak_ptr<Dialog> weak = dialog;
        listeners.push_back(dialog->addEventListener(addEvent, [this, weak] {
            if (auto living = weak.lock()) {
                host->addChild(living);
            }
        }));
        return dialog;
    }
    // Each listener copies only the pointer to the name, so the names passed in must outlive the
    // listeners, as string literals do. All listeners write to the one raised list, which
    // therefore also shows the order between different events.
    template <typename Dialog>
    void record(Dialog& dialog, std::vector<const char*> events) {
        for (const char* event : events) {
            listeners.push_back(
                dialog.addEventListener(event, [this, event] { raised.push_back(event); }));
        }
    }
    // A dialog without the field yields a marker text, so the comparison fails with a readable
    // message instead of a null pointer being followed.
    static std::string textOf(const platform::DisplayObjectContainer& dialog) {
        auto field = std::dynamic_pointer_cast<TextField>(dialog.getChildByName("messageText"));
        return field ? field->text() : "<no text field>";
    }

    // The stage belongs to the base class and so exists before this initialiser runs.
    std::shared_ptr<Sprite> host = stage.addChild(std::make_shared<Sprite>());
    std::vector<platform::Subscription> listeners;
    std::vector<std::string> raised;
};

TEST_F(SharedDialogsTest, APromptStays4000MsFromItsLatestText) {
    auto prompt = hosted<MessageSimUI>(MessageSimUI::kAddEvent);
    prompt->setMessage("first");
    EXPECT_TRUE(isShownIn(*prompt, *host));
    loop.advance(1000);
    prompt->setMessage("second");
    EXPECT_EQ(textOf(*prompt), "second");
    // This is 4999 ms after the first text but only 3999 ms after the second, so a timer left from
    // the first would have closed the prompt at 4000.
    loop.advance(3999);
    EXPECT_TRUE(isShownIn(*prompt, *host)) << "the first text's timer must not close the second";
    loop.advance(1);
    EXPECT_FALSE(prompt->parent());
    // A long wait after the closing shows that no other timer brings the prompt back.
    loop.advance(10000);
    EXPECT_FALSE(prompt->parent());
}

TEST_F(SharedDialogsTest, EachPromptShownGivesThePromptSound) {
    platform::RecordingSoundPlayer sounds;
    zado::sound::NwSoundHelper::setSoundPlayer(&sounds);
    auto prompt = hosted<MessageSimUI>(MessageSimUI::kAddEvent);
    prompt->setMessage("first");
    prompt->setMessage("second");
    // Runs out the stay as well, so that a sound given on closing would appear as a third entry.
    loop.advance(MessageSimUI::kStayMs);
    EXPECT_EQ(sounds.played(), (std::vector<std::string>{"EffectPrompt", "EffectPrompt"}));
    // The helper was given the address of a local recorder, so it has to let go of it before the
    // recorder is destroyed.
    zado::sound::NwSoundHelper::setSoundPlayer(nullptr);
}

TEST_F(SharedDialogsTest, ATapAnywhereOnThePromptClosesItAndItsTimer) {
    auto prompt = hosted<MessageSimUI>(MessageSimUI::kAddEvent);
    prompt->setMessage("请检查网络是否已经连接");
    // A point near the corner of the stage stands for anywhere, as opposed to the centred box.
    tap(20, 20);
    EXPECT_FALSE(prompt->parent());
    // The first text came at 0 ms, so its timer would fire at 4000. The second text comes at 3000
    // and is checked at 4500: past that moment, but only 1500 ms into its own stay.
    loop.advance(3000);
    prompt->setMessage("again");
    loop.advance(1500);
    EXPECT_TRUE(isShownIn(*prompt, *host)) << "the earlier timer was stopped by the tap";
}

TEST_F(SharedDialogsTest, ThePromptCentresItsTextOnItsBackground) {
    auto prompt = hosted<MessageSimUI>(MessageSimUI::kAddEvent);
    prompt->setMessage("a rather long prompt text that wraps onto more than one line of the box");
    const auto background = prompt->getChildAt(1);
    auto text = std::dynamic_pointer_cast<TextField>(prompt->getChildByName("messageText"));
    ASSERT_NE(text, nullptr);
    EXPECT_DOUBLE_EQ(background->x(), (720 - background->width()) / 2);
    EXPECT_DOUBLE_EQ(text->width(), 0.8 * background->width());
    // Compares the two middles rather than the tops, because the text is as high as its lines make
    // it; the tolerance allows for rounding in the halves.
    EXPECT_NEAR(text->y() + text->height() / 2, background->y() + background->height() / 2, 1e-9);
    // Makes sure the sample really wraps, otherwise the centring would have been tried on a single
    // line only.
    EXPECT_GT(text->numLines(), 1u);
}

TEST_F(SharedDialogsTest, TheSystemMessageStaysUntilRemovedAndBlocksTheScreen) {
    int beneathTaps = 0;
    // The sprite needs a filled area, since an empty one would offer a tap nothing to hit and the
    // count would stay 0 for the wrong reason.
    auto beneath = host->addChild(std::make_shared<Sprite>());
    beneath->graphics().beginFill(0x00FF00);
    beneath->graphics().drawRect(0, 0, 720, 1280);
    auto counting = beneath->onTap([&beneathTaps] { ++beneathTaps; });

    auto message = hosted<SystemInfomationForm>(SystemInfomationForm::kAddEvent);
    // Removing a message that was never shown must do nothing, and must not spoil the showing that
    // follows.
    message->removeSystemInfomationForm();
    message->setMessageText("正在获取游戏数据...");
    EXPECT_TRUE(isShownIn(*message, *host));
    // Fifteen times the 4000 ms of a prompt, so a similar timer in this dialog would be noticed.
    loop.advance(60000);
    tap(360, 640);
    EXPECT_EQ(beneathTaps, 0);
    EXPECT_EQ(textOf(*message), "正在获取游戏数据...");
    message->removeSystemInfomationForm();
    EXPECT_FALSE(message->parent());
    message->removeSystemInfomationForm();
    // The same point as before now reaches the sprite. This proves that it does hear taps, and
    // that the earlier zero came from the message covering it.
    tap(360, 640);
    EXPECT_EQ(beneathTaps, 1);
}

TEST_F(SharedDialogsTest, APromptCoversTheSystemMessageAndATapClosesOnlyThePrompt) {
    auto message = hosted<SystemInfomationForm>(SystemInfomationForm::kAddEvent);
    auto prompt = hosted<MessageSimUI>(MessageSimUI::kAddEvent);
    message->setMessageText("busy");
    prompt->setMessage("hello");
    // A higher child index is drawn later and so on top: the message came first and has index 0,
    // the prompt has 1.
    EXPECT_EQ(host->getChildIndex(prompt.get()), 1);
    tap(360, 640);
    EXPECT_FALSE(prompt->parent());
    EXPECT_TRUE(isShownIn(*message, *host));
}

TEST_F(SharedDialogsTest, TheLoudspeakerLineLasts15000MsAndShowsTextOnlyWhenAsked) {
    auto line = hosted<LaBaUI>(LaBaUI::kAddEvent);
    auto text = std::dynamic_pointer_cast<TextField>(line->getChildByName("messageText"));
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->visible());
    EXPECT_DOUBLE_EQ(text->boxWidth(), 645);

    line->setLaBaMessage("大喇叭");
    EXPECT_TRUE(isShownIn(*line, *host));
    EXPECT_FALSE(text->visible()) << "the message leaves the visibility alone";
    // With false the call leaves everything as it was: 480 is not taken over and the box stays at
    // 645. Only the call with true both sets the width and shows the text.
    line->setWidth(480, false);
    EXPECT_FALSE(text->visible());
    EXPECT_DOUBLE_EQ(text->boxWidth(), 645);
    line->setWidth(710, true);
    EXPECT_TRUE(text->visible());
    EXPECT_DOUBLE_EQ(text->boxWidth(), 710);
    line->hideMessageText();
    EXPECT_FALSE(text->visible());

    // No time has passed since the message was set, so the line leaves at exactly 15000 ms,
    // although its text was hidden in between.
    loop.advance(14999);
    EXPECT_TRUE(isShownIn(*line, *host));
    loop.advance(1);
    EXPECT_FALSE(line->parent());
    line->setLaBaMessage("again");
    line->setWidth(710, true);
    // The line is shown again with its text visible, and still neither it nor a child of it is the
    // target of the touch.
    EXPECT_FALSE(line->contains(stage.hitTarget({20, 15}))) << "the line takes no touches";
}

TEST_F(SharedDialogsTest, TheAskFormOfType0RaisesTheNamedEvent) {
    auto form = std::make_shared<CommonAskForm>(loop);
    record(*form, {"ShowAskForm", "EnterGameRoom", "CloseTuiChuEvent"});
    // The first field names the event that ok will raise later. For now only ShowAskForm goes out,
    // and putting the form on the screen is left to whoever hears it.
    form->setAskFormInfo(EventInfoObject{"EnterGameRoom", 38, 2});
    EXPECT_EQ(raised, std::vector<std::string>{"ShowAskForm"});
    EXPECT_FALSE(form->parent()) << "setting the info shows nothing";
    EXPECT_EQ(form->getEventInfoObject()->tableId, 38);

    form->showAskFormInfo(CommonAskForm::kTypeEvent, "进入 <b>38号</b> 桌?");
    host->addChild(form);
    EXPECT_TRUE(tapOn(*form->getChildByName("okBtn")));
    EXPECT_EQ(raised, (std::vector<std::string>{"ShowAskForm", "EnterGameRoom"}));
    EXPECT_FALSE(form->parent());

    // ok detached the form but did not use it up; the same object can be added again for the next
    // question.
    host->addChild(form);
    EXPECT_TRUE(tapOn(*form->getChildByName("cancelBtn")));
    EXPECT_FALSE(form->parent());
    EXPECT_EQ(raised.size(), 2u) << "cancel of type 0 raises nothing";
}

TEST_F(SharedDialogsTest, TheAskFormOfType0WithoutAnEventNameOnlyCloses) {
    auto form = std::make_shared<CommonAskForm>(loop);
    record(*form, {"EnterGameRoom", "CloseTuiChuEvent", ""});
    // Covers both ways of having no event name: no info at all, and an info whose name is empty.
    // The empty name is recorded too, so raising it would be caught.
    for (const std::optional<EventInfoObject>& info :
         {std::optional<EventInfoObject>(), std::optional(EventInfoObject{"", 3, 1})}) {
        form->setAskFormInfo(info);
        form->showAskFormInfo(CommonAskForm::kTypeEvent, "?");
        host->addChild(form);
        form->clickOk();
        EXPECT_FALSE(form->parent());
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(SharedDialogsTest, TheAskFormOfType1QuitsOnOkAndReportsItsClosing) {
    auto form = std::make_shared<CommonAskForm>(loop);
    record(*form, {"CloseTuiChuEvent"});
    int quits = 0;
    // ok of this type calls the given action, here a counter; the next test shows what happens
    // when none is set.
    form->setQuitAction([&quits] { ++quits; });
    form->showAskFormInfo(CommonAskForm::kTypeQuit, "是否现在退出游戏");

    host->addChild(form);
    form->clickCancel();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(raised, std::vector<std::string>{"CloseTuiChuEvent"});
    // The first cancel already detached the form, so this one has nothing to close and the count
    // stays at 1. The closing is thus reported once for each showing.
    form->clickCancel();
    EXPECT_EQ(raised.size(), 1u) << "closing a form that is not shown raises nothing";

    // The form has to be shown again, because only then does its closing raise an event. ok then
    // gives both results: the quit and a second CloseTuiChuEvent.
    host->addChild(form);
    form->clickOk();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(raised.size(), 2u);
}

TEST_F(SharedDialogsTest, WithoutAQuitActionType1EndsTheEventLoop) {
    // This form is never added to a parent, so it can live on the stack, and clickOk has to work
    // without one.
    CommonAskForm form{loop};
    form.showAskFormInfo(CommonAskForm::kTypeQuit, "是否现在退出游戏");
    form.clickOk();
    EXPECT_TRUE(loop.quitRequested());
}

TEST_F(SharedDialogsTest, TheAskFormLaysItsButtonsOutFromTheBackground) {
    CommonAskForm form{loop};
    const auto background = form.getChildAt(1);
    const auto ok = form.getChildByName("okBtn");
    const auto cancel = form.getChildByName("cancelBtn");
    EXPECT_DOUBLE_EQ(form.getChildAt(0)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(ok->x(), background->x() + 100);
    EXPECT_DOUBLE_EQ(ok->y(), background->y() + 370);
    // The place of cancel follows from the width of ok: with ok at 200 and 150 wide, cancel would
    // start at 200 + 150 + 100 = 450.
    EXPECT_DOUBLE_EQ(cancel->x(), ok->x() + ok->width() + 100);
    EXPECT_DOUBLE_EQ(cancel->y(), ok->y());
}

TEST_F(SharedDialogsTest, TheConfirmationBoxLeavesOkToItsOwner) {
    auto box = host->addChild(std::make_shared<ConfirmForm>());
    int agreed = 0;
    auto agreeing = box->getAgreeBtn()->onTap([&agreed] { ++agreed; });
    box->setMsgType(2);
    box->setJLabelText("确定要踢出 <font color='#FF0000'>1号</font> 吗?");
    // ok only reaches the owner's own listener and the box stays up, so the owner has to close it;
    // the other button, tapped further down, detaches the box by itself.
    EXPECT_TRUE(tapOn(*box->getAgreeBtn()));
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(box->getMsgType(), 2);
    EXPECT_TRUE(isShownIn(*box, *host));

    box->removeQDBtn();
    EXPECT_FALSE(box->getAgreeBtn()->parent());
    box->showQDBtn();
    // The button comes back as the last child, which puts it on top of the rest. The count is
    // unsigned and the index is an int, hence the cast.
    EXPECT_EQ(box->getChildIndex(box->getAgreeBtn().get()),
              static_cast<int>(box->numChildren()) - 1);
    EXPECT_TRUE(tapOn(*box->getNoAgreeBtn()));
    EXPECT_FALSE(box->parent());
    // The tap above has already detached the box, so this call has to cope with a box that has no
    // parent.
    box->closeConfirm();
}

TEST_F(SharedDialogsTest, TheMessageDialogShowsTheButtonsItsFlagAsksFor) {
    auto dialog = host->addChild(std::make_shared<MsgDiaUI>());
    const auto background = dialog->getChildAt(0);
    const auto has = [&dialog](const char* name) {
        return dialog->getChildByName(name) != nullptr;
    };
    EXPECT_TRUE(has("closeBtn"));
    EXPECT_FALSE(has("okBtn"));

    // The flag chooses the buttons: 1 gives ok and cancel, 0 gives ok alone, and 2 gives neither,
    // leaving the close button as the way out.
    dialog->showAllBtn(1);
    ASSERT_TRUE(has("okBtn") && has("cancelBtn"));
    const auto ok = dialog->getChildByName("okBtn");
    EXPECT_DOUBLE_EQ(ok->x(), background->x() + 100);
    EXPECT_DOUBLE_EQ(ok->y(), background->y() + 370);
    EXPECT_DOUBLE_EQ(dialog->getChildByName("cancelBtn")->x(), ok->x() + ok->width() + 100);

    dialog->showAllBtn(0);
    EXPECT_TRUE(has("okBtn"));
    EXPECT_FALSE(has("cancelBtn"));
    // ok still points to the button found under flag 1, so the same object has been moved to the
    // middle. On a background 600 wide, a button of 160 would stand (600 - 160) / 2 = 220 from the
    // left edge.
    EXPECT_DOUBLE_EQ(ok->x(), background->x() + (background->width() - ok->width()) / 2);

    dialog->showAllBtn(2);
    EXPECT_FALSE(has("okBtn") || has("cancelBtn"));
    EXPECT_TRUE(has("closeBtn"));
    EXPECT_EQ(dialog->getBtnFlg(), 2);
}

TEST_F(SharedDialogsTest, TheMessageDialogOkStaysAndCloseOrCancelDetach) {
    auto dialog = host->addChild(std::make_shared<MsgDiaUI>());
    record(*dialog, {"clickMsgQDBtnPic"});
    dialog->setFuncStr("divorce");
    dialog->setUIText("<b>moderator</b> says hi");
    auto text = std::dynamic_pointer_cast<TextField>(dialog->getChildByName("messageText"));
    // The text is read as markup: the tags become formatting and do not appear in the plain text.
    EXPECT_EQ(text->text(), "moderator says hi");
    EXPECT_DOUBLE_EQ(text->boxHeight(), 100);
    EXPECT_EQ(text->defaultTextFormat().font, "Tahoma");

    dialog->showAllBtn(1);
    EXPECT_TRUE(tapOn(*dialog->getChildByName("okBtn")));
    // ok raises the event without closing, so that the listener can still read from the dialog,
    // through getDiaFuncStr, which function was asked for.
    EXPECT_EQ(raised, std::vector<std::string>{"clickMsgQDBtnPic"});
    EXPECT_TRUE(isShownIn(*dialog, *host));
    EXPECT_EQ(dialog->getDiaFuncStr(), "divorce");
    EXPECT_TRUE(tapOn(*dialog->getChildByName("cancelBtn")));
    EXPECT_FALSE(dialog->parent());

    // Cancel has detached the dialog, so it must be put back before the close button can be
    // tapped.
    host->addChild(dialog);
    EXPECT_TRUE(tapOn(*dialog->getChildByName("closeBtn")));
    EXPECT_FALSE(dialog->parent());
}

// What a player sees come and go, as the board of the stage hears of it.
class DialogNoticesTest : public SharedDialogsTest {
protected:
    std::vector<std::string> notices;
    // Declared after notices and therefore destroyed before it, so the subscription does not
    // outlive the list its callback writes to.
    platform::Subscription listening = stage.notices()->onChange(
        [this](platform::NoticeBoard::Change change, const platform::Notice& notice) {
            // One line for each change: a prompt saying "hello" gives "+prompt hello" when it
            // appears and "-prompt hello" when it goes.
            notices.push_back((change == platform::NoticeBoard::Change::Shown ? "+" : "-") +
                              notice.kind + " " + notice.text);
        });
};

TEST_F(DialogNoticesTest, PromptAndSystemMessageReportEachTextTheyShow) {
    auto prompt = hosted<MessageSimUI>(MessageSimUI::kAddEvent);
    auto message = hosted<SystemInfomationForm>(SystemInfomationForm::kAddEvent);
    message->setMessageText("正在连接服务器,请稍等");
    prompt->setMessage("请输入账号");
    // A new text in a dialog already shown counts as one notice leaving and another coming, so the
    // minus line of the old text precedes the plus line of the new one.
    prompt->setMessage("请输入密码");
    message->setMessageText("正在获取游戏数据...");
    // The prompt runs out here, before the system message is removed, which fixes the order of the
    // last two lines.
    loop.advance(MessageSimUI::kStayMs);
    message->removeSystemInfomationForm();
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "+system 正在连接服务器,请稍等",
                           "+prompt 请输入账号",
                           "-prompt 请输入账号",
                           "+prompt 请输入密码",
                           "-system 正在连接服务器,请稍等",
                           "+system 正在获取游戏数据...",
                           "-prompt 请输入密码",
                           "-system 正在获取游戏数据...",
                       }));
}

TEST_F(DialogNoticesTest, TheLoudspeakerLineIsANoticeOnlyWhileItsTextShows) {
    auto line = hosted<LaBaUI>(LaBaUI::kAddEvent);
    line->setLaBaMessage("大喇叭");
    EXPECT_TRUE(notices.empty());
    line->setWidth(710, true);
    // Hiding the text ends the first notice while the line itself stays. The second ends by the
    // timeout, with the text still visible, so two pairs are expected.
    line->hideMessageText();
    line->setWidth(710, true);
    loop.advance(LaBaUI::kStayMs);
    EXPECT_EQ(notices, (std::vector<std::string>{"+loudspeaker 大喇叭", "-loudspeaker 大喇叭",
                                                 "+loudspeaker 大喇叭", "-loudspeaker 大喇叭"}));
}

TEST_F(DialogNoticesTest, QuestionsAndDialogsReportTheirPlainText) {
    auto ask = std::make_shared<CommonAskForm>(loop);
    ask->showAskFormInfo(CommonAskForm::kTypeQuit, "是否现在<b>退出</b>游戏");
    host->addChild(ask);
    ask->clickCancel();
    // This box is on the stage before it has a text, so it first reports an empty one, which the
    // real text then replaces. The ask form above got its text before it was added and reports
    // only one pair.
    auto confirm = host->addChild(std::make_shared<ConfirmForm>());
    confirm->setJLabelText("确定要购买吗?");
    confirm->closeConfirm();
    auto dialog = host->addChild(std::make_shared<MsgDiaUI>());
    dialog->setUIText("本局游戏已经结束");
    host->removeChild(dialog.get());
    auto update = host->addChild(std::make_shared<UpdateMessageSimUI>());
    // The notice joins the message and the download line with a line break, and the address is not
    // part of it. Nothing removes this dialog, so the list ends with a plus line.
    update->setMessage("客户端版本过低，无法正常登陆游戏!", "http://127.0.0.1/zado.apk");
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "+ask 是否现在退出游戏",
                           "-ask 是否现在退出游戏",
                           "+confirm ",
                           "-confirm ",
                           "+confirm 确定要购买吗?",
                           "-confirm 确定要购买吗?",
                           "+message ",
                           "-message ",
                           "+message 本局游戏已经结束",
                           "-message 本局游戏已经结束",
                           "+update \n点击下载新版本",
                           "-update \n点击下载新版本",
                           "+update 客户端版本过低，无法正常登陆游戏!\n点击下载新版本",
                       }));
}

}  // namespace
