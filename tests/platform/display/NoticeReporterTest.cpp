/*
 * Checks how the visible texts of a view become a notice on the board of the stage that holds the
 * view. The fixture listens to its stage's board and writes each change down as one line, so a
 * test compares the whole sequence, and a missing or repeated report fails it. Reports come from
 * the view joining or leaving a stage, even along with a parent, and from a refresh after its
 * texts changed.
 */
#include "platform/display/NoticeReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

// Member order matters: the dialog exists before the fields added to it, and the subscription,
// whose callback writes to the list of changes, is destroyed before that list.
struct NoticeReporterTest : ::testing::Test {
    Stage stage;
    std::shared_ptr<Sprite> dialog = std::make_shared<Sprite>();
    std::shared_ptr<TextField> message = dialog->addChild(std::make_shared<TextField>());
    std::shared_ptr<TextField> link = dialog->addChild(std::make_shared<TextField>());
    std::vector<std::string> changes;
    Subscription listening =
        stage.notices()->onChange([this](NoticeBoard::Change change, const Notice& notice) {
            changes.push_back((change == NoticeBoard::Change::Shown ? "shown " : "removed ") +
                              notice.kind + ": " + notice.text);
        });

    NoticeReporterTest() {
        message->setText("客户端版本过低");
        link->setText("点击下载新版本");
    }
};

TEST_F(NoticeReporterTest, ANoticeIsShownOnlyWhileItsViewIsOnTheStage) {
    // The reporter gets the view by reference and the fields as raw pointers; the fixture's shared
    // pointers outlive it. The order of the fields is the order of the lines in the notice.
    NoticeReporter notice(*dialog, "update", {message.get(), link.get()});
    auto screen = std::make_shared<Sprite>();
    screen->addChild(dialog);
    EXPECT_TRUE(changes.empty()) << "a view off the stage tells nobody";
    stage.addChild(screen);
    screen->addChild(dialog);  // brought to the top: no news
    stage.removeChild(screen.get());
    EXPECT_EQ(changes, (std::vector<std::string>{
                           "shown update: 客户端版本过低\n点击下载新版本",
                           "removed update: 客户端版本过低\n点击下载新版本",
                       }));
}

TEST_F(NoticeReporterTest, HiddenTextsAreLeftOutAndAChangedTextReplacesTheNotice) {
    NoticeReporter notice(*dialog, "update", {message.get(), link.get()});
    link->setVisible(false);
    message->setVisible(false);
    stage.addChild(dialog);
    EXPECT_TRUE(changes.empty()) << "no visible text, no notice";
    message->setVisible(true);
    // The second refresh finds the same text and must report nothing. After the new text, the old
    // notice is removed before the new one is shown.
    notice.refresh();
    notice.refresh();
    message->setText("正在获取游戏数据...");
    notice.refresh();
    EXPECT_EQ(changes, (std::vector<std::string>{
                           "shown update: 客户端版本过低",
                           "removed update: 客户端版本过低",
                           "shown update: 正在获取游戏数据...",
                       }));
}

TEST_F(NoticeReporterTest, APasswordFieldGivesOnlyItsMask) {
    message->setText("secret99");
    message->setDisplayAsPassword(true);
    NoticeReporter notice(*dialog, "prompt", {message.get()});
    stage.addChild(dialog);
    ASSERT_EQ(changes.size(), 1u);
    // Eight characters give eight asterisks; the text itself never reaches the board.
    EXPECT_EQ(changes[0], "shown prompt: ********");
}

TEST_F(NoticeReporterTest, EachChangeGoesToTheBoardOfItsStageWhileThatOneLasts) {
    // Held by pointer so that it can be destroyed in mid-test, while the dialog lives on through
    // the fixture's pointer. The subscription to its board then outlives that board.
    auto other = std::make_unique<Stage>();
    std::vector<std::string> elsewhere;
    auto listeningThere = other->notices()->onChange(
        [&](NoticeBoard::Change, const Notice& notice) { elsewhere.push_back(notice.text); });
    NoticeReporter notice(*dialog, "prompt", {message.get()});
    other->addChild(dialog);
    other.reset();  // its tree goes with it, telling nobody
    stage.addChild(dialog);
    stage.removeChild(dialog.get());
    // This listener notes removals too, so a single entry shows that the stage's end reported
    // none.
    EXPECT_EQ(elsewhere, (std::vector<std::string>{"客户端版本过低"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"shown prompt: 客户端版本过低",
                                                 "removed prompt: 客户端版本过低"}));
}

}  // namespace
