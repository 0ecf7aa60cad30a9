#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"
#include "support/DialogLayout.h"
#include "support/ShellFixture.h"
#include "support/TestFinger.h"
#include "zado/ui/lobby/FindRoomUI.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/LoginInRegisterAndriodUI.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/ui/table/PlayerRequestForm.h"

namespace zado::ui {
namespace {

using testsupport::DialogLayout;
using testsupport::TestFinger;

class FormFieldsTest : public ShellFixture {};

// The player sees where to type and reaches every field and button on the form itself.
TEST_F(FormFieldsTest, EveryFieldShowsAsAFieldAndEveryPartLiesOnItsForm) {
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "android");
        auto form = stage.addChild(std::make_shared<shell::LoginInRegisterAndriodUI>(mobile));
        const auto* background = platform::ViewFinder::findByName(*form, "ZhuceBG");
        ASSERT_NE(background, nullptr);
        EXPECT_TRUE(DialogLayout::partsLieOn(*form, *background));
        stage.removeChild(form.get());
    }
    auto findRoom = stage.addChild(std::make_shared<lobby::FindRoomUI>());
    const auto* background = platform::ViewFinder::findByName(*findRoom, "FindRoomBGPic");
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(DialogLayout::partsLieOn(*findRoom, *background));
}

// The mobile form hides the two legal-name rows under a cover; the agreement and the register
// button below them must still take the player's taps, or nobody on that client can register.
TEST_F(FormFieldsTest, TheMobileCoverHidesOnlyTheLegalNameRows) {
    auto form = stage.addChild(std::make_shared<shell::LoginInRegisterAndriodUI>(true));
    for (const char* hidden : {"realName", "cardNum"}) {
        const auto* field = platform::ViewFinder::findByName(*form, hidden);
        ASSERT_NE(field, nullptr) << hidden;
        EXPECT_FALSE(platform::ViewFinder::isReachable(stage, *field)) << hidden;
    }
    EXPECT_TRUE(TestFinger::tap(stage, "AgreeSeletedPic"));
    EXPECT_TRUE(TestFinger::tap(stage, "zhuceBtn"));
}

TEST_F(FormFieldsTest, TheMessageDialogsButtonsLieOnItsBackground) {
    for (const int32_t buttons : {shell::MsgDiaUI::kBothButtons, shell::MsgDiaUI::kOkAlone}) {
        auto dialog = stage.addChild(std::make_shared<shell::MsgDiaUI>());
        dialog->showAllBtn(buttons);
        const auto* shown = platform::ViewFinder::findByName(*dialog, "MsgDiaBGPic");
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(DialogLayout::partsLieOn(*dialog, *shown));
        stage.removeChild(dialog.get());
    }
}

// The longest question a table entry asks, the quit question and a long kick request.
const char* const kLongQuestion =
    "您确认进入一号房间游戏场11室(2.0)进行游戏?<br><br>(木神及以上级别可以设置密码。)";
const char* const kQuitQuestion = "是否现在退出游戏";
const char* const kKickRequest =
    "玩家甲发起投票，是否将7号玩家乙踢出房间？同意的玩家请点击同意按钮。";

bool overlaps(const platform::DisplayObject& one, const platform::DisplayObject& other) {
    const platform::Rectangle a = one.getBounds(nullptr);
    const platform::Rectangle b = other.getBounds(nullptr);
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The ask form, the confirmation box and the table's request box share one background: their
// buttons lie on it and their text, centred on it, leaves the buttons free.
TEST_F(FormFieldsTest, TheAskFormsButtonsLieOnItsBackgroundClearOfItsText) {
    struct Case {
        const char* name;
        std::shared_ptr<platform::Sprite> dialog;
        const char* text;
        std::vector<const char*> buttons;
    };
    auto ask = std::make_shared<shell::CommonAskForm>(loop);
    ask->showAskFormInfo(shell::CommonAskForm::kTypeEvent, kLongQuestion);
    auto quit = std::make_shared<shell::CommonAskForm>(loop);
    quit->showAskFormInfo(shell::CommonAskForm::kTypeQuit, kQuitQuestion);
    auto confirm = std::make_shared<shell::ConfirmForm>();
    confirm->setJLabelText(kLongQuestion);
    auto kick = std::make_shared<table::PlayerRequestForm>(table::PlayerRequestForm::kKick);
    kick->setLabelText(kKickRequest);
    auto propose = std::make_shared<table::PlayerRequestForm>(table::PlayerRequestForm::kPropose);
    propose->setProposeUsername("玩家甲");
    propose->setLabelText("玩家甲");
    const std::vector<Case> cases = {
        {"entry question", ask, "messageText", {"okBtn", "cancelBtn"}},
        {"quit question", quit, "messageText", {"okBtn", "cancelBtn"}},
        {"confirmation", confirm, "messageText", {"agreeBtn", "noAgreeBtn"}},
        {"kick request", kick, "labelText", {"AgreeBtnPic", "RefuseBtnPic"}},
        {"proposal", propose, "labelText", {"AgreeBtnPic", "RefuseBtnPic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.addChild(c.dialog);
        // Above the backdrop.
        const auto background = c.dialog->getChildAt(1);
        EXPECT_TRUE(DialogLayout::partsLieOn(*c.dialog, *background));
        const auto* text = platform::ViewFinder::findByName(*c.dialog, c.text);
        ASSERT_NE(text, nullptr);
        for (const char* name : c.buttons) {
            const auto* button = platform::ViewFinder::findByName(*c.dialog, name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_FALSE(overlaps(*text, *button)) << name;
        }
        stage.removeChild(c.dialog.get());
    }
    // A question of eight letters keeps them together on one line.
    const auto* quitText = dynamic_cast<const platform::TextField*>(
        platform::ViewFinder::findByName(*quit, "messageText"));
    ASSERT_NE(quitText, nullptr);
    EXPECT_EQ(quitText->numLines(), 1U);
}

}  // namespace
}  // namespace zado::ui
