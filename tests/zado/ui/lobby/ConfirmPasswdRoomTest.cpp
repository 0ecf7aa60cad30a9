/*
 * Drives the two password dialogs on a test stage: their layout, typing limits, masking, clearing
 * and buttons. Each test puts a dialog under the shared host, types or taps through the stage as a
 * player would, and reads the result back through the dialog's getters. Only the close picture
 * takes a dialog off the host; the agree and cancel buttons leave both the dialog and its text
 * alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TreeDump.h"
#include "support/ShellFixture.h"
#include "zado/ui/lobby/ConfirmPasswdRoomCreate.h"
#include "zado/ui/lobby/ConfirmPasswdRoomEnter.h"

using platform::TextField;
using zado::testsupport::TestFinger;
using zado::ui::lobby::ConfirmPasswdRoomCreate;
using zado::ui::lobby::ConfirmPasswdRoomEnter;
using zado::ui::lobby::ConfirmPasswdRoomForm;

namespace {

// Counts repetitions, not bytes: "密" taken 20 times is 60 bytes of UTF-8. A count of 0 gives an
// empty text.
std::string repeat(const std::string& character, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

// The defaulted comparison lets whole vectors be compared in one expectation. Exact equality of
// the doubles is fine because the expected positions are whole numbers.
struct Placed {
    std::string name;
    double x;
    double y;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Placed.
// A failure then lists entries such as "passwd@169,174" instead of raw bytes.
void PrintTo(const Placed& placed, std::ostream* out) {
    *out << placed.name << "@" << placed.x << "," << placed.y;
}

// Keeps the order of the display list, so a comparison fixes the stacking of the children as well
// as their positions.
std::vector<Placed> childrenOf(const ConfirmPasswdRoomForm& dialog) {
    std::vector<Placed> placed;
    for (const auto& child : dialog.children()) {
        placed.push_back({child->name(), child->x(), child->y()});
    }
    return placed;
}

class ConfirmPasswdRoomTest : public ShellFixture {
protected:
    // Returns the dialog with its own type, so a test can reach the fields and getters of that
    // dialog.
    template <typename Dialog>
    std::shared_ptr<Dialog> shown() {
        return host->addChild(std::make_shared<Dialog>());
    }
    // The limits passed in, 20 to enter and 16 to create, are the upper lengths
    // ConfirmPasswdRoomCheck accepts. The lower limit of four is not a matter for the field.
    static void expectPasswdField(const TextField& field, std::size_t maxChars) {
        EXPECT_EQ(field.type(), TextField::Type::Input);
        EXPECT_TRUE(field.displayAsPassword());
        EXPECT_EQ(field.maxChars(), maxChars);
        EXPECT_EQ(field.boxWidth(), 144);
        EXPECT_EQ(field.boxHeight(), 20);
        EXPECT_EQ(field.defaultTextFormat().font, "宋体");
        EXPECT_EQ(field.defaultTextFormat().size, 12);
        EXPECT_EQ(field.defaultTextFormat().color, 0xFFFFFFu);
        EXPECT_TRUE(field.defaultTextFormat().bold);
        EXPECT_EQ(field.defaultTextFormat().align, platform::TextAlign::Left);
        EXPECT_EQ(field.text(), "");
    }
    // Types more than the field takes, character by character, as the keyboard does.
    void typeInto(TextField& field, const std::string& character, int count) {
        for (int i = 0; i < count; ++i) {
            TestFinger::type(stage, field, character);
        }
    }

    // The stage belongs to the base fixture, which is built before this member, so it is ready to
    // take the host.
    std::shared_ptr<platform::Sprite> host = stage.addChild(std::make_shared<platform::Sprite>());
};

TEST_F(ConfirmPasswdRoomTest, TheEnterDialogHoldsOneFieldBelowItsPictures) {
    auto dialog = shown<ConfirmPasswdRoomEnter>();
    EXPECT_EQ(childrenOf(*dialog), (std::vector<Placed>{{"TransparentBGPic", 0, 0},
                                                        {"ConfirmPasswdRoomEnterBGPic", 77, 53},
                                                        {"ConfirmFormQDBtnPic", 121, 210},
                                                        {"ConfirmFormCancelBtnPic", 279, 210},
                                                        {"MsgConfirmCloseBtnPic", 357, 65},
                                                        {"passwd", 169, 174}}));
    // A background that took the mouse could receive touches meant for what lies around it.
    EXPECT_FALSE(dialog->getChildByName("ConfirmPasswdRoomEnterBGPic")->mouseEnabled());
    EXPECT_EQ(dialog->getChildByName("ConfirmPasswdRoomEnterBGPic")->width(), 327);
    EXPECT_EQ(dialog->getAgreeBtn(), dialog->getChildByName("ConfirmFormQDBtnPic"));
    EXPECT_EQ(dialog->getNoAgreeBtn(), dialog->getChildByName("ConfirmFormCancelBtnPic"));
    expectPasswdField(dialog->passwdField(), 20);
}

TEST_F(ConfirmPasswdRoomTest, TheCreateDialogHoldsTwoFields) {
    auto dialog = shown<ConfirmPasswdRoomCreate>();
    EXPECT_EQ(childrenOf(*dialog), (std::vector<Placed>{{"TransparentBGPic", 0, 0},
                                                        {"ConfirmPasswdRoomCreateBGPic", 77, 53},
                                                        {"ConfirmFormQDBtnPic", 121, 210},
                                                        {"ConfirmFormCancelBtnPic", 279, 210},
                                                        {"MsgConfirmCloseBtnPic", 357, 165},
                                                        {"passwd1", 123, 130},
                                                        {"passwd2", 123, 190}}));
    expectPasswdField(dialog->passwdField1(), 16);
    expectPasswdField(dialog->passwdField2(), 16);
}

TEST_F(ConfirmPasswdRoomTest, NoFieldTakesACharacterPastItsLimit) {
    auto enter = shown<ConfirmPasswdRoomEnter>();
    // One character more than the limit: the 21st is dropped and the first 20 stay. With three
    // bytes each, this also shows that the limit counts characters.
    typeInto(enter->passwdField(), "密", 21);
    EXPECT_EQ(enter->getConfirmPasswdRoomEnterValue(), repeat("密", 20));

    auto create = shown<ConfirmPasswdRoomCreate>();
    // Different letters in the two fields would reveal getters that read the wrong one.
    typeInto(create->passwdField1(), "a", 17);
    typeInto(create->passwdField2(), "b", 17);
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue1(), repeat("a", 16));
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue2(), repeat("b", 16));
}

TEST_F(ConfirmPasswdRoomTest, ATypedPasswordIsShownAndDumpedOnlyAsItsMask) {
    auto dialog = shown<ConfirmPasswdRoomEnter>();
    TestFinger::type(stage, dialog->passwdField(), "s3cr密");
    EXPECT_EQ(dialog->getConfirmPasswdRoomEnterValue(), "s3cr密");
    // Five characters give five stars, although the text is seven bytes long.
    EXPECT_EQ(dialog->passwdField().displayedText(), "*****");
    // The driver's dump of the screen is what a test script or a log may see.
    const std::string dump = platform::TreeDump::dump(stage).dump();
    // The two searches belong together. Without the second, the first would also pass if the field
    // were absent from the dump.
    EXPECT_EQ(dump.find("s3cr"), std::string::npos);
    EXPECT_NE(dump.find("*****"), std::string::npos);
}

TEST_F(ConfirmPasswdRoomTest, ClearEmptiesEveryFieldAndTheDialogStays) {
    auto enter = shown<ConfirmPasswdRoomEnter>();
    TestFinger::type(stage, enter->passwdField(), "abcd");
    enter->clear();
    EXPECT_EQ(enter->getConfirmPasswdRoomEnterValue(), "");

    auto create = shown<ConfirmPasswdRoomCreate>();
    TestFinger::type(stage, create->passwdField1(), "abcd");
    TestFinger::type(stage, create->passwdField2(), "abce");
    create->clear();
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue1(), "");
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue2(), "");
    EXPECT_TRUE(isShownIn(*enter, *host));
    EXPECT_TRUE(isShownIn(*create, *host));
}

TEST_F(ConfirmPasswdRoomTest, TheClosePictureTakesTheDialogAwayKeepingWhatWasTyped) {
    auto enter = shown<ConfirmPasswdRoomEnter>();
    TestFinger::type(stage, enter->passwdField(), "abcd");
    // The tap must land, or the checks below would say nothing about the close picture. The test's
    // own pointer keeps the dialog alive once it has left the host, so its text can still be read.
    ASSERT_TRUE(tapOn(*enter->getCloseBtn()));
    EXPECT_FALSE(isShownIn(*enter, *host));
    EXPECT_EQ(enter->getConfirmPasswdRoomEnterValue(), "abcd");

    auto create = shown<ConfirmPasswdRoomCreate>();
    TestFinger::type(stage, create->passwdField1(), "abcd");
    TestFinger::type(stage, create->passwdField2(), "efgh");
    ASSERT_TRUE(tapOn(*create->getCloseBtn()));
    EXPECT_FALSE(isShownIn(*create, *host));
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue1(), "abcd");
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue2(), "efgh");
}

TEST_F(ConfirmPasswdRoomTest, OkAndCancelDoNothingByThemselves) {
    auto enter = shown<ConfirmPasswdRoomEnter>();
    auto create = shown<ConfirmPasswdRoomCreate>();
    TestFinger::type(stage, create->passwdField1(), "abcd");
    for (const auto& button : {create->getAgreeBtn(), create->getNoAgreeBtn()}) {
        ASSERT_TRUE(tapOn(*button));
    }
    EXPECT_TRUE(isShownIn(*create, *host));
    EXPECT_EQ(create->getConfirmPasswdRoomCreateValue1(), "abcd");
    // Both dialogs have their buttons at the same places and this one was added last, so it has to
    // go before the buttons of the one beneath can be tapped.
    host->removeChild(create.get());
    for (const auto& button : {enter->getAgreeBtn(), enter->getNoAgreeBtn()}) {
        ASSERT_TRUE(tapOn(*button));
    }
    EXPECT_TRUE(isShownIn(*enter, *host));
}

}  // namespace
