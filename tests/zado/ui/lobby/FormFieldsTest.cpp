#include <gtest/gtest.h>

#include <memory>

#include "platform/display/ViewFinder.h"
#include "support/DialogLayout.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/FindRoomUI.h"
#include "zado/ui/shell/LoginInRegisterAndriodUI.h"
#include "zado/ui/shell/MsgDiaUI.h"

namespace zado::ui {
namespace {

using testsupport::DialogLayout;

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

TEST_F(FormFieldsTest, TheMessageDialogsButtonsLieOnItsBackground) {
    const auto expectOnBackground = [this](const std::shared_ptr<platform::Sprite>& dialog,
                                           const char* background) {
        SCOPED_TRACE(dialog->className());
        stage.addChild(dialog);
        const auto* shown = platform::ViewFinder::findByName(*dialog, background);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(DialogLayout::partsLieOn(*dialog, *shown));
        stage.removeChild(dialog.get());
    };
    for (const int32_t buttons : {shell::MsgDiaUI::kBothButtons, shell::MsgDiaUI::kOkAlone}) {
        auto dialog = std::make_shared<shell::MsgDiaUI>();
        dialog->showAllBtn(buttons);
        expectOnBackground(dialog, "MsgDiaBGPic");
    }
}

}  // namespace
}  // namespace zado::ui
