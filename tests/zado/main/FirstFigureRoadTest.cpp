/*
 * Drives the first-figure screen by taps on a stage and by scripted web replies, then reads the
 * results from the shared user record, the preview's descriptor, the shell's log and the last
 * request. Showing the screen prepares the record from the login reply, arrows and tabs change it,
 * and submitting turns it into a request. The reply then decides whether the screen stays, hands
 * on to the next request or gives way to the login.
 */
#include "zado/main/FirstFigureRoad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/random/Random.h"
#include "support/TestFinger.h"
#include "support/WebRoadFixture.h"
#include "zado/ui/wardrobe/RenWuUI.h"
#include "zado/util/ApplicationConst.h"

namespace zado::main {
namespace {

using testsupport::TestFinger;

using ui::shell::RegisterFigureUI;

class FirstFigureRoadTest : public ::testing::Test, public testsupport::WebRoadFixture {
protected:
    // The members are already built when this body runs, so road sees these values only through
    // the shared state, when a test shows the screen.
    FirstFigureRoadTest() {
        // The preview's part holders answer on the loop.
        platform::EventLoop::setCurrent(&loop);
        // A fixed seed makes the random draws the same in every run.
        platform::Random::seed(7);
        state.userName = "newbie";
        state.passWord = "newbie123";
        state.CDNUrl = "http://cdn";
        state.requestURL = "Zado";
        state.renWuUtil = std::make_shared<killrw::RenWuUtil>();
        state.submitToWeb = true;
    }

    // The body of a destructor runs before the members go, so the current loop is cleared while
    // this one still exists.
    ~FirstFigureRoadTest() override { platform::EventLoop::setCurrent(nullptr); }

    const entity::UserEntity& record() const { return *state.myUserEntity; }
    // Picks the starter list by the model in the record, 0 for male and otherwise female, and
    // wants the suit in it exactly once.
    bool suitIsAStarterOfTheShownModel() const {
        const int suit = record().getTaoZhuang();
        if (record().getYuanXing() == 0) {
            return std::ranges::count(RegisterFigureUI::kMaleStarterSuits, suit) == 1;
        }
        return std::ranges::count(RegisterFigureUI::kFemaleStarterSuits, suit) == 1;
    }

    // The descriptor the first-figure preview composed last.
    const entity::FigureParts& previewParts() const {
        // A cast to a reference throws if the preview is of another type, so a wrong preview fails
        // the test instead of being read.
        return dynamic_cast<const ui::wardrobe::RenWuUI&>(*road.screen()->preview()).parts();
    }

