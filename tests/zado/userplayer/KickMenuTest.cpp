/*
 * Taps the two kick entries for several seats, owners and game states and checks which dialog
 * opens. The owner's entry opens dialog 1 for the owner's seat alone, the vote entry opens dialog
 * 3 for anyone, and both stay shut while a game runs.
 */
#include "zado/userplayer/KickMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableTurnsFixture.h"

namespace zado::userplayer {
namespace {

using KickMenuTest = testsupport::TableTurnsFixture;

TEST_F(KickMenuTest, TheKickDialogOpensOnlyOnAWaitingTableAndTheOwnersOnlyForTheOwner) {
    struct Case {
        const char* what;
        int chairId;
        int owner;
        int gameStart;
        Calls ownerKick;
        Calls voteKick;
    };
    // The spectator's chair and the absent owner are both -1, so comparing the two numbers alone
    // would take him for the owner.
    const std::vector<Case> cases = {
        {"the owner, waiting", 2, 2, 0, {"showFZKickDiaUI(1)"}, {"showFZKickDiaUI(3)"}},
        {"another seat, waiting", 3, 2, 0, {}, {"showFZKickDiaUI(3)"}},
        {"a spectator at a table without owner", -1, -1, 0, {}, {"showFZKickDiaUI(3)"}},
        {"the owner, running", 2, 2, 1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enterTable("yuyin");
        table().setChairId(c.chairId);
        table().setFangZhu(c.owner);
        table().setGameStart(c.gameStart);
        tap(screen->getFangZhuKickPic());
        EXPECT_EQ(screen->calls, c.ownerKick);
        screen->calls.clear();
        tap(screen->getKickPlayerPic());
        EXPECT_EQ(screen->calls, c.voteKick);
        // Opening a dialog sends nothing to the server yet.
        EXPECT_TRUE(sink->sent.empty());
    }
}

}  // namespace
}  // namespace zado::userplayer
