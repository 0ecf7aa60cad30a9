/*
 * Drives the gift feature through button taps, screen events and server messages, then reads the
 * result from three recorders: the screen's call list, the outgoing messages and the sounds
 * played. A test first fills the seats, next sets the screen fields that hold the player's choice
 * (recipient, gift id), and only then fires the input, because the handlers read those fields at
 * that moment. Screen calls are compared as text with their arguments, so both the values and
 * their order count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/net/ScriptedSocket.h"
#include "platform/sound/RecordingSoundPlayer.h"
#include "support/TableRequestsFixture.h"
#include "zado/main/GameSocket.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/NwSoundHelper.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using Calls = std::vector<std::string>;
using socketdata::SendXmlHelper;

class TableGiftsTest : public testsupport::TableRequestsFixture {
protected:
    // The helper keeps the recorder through a static call, so it outlives a single test. The
    // destructor body runs before the member is destroyed, and so the pointer is taken back while
    // the recorder still exists.
    TableGiftsTest() { sound::NwSoundHelper::setSoundPlayer(&sounds); }
    ~TableGiftsTest() override { sound::NwSoundHelper::setSoundPlayer(nullptr); }

    platform::RecordingSoundPlayer sounds;
};

TEST_F(TableGiftsTest, GiftButtonPresetsTheSelectedSeatAndOffersTheStampsToRedDiamonds) {
    seatedAt(2);
    seat(5, 7, "bob");
    user->setNeiShiPin(1);
    screen->xuanZheRenWuChairId = 5;
    tap(screen->getPresentBtnPic());
    // With no seat selected the call carries -1 and a blank name. The last argument follows the
    // user's flag at each tap, 1 and then 0, so nothing is remembered from the first tap.
    screen->xuanZheRenWuChairId = -1;
    user->setNeiShiPin(0);
    tap(screen->getPresentBtnPic());
    EXPECT_EQ(screen->callsOf("showPresentOptionUI"),
              (Calls{"showPresentOptionUI(http://web.test, neo, 5, bob, 1)",
                     "showPresentOptionUI(http://web.test, neo, -1, , 0)"}));
}

TEST_F(TableGiftsTest, GiveButtonTestsTheRecipientAtTheTapThenTheGift) {
    struct Case {
        const char* what;
        std::string selNumber;
        int presentId;
        std::string prompt;
    };
    // The first row lacks both recipient and gift and expects the recipient prompt, which fixes
    // the order of the two checks. "9" is a proper seat number, but nobody sits there. "5x" would
    // reach bob if only its leading digits were read, and "16" is one past the last chair, 15.
    const std::vector<Case> cases = {
        {"no recipient, no gift", "", 0, "请选择座位上的一个玩家"},
        {"no recipient", "", 12, "请选择座位上的一个玩家"},
        {"the recipient left", "9", 12, "请选择座位上的一个玩家"},
        {"no gift chosen", "5", 0, "请选择要赠送的礼物"},
        {"a seat that is no number", "5x", 12, "请选择座位上的一个玩家"},
        {"a seat past the table", "16", 12, "请选择座位上的一个玩家"},
        {"a negative seat", "-1", 12, "请选择座位上的一个玩家"},
    };
    for (const Case& c : cases) {
        seatedAt(2);
        seat(5, 7, "bob");
        // The prompt is static and would carry over from the previous row, where it could satisfy
        // the next check by accident.
        common::PublicCommonUICollection::setPrompt("");
        screen->selNumber = c.selNumber;
        screen->presentId = c.presentId;
        tap(screen->getPresentZengSongBtn());
        EXPECT_EQ(promptText(), c.prompt) << c.what;
        EXPECT_TRUE(sink->sent.empty()) << c.what;
        EXPECT_TRUE(screen->callsOf("removePresentOptionEvent").empty()) << c.what;
        EXPECT_EQ(std::count(sounds.played().begin(), sounds.played().end(), "EffectGift"), 0)
            << c.what;
    }
}

TEST_F(TableGiftsTest, ASpectatorGivesWithThePasswordTheServerAsksFor) {
    seatedAt(-1);
    seat(5, 7, "bob");
    screen->selNumber = "5";
    screen->presentId = 12;
    tap(screen->getPresentZengSongBtn());
    // Comparing the whole list also proves that one tap sends exactly one message. The player has
    // no seat here, so having a chair is no condition for giving.
    EXPECT_EQ(
        sink->sent,
        (Calls{SendXmlHelper::buildClientSongLiWuXml("36", "42", "neo", "secret", "5", "12")}));
    EXPECT_EQ(screen->callsOf("removePresentOptionEvent"), (Calls{"removePresentOptionEvent()"}));
    EXPECT_EQ(sounds.played(), (Calls{"EffectGift"}));
}

TEST_F(TableGiftsTest, ThePasswordNeverReachesTheLogNotEvenWhenTheWriteFails) {
    // The threshold is shared by the whole process. It is lowered to Debug so that the most
    // detailed lines are captured too, and put back before the checks so later tests log as
    // before.
    const platform::LogLevel before = platform::Log::threshold();
    platform::Log::setThreshold(platform::LogLevel::Debug);
    // The real game socket, its connection lost.
    userplayer::GameLogicEngine engine(
        loop, routes,
        std::make_shared<main::GameSocket>(std::make_unique<platform::ScriptedSocket>()),
        services(), util::TableVariant::current());
    engine.startGame("36", "房间", user, zado::util::TableVariant::current());
    engine.userTableEntity().setUidByChairId(5, 7);
    engine.userTableEntity().setUserNameByChairId(5, std::string("bob"));
    screen->selNumber = "5";
    screen->presentId = 12;
    // Capturing starts after the set-up, so the text holds what the two taps log: one with a gift
    // chosen and one without.
    testing::internal::CaptureStderr();
    tap(screen->getPresentZengSongBtn());
    screen->presentId = 0;
    tap(screen->getPresentZengSongBtn());
    const std::string logged = testing::internal::GetCapturedStderr();
    platform::Log::setThreshold(before);
    // This shows that the failing write was reached and logged. Without it, an empty log would
    // pass the password check below and prove nothing.
    EXPECT_NE(logged.find("dropped a write"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
}

// Only the first message may play. The second repeats its filter id f1, the next two name chairs
// outside 0 to 15, and "../x" is not made of digits; the gift id is handed to the screen next to
// the server address, so nothing else may get that far.
TEST_F(TableGiftsTest, ServerPresentPlaysOnceOnAKnownSeatWithADigitsOnlyGift) {
    seatedAt(2);
    deliver({"ServerPresent", "36", "4", "12", "f1", "stop"});
    deliver({"ServerPresent", "36", "4", "12", "f1", "stop"});
    deliver({"ServerPresent", "36", "16", "12", "f2", "stop"});
    deliver({"ServerPresent", "36", "-1", "12", "f3", "stop"});
    deliver({"ServerPresent", "36", "4", "../x", "f4", "remove"});
    deliver({"ServerPresent", "36", "4", "", "f5", "remove"});
    deliver({"ServerPresent", "36", "0", "3", "", "remove"});
    EXPECT_EQ(screen->callsOf("playPresentMC"),
              (Calls{"playPresentMC(4, http://cdn.test, 12, stop)"}));
}

TEST_F(TableGiftsTest, RecipientListHoldsTheOccupiedSeatsInOrderAndThePickIsWrittenBack) {
    seatedAt(-1);
    screen->dispatchEvent(Events::kRecipientListAsked);
    // The seats are filled in the order 15, 0, 6 but listed as 0, 6, 15, so the list follows the
    // chair numbers and not the arrivals. The earlier request on an empty table still opens the
    // box, with an empty list.
    seat(15, 9, "zed");
    seat(0, 7, "amy");
    seat(6, 8, "bob");
    screen->dispatchEvent(Events::kRecipientListAsked);
    EXPECT_EQ(screen->callsOf("showViewPresentAccepterUI"),
              (Calls{"showViewPresentAccepterUI([])",
                     "showViewPresentAccepterUI([0,amy; 6,bob; 15,zed])"}));
    // These two fields stand for the pick made in the box. The event must copy them into the gift
    // form first and close the box afterwards.
    screen->accepterName = "bob";
    screen->accepterNumber = "6";
    screen->dispatchEvent(Events::kRecipientChosen);
    EXPECT_EQ(screen->callsOf(
                  std::vector<std::string_view>{"setAccepterText", "removeViewPresentAccepterUI"}),
              (Calls{"setAccepterText(bob, 6)", "removeViewPresentAccepterUI()"}));
}

}  // namespace
}  // namespace zado::userplayer