    // The order of these members matters: loop is built from clock, and road from sync, stage and
    // loop.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::Stage stage;
    AfterLoginSync sync{state, poster, shell, {}};
    FirstFigureRoad road{state, poster, shell, sync, stage, loop};
};

TEST_F(FirstFigureRoadTest, TheRecordIsPreparedFromTheLoginReply) {
    // Flag "2" gives model 1, while "0" and an empty flag give model 0. The empty flag runs last,
    // so the checks after the loop see a record of model 0.
    for (const auto& [flag, model] : {std::pair{"2", 1}, {"0", 0}, {"", 0}}) {
        state.registerfigure = flag;
        road.showRegisterFigureUI();
        EXPECT_EQ(record().getYuanXing(), model) << flag;
    }
    EXPECT_EQ(record().getShiPin(), -1);
    EXPECT_EQ(record().getBeiJing(), -1);
    EXPECT_EQ(record().getCDNUrl(), "http://cdn");
    EXPECT_EQ(record().getPwd(), "newbie123");
    EXPECT_TRUE(suitIsAStarterOfTheShownModel());
    // Slot 11 of the descriptor carries the suit, so the preview and the record must agree on it.
    EXPECT_EQ(previewParts()[11], record().getTaoZhuang());
    // One screen at a time.
    EXPECT_EQ(std::ranges::count_if(
                  stage.children(),
                  [](const auto& child) { return child->className() == "RegisterFigureUI"; }),
              1);
}

TEST_F(FirstFigureRoadTest, ArrowsCycleThroughFiveLooks) {
    road.showRegisterFigureUI();
    // 4 is the last of the five looks, numbered 0 to 4, so one step to the right wraps to 0. The
    // left tap below wraps the other way and ends at 4.
    state.myUserEntity->setFaXing(4);
    ASSERT_TRUE(TestFinger::tap(stage, "faXingRightBtn"));
    EXPECT_EQ(record().getFaXing(), 0);
    ASSERT_TRUE(TestFinger::tap(stage, "erLeftBtn"));
    EXPECT_EQ(record().getEr(), 4);
    EXPECT_EQ(previewParts()[5], 4);
    EXPECT_EQ(road.screen()->sexTab(), nullptr);
}

TEST_F(FirstFigureRoadTest, TheSexTabOfTheMobileClientSwitchesSuitsAndKeepsTheFace) {
    // Set before the screen is shown, since the tab is expected on the screen that the next call
    // builds.
    util::ApplicationConst::CLIENTTYPE = "mobile";
    road.showRegisterFigureUI();
    state.myUserEntity->setYanJing(3);
    const int maleSuit = record().getTaoZhuang();
    EXPECT_EQ(road.screen()->sexTab()->className(), "ThreeStatusWithNoteCommonBtnUI");
    ASSERT_TRUE(TestFinger::tap(stage, "sexTab"));
    EXPECT_EQ(record().getYuanXing(), 1);
    EXPECT_TRUE(suitIsAStarterOfTheShownModel());
    // The second tap goes back to model 0 and must bring the very suit noted before the first tap,
    // not just another starter.
    ASSERT_TRUE(TestFinger::tap(stage, "sexTab"));
    EXPECT_EQ(record().getTaoZhuang(), maleSuit);
    EXPECT_EQ(record().getYanJing(), 3);
}

TEST_F(FirstFigureRoadTest, SubmitSendsTheFormOfTheClientType) {
    for (const bool mobile : {false, true}) {
        util::ApplicationConst::CLIENTTYPE = mobile ? "mobile" : "android";
        state.registerfigure = "2";
        road.showRegisterFigureUI();
        // Taken after the screen is shown, because showing it prepares the record that the submit
        // reads.
        entity::UserEntity& r = *state.myUserEntity;
        r.setFaXing(2);
        r.setYanJing(0);
        r.setBiZi(4);
        r.setZui(1);
        r.setEr(3);
        r.setTaoZhuang(13);
        ASSERT_TRUE(TestFinger::tap(stage, "submitBtn"));
        EXPECT_EQ(shell.calls.back(), "sys:正在创建人物形象");
        // The descriptor is the same for both clients: model 1 from flag "2", then 2, 0, 4, 1, 3
        // and 13 in the order set above. The mobile form puts a further value in c and moves the
        // descriptor to d.
        if (mobile) {
            EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/RegisterFigureIOS.do");
            EXPECT_EQ(lastRequest().body,
                      "<ROOT><login><a>newbie</a><b>newbie123</b><c>1</c>"
                      "<d>1_2_0_4_1_3_13</d></login></ROOT>");
        } else {
            EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/RegisterFigure.do");
            EXPECT_EQ(lastRequest().body,
                      "<ROOT><login><a>newbie</a><b>newbie123</b><c>1_2_0_4_1_3_13</c>"
                      "</login></ROOT>");
        }
    }
}

TEST_F(FirstFigureRoadTest, OnlyASavedReplyLeavesTheScreen) {
    road.showRegisterFigureUI();
    // A flag of 1, no flag, a flag under the wrong root and text that is not XML all count as not
    // saved. Each round submits again, which also shows that the screen stays usable.
    for (const char* reply :
         {"<root><flg>1</flg></root>", "<root/>", "<other><flg>0</flg></other>", "garbage"}) {
        road.clickSubmitBtn();
        respondLast(reply);
        EXPECT_EQ(road.screen()->parent(), &stage) << reply;
        EXPECT_EQ(shell.calls.back(), "sys-");
    }
    const std::size_t requests = http.requestCount();
    road.clickSubmitBtn();
    // The reply holds both 1 and 0 and still counts as saved, so a leading 1 does not settle the
    // answer.
    respondLast("<root><flg>1</flg><flg>0</flg></root>");
    EXPECT_EQ(record().getFigureFlag(), 1);
    EXPECT_EQ(road.screen()->parent(), nullptr);
    // Two more requests: the submit itself and the one that the saved reply sets off.
    ASSERT_EQ(http.requestCount(), requests + 2);
    EXPECT_EQ(lastRequest().url, "http://service/web/ZadoGame/GetAllInfor.do");
}

TEST_F(FirstFigureRoadTest, AFailedSaveReturnsToTheLoginWithoutAPrompt) {
    road.showRegisterFigureUI();
    road.clickSubmitBtn();
    failLast();
    EXPECT_EQ(road.screen()->parent(), nullptr);
    EXPECT_FALSE(state.submitToWeb);
    EXPECT_EQ(record().getFigureFlag(), 0);
    // Compares the whole log, so a prompt at any point would fail the test.
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"sys:正在创建人物形象", "sys-"}));
}

}  // namespace
}  // namespace zado::main
