/*
 * Drives the two password dialogs by typing and tapping on a stage and checks what
 * PasswdTableEntry makes of it: a seat request on the recording socket, a prompt, or a closed
 * dialog with emptied fields. The fixture wires one entry to both dialogs, the user record, the
 * hall's table and a prompt list. A test puts a dialog up with open, taps agree or cancel, and
 * then reads socket->sent, prompts and the dialog's state. Those lists grow through a whole test,
 * so later checks count earlier steps too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/log/Log.h"
#include "support/RecordingMessageSink.h"
#include "support/ShellFixture.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/lobby/PasswdTableEntry.h"

using zado::socketdata::SendXmlHelper;
using zado::testsupport::TestFinger;
using zado::ui::lobby::ConfirmPasswdRoomCreate;
using zado::ui::lobby::ConfirmPasswdRoomEnter;
using zado::ui::lobby::PasswdTableEntry;

namespace {

constexpr int kUid = 42;

// The lobby shell as the handling sees it: a host for the dialogs, the hall's chosen table and
// the prompt.
class PasswdTableEntryTest : public ShellFixture {
protected:
    PasswdTableEntryTest() {
        user->setUid(kUid);
        // With -1 in the record the request falls back to the hall's table, which is why most
        // tests expect table 9.
        user->setTableId(-1);
    }

    static std::string seatRequest(const std::string& tableId, const std::string& passwd,
                                   const std::string& flg) {
        // Expected messages come from the message builder, so these tests pin the user, table,
        // password and flag, not the XML wording.
        return SendXmlHelper::buildUserSelectGameTableXml(kUid, tableId, passwd, flg);
    }
    bool shows(const platform::DisplayObject& dialog) const { return isShownIn(dialog, *host); }
    // The shell shows one dialog at a time, on top.
    void open(const std::shared_ptr<platform::DisplayObject>& dialog) {
        host->removeChildren();
        host->addChild(dialog);
    }

    std::shared_ptr<platform::Sprite> host = stage.addChild(std::make_shared<platform::Sprite>());
    std::shared_ptr<ConfirmPasswdRoomEnter> enterDialog =
        std::make_shared<ConfirmPasswdRoomEnter>();
    std::shared_ptr<ConfirmPasswdRoomCreate> createDialog =
        std::make_shared<ConfirmPasswdRoomCreate>();
    std::shared_ptr<zado::testsupport::RecordingMessageSink> socket =
        std::make_shared<zado::testsupport::RecordingMessageSink>();
    std::shared_ptr<zado::entity::UserEntity> user = std::make_shared<zado::entity::UserEntity>();
    int hallTable = 9;
    std::vector<std::string> prompts;
    // Declared last because its initialiser copies the shared pointers above, and members are
    // initialised in declaration order. The two lambdas read hallTable and prompts through this at
    // call time, so a test can change hallTable after the entry exists.
    PasswdTableEntry entry{enterDialog,
                           createDialog,
                           {socket, user, [this] { return hallTable; }},
                           [this](const std::string& prompt) { prompts.push_back(prompt); }};
};

TEST_F(PasswdTableEntryTest, AnAcceptedPasswordAsksForTheSeatAndClosesTheEnterDialog) {
    open(enterDialog);
    // The text mixes non-ASCII characters, markup and a CDATA end mark; the request must be the
    // one built from exactly this string.
    TestFinger::type(stage, enterDialog->passwdField(), "密码<&>]]>x");
    ASSERT_TRUE(tapOn(*enterDialog->getAgreeBtn()));
    EXPECT_EQ(socket->sent, (std::vector<std::string>{seatRequest("9", "密码<&>]]>x", "enter")}));
    EXPECT_TRUE(prompts.empty());
    EXPECT_FALSE(shows(*enterDialog));
    EXPECT_EQ(enterDialog->getConfirmPasswdRoomEnterValue(), "");
}

TEST_F(PasswdTableEntryTest, ARefusedPasswordIsPromptedAndTheDialogStaysAsTyped) {
    open(enterDialog);
    ASSERT_TRUE(tapOn(*enterDialog->getAgreeBtn()));
    EXPECT_TRUE(shows(*enterDialog));
    // This takes the enter dialog off the host, but the prompt it caused stays in the list, so the
    // check below sees both prompts in order.
    open(createDialog);
    // Both fields agree, so only the length can be at fault: three characters are refused here,
    // while the four of \"abcd\" pass in the next test.
    TestFinger::type(stage, createDialog->passwdField1(), "abc");
    TestFinger::type(stage, createDialog->passwdField2(), "abc");
    ASSERT_TRUE(tapOn(*createDialog->getAgreeBtn()));
    EXPECT_EQ(prompts, (std::vector<std::string>{"请输入密码。", "密码长度不正确。"}));
    EXPECT_TRUE(socket->sent.empty());
    EXPECT_TRUE(shows(*createDialog));
    EXPECT_EQ(createDialog->getConfirmPasswdRoomCreateValue1(), "abc");
}

TEST_F(PasswdTableEntryTest, ASetPasswordCreatesTheTableAtTheRecordsTable) {
    // The record's own table goes before the hall's: 3 is asked for although the hall still says
    // 9.
    user->setTableId(3);
    open(createDialog);
    TestFinger::type(stage, createDialog->passwdField1(), "abcd");
    TestFinger::type(stage, createDialog->passwdField2(), "abcd");
    ASSERT_TRUE(tapOn(*createDialog->getAgreeBtn()));
    EXPECT_EQ(socket->sent, (std::vector<std::string>{seatRequest("3", "abcd", "create")}));
    EXPECT_FALSE(shows(*createDialog));
    EXPECT_EQ(createDialog->getConfirmPasswdRoomCreateValue1(), "");
    EXPECT_EQ(createDialog->getConfirmPasswdRoomCreateValue2(), "");
}

TEST_F(PasswdTableEntryTest, CancelEntersWithoutPasswordFromTheSetDialogAndOnlyClosesTheOther) {
    open(createDialog);
    TestFinger::type(stage, createDialog->passwdField1(), "abcd");
    ASSERT_TRUE(tapOn(*createDialog->getNoAgreeBtn()));
    // The typed password is dropped: the request carries an empty one and the flag enter, not
    // create.
    EXPECT_EQ(socket->sent, (std::vector<std::string>{seatRequest("9", "", "enter")}));
    EXPECT_FALSE(shows(*createDialog));
    EXPECT_EQ(createDialog->getConfirmPasswdRoomCreateValue1(), "");

    open(enterDialog);
    TestFinger::type(stage, enterDialog->passwdField(), "abcd");
    ASSERT_TRUE(tapOn(*enterDialog->getNoAgreeBtn()));
    // Still the single request from the first half, so cancelling the enter dialog sent nothing.
    EXPECT_EQ(socket->sent.size(), 1u);
    EXPECT_FALSE(shows(*enterDialog));
    EXPECT_EQ(enterDialog->getConfirmPasswdRoomEnterValue(), "");
}

TEST_F(PasswdTableEntryTest, WithNoTableInTheRecordNorTheHallNothingIsAskedFor) {
    // The record already holds -1 from the fixture, so now neither source names a table.
    hallTable = -1;
    open(enterDialog);
    TestFinger::type(stage, enterDialog->passwdField(), "abcd");
    ASSERT_TRUE(tapOn(*enterDialog->getAgreeBtn()));
    EXPECT_TRUE(socket->sent.empty());
    // The dialog closes even though no request went out.
    EXPECT_FALSE(shows(*enterDialog));
}

TEST_F(PasswdTableEntryTest, ThePasswordIsNeverWrittenToTheLog) {
    // The threshold is reached through static calls and is not part of the fixture, so its old
    // value is kept and put back after the capture. Debug is set so that low-level messages are
    // captured as well.
    const platform::LogLevel before = platform::Log::threshold();
    platform::Log::setThreshold(platform::LogLevel::Debug);
    ::testing::internal::CaptureStderr();
    open(enterDialog);
    TestFinger::type(stage, enterDialog->passwdField(), "geheim99");
    ASSERT_TRUE(tapOn(*enterDialog->getAgreeBtn()));
    open(createDialog);
    TestFinger::type(stage, createDialog->passwdField1(), "geheim77");
    TestFinger::type(stage, createDialog->passwdField2(), "geheim77");
    ASSERT_TRUE(tapOn(*createDialog->getAgreeBtn()));
    const std::string logged = ::testing::internal::GetCapturedStderr();
    platform::Log::setThreshold(before);
    // Two requests show that both passwords really went through the handling; without them an
    // empty log would prove nothing.
    EXPECT_EQ(socket->sent.size(), 2u);
    // The search uses the part common to geheim99 and geheim77, so one look covers both dialogs.
    EXPECT_EQ(logged.find("geheim"), std::string::npos) << logged;
}

}  // namespace
