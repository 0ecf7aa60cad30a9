/*
 * Taps the emote picker's buttons at table 36 and checks which message goes out, whether the
 * picker closes and what the player is told. Four things can hold an emote back: the grade gate of
 * its tab, a missing seat, too few beans and the cool-down of a running game. They differ in their
 * answer, so the tests look at the prompt, the closing and the notice separately. The last tests
 * deliver server messages and check what is played or taken over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableRequestsFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/userplayer/PhaseClocks.h"

namespace zado::userplayer {
namespace {

using Calls = std::vector<std::string>;
using socketdata::SendXmlHelper;
using Control = ui::table::TableScreen::Control;

constexpr const char* kNotSeated = "您必须坐下后，才能使用表情。";
constexpr const char* kLacksBeans = "您的金豆不足2，不能发送魔法表情。";

class TableEmotesTest : public testsupport::TableRequestsFixture {
protected:
    // Enough for the paid emotes, which want 2, so tests about something else are not stopped by
    // the balance.
    TableEmotesTest() { user->setMoney(10); }
    // The net score decides the grade.
    void netScore(int score) {
        // The score is split into wins and losses that are never negative: -400 becomes 0 wins and
        // 400 losses.
        user->setWin(score > 0 ? score : 0);
        user->setLose(score < 0 ? -score : 0);
    }
    // The seat is fixed at 3, so a test that expects this message has to call seatedAt(3) first.
    std::string magic(const char* code) {
        return SendXmlHelper::buildClientMoFaBiaoQingXml("36", "3", "42", code);
    }
    std::string plain(const char* code) {
        return SendXmlHelper::buildClientBiaoQingXml("36", "3", "42", code);
    }
    // Counts closings since the last seatedAt(), which starts the recordings afresh.
    std::size_t closes() const { return screen->callsOf("removeMoFaOptionUI").size(); }
    std::size_t coolDownNotices() const { return screen->callsOf("setMoFaOptMessage").size(); }
};

// A score of 5000 passes the gate of every tab. The nine magic emotes want beans, yet 10 beans
// serve them all: sending does not lower the local balance, which changes when the server reports
// it. Codes cannot be derived from the button names, as getTaiYangFaNu sends FenNuBQ.
TEST_F(TableEmotesTest, EveryPickerButtonSendsItsOwnCode) {
    seatedAt(3);
    netScore(5000);
    const std::vector<std::pair<Control, std::string>> buttons = {
        {screen->getMoFaGanTan(), magic("YuanYuanBQ")},
        {screen->getMoFaJiuMing(), magic("JiuMingYaBQ")},
        {screen->getMoFaKongHe(), magic("XiaDaDeBQ")},
        {screen->getMoFaLiYou(), magic("LiYouBQ")},
        {screen->getMoFaQinPei(), magic("QinPeiBQ")},
        {screen->getMoFaQuanShuo(), magic("ManManShuoBQ")},
        {screen->getMoFaTanBai(), magic("TaiTanBaiBQ")},
        {screen->getMoFaTiaoJing(), magic("TiaoChuLaiBQ")},
        {screen->getMoFaYingXiong(), magic("YingXiongBQ")},
        {screen->getYueLiangChangGe(), plain("ChangGeBQ")},
        {screen->getYueLiangDanTiao(), plain("DanTiaoBQ")},
        {screen->getYueLiangDaoMei(), plain("DaoMeiBQ")},
        {screen->getYueLiangJianXiao(), plain("JianXiaoBQ")},
        {screen->getYueLiangShuiJiao(), plain("ShuiJiaoBQ")},
        {screen->getTaiYangDaKu(), plain("DaKuBQ")},
        {screen->getTaiYangDaXiao(), plain("DaXiaoBQ")},
        {screen->getTaiYangDingZhu(), plain("DingZhuBQ")},
        {screen->getTaiYangFaNu(), plain("FenNuBQ")},
        {screen->getTaiYangGanBei(), plain("GanBeiBQ")},
        {screen->getZhenTanChiFan(), plain("ChiFanBQ")},
        {screen->getZhenTanChongBai(), plain("ChongBaiBQ")},
        {screen->getZhenTanChuHan(), plain("ChuHanBQ")},
        {screen->getZhenTanHaiXiu(), plain("HaiXiuBQ")},
        {screen->getZhenTanJingYa(), plain("JingYaBQ")},
    };
    for (const auto& [button, expected] : buttons) {
        sink->sent.clear();
        tap(button);
        EXPECT_EQ(sink->sent, Calls{expected});
    }
    // While the table waits nothing holds the next emote back.
    EXPECT_TRUE(engine().userTableEntity().getMofaSendFlag());
    EXPECT_EQ(closes(), buttons.size());
}

// The gates are inclusive and sit at 55, 300 and 950, each tried with the score just below it. A
// strongly negative score is refused too, so the sign is kept.
TEST_F(TableEmotesTest, GradeTabsOpenAboveTheirGate) {
    struct Case {
        int netScore;
        // A pointer to the getter, because the button has to be looked up on the screen that
        // seatedAt() leaves in place for the case.
        Control (ui::table::TableScreen::*button)();
        const char* code;
        bool sent;
    };
    using S = ui::table::TableScreen;
    const std::vector<Case> cases = {
        {54, &S::getYueLiangDanTiao, "DanTiaoBQ", false},
        {55, &S::getYueLiangDanTiao, "DanTiaoBQ", true},
        {299, &S::getTaiYangDaKu, "DaKuBQ", false},
        {300, &S::getTaiYangDaKu, "DaKuBQ", true},
        {949, &S::getZhenTanHaiXiu, "HaiXiuBQ", false},
        {950, &S::getZhenTanHaiXiu, "HaiXiuBQ", true},
        {-400, &S::getYueLiangDanTiao, "DanTiaoBQ", false},
    };
    for (const Case& c : cases) {
        seatedAt(3);
        netScore(c.netScore);
        // Free: no beans wanted.
        user->setMoney(0);
        tap(((*screen).*c.button)());
        EXPECT_EQ(sink->sent, c.sent ? Calls{plain(c.code)} : Calls{}) << c.netScore;
        // Below the gate the picker stays open, without a word.
        EXPECT_EQ(closes(), c.sent ? 1u : 0u) << c.netScore;
        EXPECT_EQ(promptText(), "") << c.netScore;
    }
}

// 2 beans are enough and 1.5 are not, waiting or running. Either way the picker closes; a refusal
// adds the prompt.
TEST_F(TableEmotesTest, PaidEmotesWantTwoBeans) {
    struct Case {
        double beans;
        bool running;
        bool sent;
    };
    for (const Case c : {Case{2, false, true}, Case{1.5, false, false}, Case{2, true, true},
                         Case{1.5, true, false}}) {
        seatedAt(3);
        gameRunning(c.running);
        common::PublicCommonUICollection::setPrompt("");
        user->setMoney(c.beans);
        tap(screen->getMoFaLiYou());
        EXPECT_EQ(sink->sent, c.sent ? Calls{magic("LiYouBQ")} : Calls{}) << c.beans;
        EXPECT_EQ(promptText(), c.sent ? "" : kLacksBeans) << c.beans;
        EXPECT_EQ(closes(), 1u) << c.beans;
        // A send in a running game closes the emote gate. Without a new engine the next case would
        // meet the cool-down instead of the bean check.
        resetEngine();
    }
}

// The grade gate is asked before the seat: with 5000 points the tab's emote gets the sit-down
// prompt and closes the picker, with 0 points it does neither. The magic emote belongs to no
// graded tab and gives the prompt straight away.
TEST_F(TableEmotesTest, ASpectatorIsToldToSitDown) {
    for (bool running : {false, true}) {
        seatedAt(-1);
        gameRunning(running);
        netScore(5000);
        common::PublicCommonUICollection::setPrompt("");
        tap(screen->getMoFaQinPei());
        EXPECT_EQ(promptText(), kNotSeated);
        common::PublicCommonUICollection::setPrompt("");
        tap(screen->getZhenTanChiFan());
        EXPECT_EQ(promptText(), kNotSeated);
        EXPECT_EQ(closes(), 2u);
        EXPECT_TRUE(sink->sent.empty());
    }
    // A tab whose gate the spectator does not pass says nothing.
    seatedAt(-1);
    netScore(0);
    common::PublicCommonUICollection::setPrompt("");
    tap(screen->getZhenTanChiFan());
    EXPECT_EQ(promptText(), "");
    EXPECT_EQ(closes(), 0u);
}

// Magic and plain emotes share one cool-down, so a paid emote also holds back a free one.
TEST_F(TableEmotesTest, InAGameOneEmoteGoesOutPerFiveMinutes) {
    seatedAt(3);
    netScore(5000);
    gameRunning(true);
    tap(screen->getMoFaTanBai());
    tap(screen->getTaiYangGanBei());
    EXPECT_EQ(sink->sent, Calls{magic("TaiTanBaiBQ")});
    EXPECT_EQ(coolDownNotices(), 1u);
    // The notice leaves the picker open.
    EXPECT_EQ(closes(), 1u);
    // The gate opens exactly at kMoFaSendMs, not a millisecond earlier.
    loop.advance(PhaseClocks::kMoFaSendMs - 1);
    tap(screen->getTaiYangGanBei());
    EXPECT_EQ(sink->sent.size(), 1u);
    loop.advance(1);
    tap(screen->getTaiYangGanBei());
    EXPECT_EQ(sink->sent, (Calls{magic("TaiTanBaiBQ"), plain("GanBeiBQ")}));
}

TEST_F(TableEmotesTest, EmotesWhileTheTableWaitsLeaveTheCoolDownAlone) {
    seatedAt(3);
    netScore(5000);
    for (int i = 0; i < 3; ++i) {
        tap(screen->getMoFaKongHe());
    }
    EXPECT_EQ(sink->sent.size(), 3u);
    // The three sends before left the gate open, so the first one in the game still goes out, and
    // it is this one that closes it.
    gameRunning(true);
    tap(screen->getMoFaKongHe());
    EXPECT_EQ(sink->sent.size(), 4u);
    EXPECT_FALSE(engine().userTableEntity().getMofaSendFlag());
}

// Both taps have 1 bean and a closed gate. GanTan checks the beans first, so it prompts and closes
// the picker. JiuMing checks the cool-down first, so it shows the notice and leaves the picker
// open, with no word about beans.
TEST_F(TableEmotesTest, DuringTheCoolDownOnlyGanTanLooksAtTheBeansFirst) {
    seatedAt(3);
    gameRunning(true);
    engine().userTableEntity().setMofaSendFlag(false);
    user->setMoney(1);
    tap(screen->getMoFaGanTan());
    EXPECT_EQ(promptText(), kLacksBeans);
    EXPECT_EQ(closes(), 1u);
    EXPECT_EQ(coolDownNotices(), 0u);
    common::PublicCommonUICollection::setPrompt("");
    tap(screen->getMoFaJiuMing());
    EXPECT_EQ(promptText(), "");
    EXPECT_EQ(closes(), 1u);
    EXPECT_EQ(coolDownNotices(), 1u);
    EXPECT_TRUE(sink->sent.empty());
}

// The grade is worked out anew at each opening, from either button: 55 points give grade 6, and -3
// gives grade 1.
TEST_F(TableEmotesTest, MagicEntryOpensThePickerWithTheGrade) {
    seatedAt(3);
    netScore(55);
    tap(screen->getMoFaPic());
    netScore(-3);
    tap(screen->getMagicBtn());
    EXPECT_EQ(screen->callsOf("showMoFaOptionUI"),
              (Calls{"showMoFaOptionUI(6)", "showMoFaOptionUI(1)"}));
}

TEST_F(TableEmotesTest, ServerEmotesPlayOnlyKnownCodesOnRealSeats) {
    seatedAt(3);
    // Of four messages one is played. The second repeats filter id f1; the third has a code that
    // is not in the known set, which keeps path parts out of the address built from it; the fourth
    // names seat 20, beyond the last chair 15. The last two carry new filter ids, so they are not
    // dropped as repeats.
    deliver({"ServerBiaoQingMessage", "36", "7", "8", "GanBeiBQ", "f1"});
    deliver({"ServerBiaoQingMessage", "36", "7", "8", "GanBeiBQ", "f1"});
    deliver({"ServerBiaoQingMessage", "36", "7", "8", "../../GanBeiBQ", "f2"});
    deliver({"ServerBiaoQingMessage", "36", "20", "8", "GanBeiBQ", "f3"});
    EXPECT_EQ(screen->callsOf("playBiaoQing"),
              (Calls{"playBiaoQing(7, http://cdn.test, GanBeiBQ)"}));
}

TEST_F(TableEmotesTest, OnlyTheOwnBalanceIsTakenAndOnlyWhenItIsANumber) {
    seatedAt(3);
    user->setMoney(10);
    // User 77 is somebody else even though the seat is the own one: the user id decides, not the
    // chair.
    deliver({"ServerMoFaUserMoney", "36", "3", "77", "1", "f1"});
    EXPECT_EQ(user->getMoney(), 10);
    deliver({"ServerMoFaUserMoney", "36", "3", "42", "8.5", "f2"});
    EXPECT_EQ(user->getMoney(), 8.5);
    // Text that is no number, and an empty field, leave 8.5 standing instead of turning the
    // balance into 0.
    deliver({"ServerMoFaUserMoney", "36", "3", "42", "lots", "f3"});
    deliver({"ServerMoFaUserMoney", "36", "3", "42", "", "f4"});
    EXPECT_EQ(user->getMoney(), 8.5);
}

}  // namespace
}  // namespace zado::userplayer
