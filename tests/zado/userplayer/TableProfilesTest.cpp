/*
 * Checks what a table shows about a player: the profile dialog opened from a seat, and the picture
 * of whoever is speaking. Tests fill seats through the engine's table entity or deliver server
 * messages, then compare the calls that the recording screen collected. A picture address is
 * either passed on as it is, completed with the CDN host, or left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableRequestsFixture.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::userplayer {
namespace {

using Calls = std::vector<std::string>;

class TableProfilesTest : public testsupport::TableRequestsFixture {};

TEST_F(TableProfilesTest, AProfileShowsTheSeatsRecordAndOnlyASafePicture) {
    struct Case {
        std::string picture;
        Calls shown;
    };
    const std::vector<Case> cases = {
        {"http://pics.test/a.png", {"showDialogPic(8, http://pics.test/a.png)"}},
        {"https://pics.test/a.png", {"showDialogPic(8, https://pics.test/a.png)"}},
        {"/web/resources/images/a.png",
         {"showDialogPic(8, http://cdn.test/web/resources/images/a.png)"}},
        {"", {}},
        {"@evil.test/a.png", {}},
        {"//evil.test/a.png", {}},
        {"/web/../../etc/passwd", {}},
        {"file:///etc/passwd", {}},
        {"javascript:alert(1)", {}},
    };
    for (const Case& c : cases) {
        // Both expectations below demand exact lists, so each round needs seatedAt(3) to begin
        // with no calls left from the round before.
        seatedAt(3);
        auto& table = engine().userTableEntity();
        seat(6, 8, "amy");
        table.setWinByChairId(6, 70);
        table.setLoseByChairId(6, 15);
        table.setFamilyNicknameByChairId(6, "fam");
        table.setLagerPicByChairId(6, c.picture);
        screen->viewChairId = 6;
        screen->dispatchEvent(util::DefinitionEventName::VIEWRENWU);
        // The record dialog opens for every picture value in the table; an unusable one only drops
        // the separate picture call.
        EXPECT_EQ(screen->callsOf("showDialogRenWu"),
                  Calls{"showDialogRenWu(key, http://web.test, 8, amy, 70, 15, 一星卧底, fam, )"})
            << c.picture;
        EXPECT_EQ(screen->callsOf("showDialogPic"), c.shown) << c.picture;
    }
}

TEST_F(TableProfilesTest, AnEmptySeatHasNoProfile) {
    seatedAt(3);
    // Seat 9 is a real but empty chair, while 40 lies beyond the sixteen seats; both end without a
    // call.
    screen->viewChairId = 9;
    screen->dispatchEvent(util::DefinitionEventName::VIEWRENWU);
    screen->viewChairId = 40;
    screen->dispatchEvent(util::DefinitionEventName::VIEWRENWU);
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(TableProfilesTest, TheSpeakersPictureFallsBackToTheVoiceBackground) {
    seatedAt(3);
    deliver({"SSayPic", "36", "8", "/web/resources/images/s.png", "f1"});
    deliver({"SSayPic", "36", "8", "http://pics.test/s.png", "f2"});
    deliver({"SSayPic", "36", "8", "", "f3"});
    deliver({"SSayPic", "36", "8", "@evil.test/s.png", "f4"});
    // This repeats the id f4, so five messages yield four calls.
    deliver({"SSayPic", "36", "8", "/again.png", "f4"});
    EXPECT_EQ(
        screen->callsOf(std::vector<std::string_view>{"showPlayerBigImages", "showVideoBGPic"}),
        (Calls{"showPlayerBigImages(http://cdn.test/web/resources/images/s.png)",
               "showPlayerBigImages(http://pics.test/s.png)", "showVideoBGPic()",
               "showVideoBGPic()"}));
}

}  // namespace
}  // namespace zado::userplayer
