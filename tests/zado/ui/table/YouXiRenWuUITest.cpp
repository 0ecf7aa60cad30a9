/*
 * Drives one seat tile without a table around it and reads its state back through its accessors. A
 * tile starts empty from initPic(); removeChair() and setRenWu() turn it into an occupied one, and
 * initPic() makes it empty again. Emotes, the dead look, selection and night each change what such
 * a tile shows, and the tests check that these changes do not disturb one another. Pictures and
 * emotes are requested through a scripted HTTP client, so the tests decide the answers.
 */
#include "zado/ui/table/YouXiRenWuUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/anim/AnimationFixtures.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/picture/CraftedPictures.h"
#include "support/ShellFixture.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

using util::ApplicationConst;

// Sixteen figure values and a background id, then optionally a pet.
std::string figure(int bgId, int innerOrnament = 0, const std::string& pet = "") {
    // figure(4) gives 0;1;2 and so on up to 15, then 4, with the value at index 10 replaced by the
    // inner ornament. A pet adds an eighteenth value.
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += std::to_string(i == 10 ? innerOrnament : i) + ";";
    }
    text += std::to_string(bgId);
    return pet.empty() ? text : text + ";" + pet;
}

class YouXiRenWuUITest : public ShellFixture {
protected:
    // The container is static and holds a bare pointer to this fixture's member, so the destructor
    // must clear it before the member goes away.
    YouXiRenWuUITest() { ::common::util::StaticHttpClientContainer::setHttpClient(&http); }
    ~YouXiRenWuUITest() override {
        ::common::util::StaticHttpClientContainer::setHttpClient(nullptr);
    }

    // Turns the loop until `done` holds, two seconds at most.
    template <typename Done>
    bool runUntil(Done done) {
        // At most 200 turns of 10 ms each. The condition is asked once more for the result, so one
        // with side effects runs an extra time.
        for (int pass = 0; pass < 200 && !done(); ++pass) {
            loop.runOnce(10);
        }
        return done();
    }

    platform::ScriptedHttpClient http;

    // The variant is a static read while the tile is being made, so it must be set first. Without
    // the initPic() call the tile would not have its empty look yet.
    std::shared_ptr<YouXiRenWuUI> tile(const std::string& variant, int seat = 5) {
        ApplicationConst::ENTER_ZADO_TYPE = variant;
        auto built =
            std::make_shared<YouXiRenWuUI>(seat, nullptr, util::TableVariant::current(), loop);
        built->initPic();
        return built;
    }
};

TEST_F(YouXiRenWuUITest, NameColoursFollowVariantModeratorFlagAndOwnSeat) {
    struct Case {
        const char* variant;
        const char* gmFlg;
        int ownSeat;
        uint32_t colour;
        bool underlined;
    };
    // The seat under test is 5, so an own seat of 5 makes it the player's own and 2 makes it
    // somebody else's. In the voice variant the flags 1 and 2 win over the own seat's green. In
    // the text variant flag 1 gives no colour, but names are underlined.
    const std::vector<Case> cases = {
        {"yuyin", "0", 5, GameUserNameUI::kGreen, false},
        {"yuyin", "0", 2, GameUserNameUI::kWhite, false},
        {"yuyin", "1", 5, GameUserNameUI::kRed, false},
        {"yuyin", "2", 5, GameUserNameUI::kPink, false},
        // Any other flag keeps the last colour: white after the reset.
        {"yuyin", "9", 5, GameUserNameUI::kWhite, false},
        {"text", "1", 2, GameUserNameUI::kWhite, true},
        {"text", "0", 5, GameUserNameUI::kGreen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.gmFlg + " " + std::to_string(c.ownSeat));
        auto seat = tile(c.variant);
        seat->setIsIchair(c.ownSeat);
        // The name holds markup characters on purpose: it must come back unchanged, neither
        // escaped nor read as tags.
        seat->setUserNameText("A&<b>", true, "fam", c.gmFlg);
        EXPECT_EQ(seat->getGameUserNameUI()->color(), c.colour);
        EXPECT_EQ(seat->getGameUserNameUI()->underlined(), c.underlined);
        EXPECT_EQ(seat->getUserNameText(), "A&<b>");
    }
    auto seat = tile("yuyin");
    // With false as the second argument the text is displayed, but it is not kept as a player's
    // name.
    seat->setUserNameText("shown", false, "", "0");
    EXPECT_EQ(seat->getGameUserNameUI()->text(), "shown");
    EXPECT_EQ(seat->getUserNameText(), "");
}

TEST_F(YouXiRenWuUITest, ListedBackgroundsLoadTheRegularPicture) {
    struct Case {
        const char* cdn;
        int bgId;
        const char* store;
    };
    // Background 3 is fetched under the picture number -2, while 4 keeps its own. The ids -1 and
    // -2 load nothing, and neither does a valid id when no picture host is given.
    const std::vector<Case> cases = {
        {"http://cdn", 3, "RenWuSImg_-2.jpg"},
        {"http://cdn", 4, "RenWuSImg_4.jpg"},
        {"http://cdn", -1, ""},
        {"http://cdn", -2, ""},
        {"", 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bgId);
        auto seat = tile("yuyin");
        seat->setRenWu(c.cdn, figure(c.bgId));
        EXPECT_EQ(seat->renWuBG().storeName(), c.store);
        if (*c.store != '\0') {
            EXPECT_EQ(seat->renWuBG().url(),
                      std::string("http://cdn/web/resources/images/RenWuSImg/") +
                          (c.bgId == 3 ? "-2" : "4") + ".jpg");
        }
    }
}

TEST_F(YouXiRenWuUITest, TheSameOrAnEmptyFigureStringChangesNothing) {
    auto seat = tile("yuyin");
    seat->setRenWu("", figure(4, 1, "cat"));
    EXPECT_TRUE(seat->showsFigure());
    EXPECT_TRUE(seat->showsVip());
    EXPECT_EQ(seat->petText(), "cat");
    // The emote takes the place of the figure and the VIP mark until it is over, which makes a
    // needless redraw visible in the next step.
    seat->playBiaoQing("http://cdn", "GanBeiBQ");
    EXPECT_FALSE(seat->showsFigure());
    EXPECT_FALSE(seat->showsVip());
    EXPECT_EQ(seat->biaoQing().loader().storeName(), "MobileZadoBiaoQingMC_GanBeiBQ.zanim");
    // Were the same string applied again, the figure would come back over the emote. The empty
    // string must not wipe the stored one either.
    seat->setRenWu("", figure(4, 1, "cat"));
    seat->setRenWu("", "");
    EXPECT_FALSE(seat->showsFigure());
    EXPECT_EQ(seat->getRenWuStr(), figure(4, 1, "cat"));
    // Exactly seventeen values: the pet goes, and so does the VIP mark without inner ornament 1.
    seat->setRenWu("", figure(4));
    EXPECT_TRUE(seat->showsFigure());
    EXPECT_FALSE(seat->showsVip());
    EXPECT_EQ(seat->petText(), "");
}

TEST_F(YouXiRenWuUITest, TheFigureComesBackWhenTheEmoteEndsOrFails) {
    // Builds an emote file whose main symbol has a single child, named MV or X. Only the name
    // differs between the two files, so that alone decides whether the emote can play. The clip
    // has two frames and ends quickly.
    const auto emoteFile = [](bool withMV) {
        const auto bytes = animfixtures::container(
            std::string("<animation root=\"main\"><symbol id=\"main\"><child name=\"") +
                (withMV ? "MV" : "X") +
                "\" symbol=\"mv\"/></symbol><symbol id=\"mv\" frames=\"2\"><frame n=\"1\" "
                "picture=\"f.png\"/></symbol></animation>",
            {{"f.png", crafted::png(4, 4)}});
        // Built from the iterators, so zero bytes within the container are kept.
        return std::string(bytes.begin(), bytes.end());
    };
    struct Case {
        const char* what;
        std::string body;
        long status;
    };
    const Case cases[] = {{"an emote that plays", emoteFile(true), 200},
                          {"a missing file", "", 404},
                          {"a file without MV", emoteFile(false), 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto seat = tile("yuyin");
        seat->setRenWu("", figure(4));
        // Counted after the figure is set, so this index belongs to the emote's request whatever
        // was asked for earlier.
        const std::size_t request = http.requestCount();
        seat->playBiaoQing("http://cdn", "DaKuBQ");
        ASSERT_EQ(http.requestCount(), request + 1);
        EXPECT_EQ(http.request(request).url,
                  "http://cdn/web/resources/images/MobileZadoBiaoQingMC/DaKuBQ.zanim");
        EXPECT_FALSE(seat->showsFigure());
        http.respond(request, c.body, c.status);
        EXPECT_TRUE(runUntil([&] {
            // Moves the loop's clock on at each turn, so that an emote that loaded can play to its
            // end; runUntil() turns the loop in between.
            loop.advance(20);
            return seat->showsFigure();
        }));
    }
    // A code that is none of the 24 is never fetched and leaves the figure alone.
    auto seat = tile("yuyin");
    seat->setRenWu("", figure(4));
    const std::size_t before = http.requestCount();
    seat->playBiaoQing("http://cdn", "../x");
    EXPECT_EQ(http.requestCount(), before);
    EXPECT_TRUE(seat->showsFigure());
}

// By night every look shows the night's art of its chair, and the look set by night holds at
// dawn.
TEST_F(YouXiRenWuUITest, TheChairTakesItsNightArtWhileTheNightLasts) {
    auto seat = tile("yuyin", 2);
    // Looks up the lowest child on each call, because a change of look may replace it. The art
    // must stay at index 0, beneath the seat number.
    const auto chairArt = [&] { return seat->chairBG().getChildAt(0)->name(); };
    EXPECT_EQ(chairArt(), "NobodyChairBGPic");
    seat->setNight(true);
    EXPECT_EQ(chairArt(), "NobodyChairNightBGPic");
    EXPECT_EQ(seat->chairBG().getChildAt(1)->name(), "ChairNum3Pic") << "the number stays on top";
    seat->setXuanZeStatus(true);
    EXPECT_EQ(chairArt(), "NobodyChairPressedNightBGPic");
    // Changes the tile from an empty chair to an occupied one during the night, so it must take
    // the night art without setNight() being called again.
    seat->removeChair();
    seat->setRenWu("", figure(4));
    EXPECT_EQ(chairArt(), "AutoNightBGPic");
    seat->setNight(false);
    EXPECT_EQ(chairArt(), "AutoBGPic");
    // An occupied chair has only its art here; the number picture of the empty look is gone.
    EXPECT_EQ(seat->chairBG().numChildren(), 1u);
}

TEST_F(YouXiRenWuUITest, LooksOfEmptyOccupiedOwnAndSelectedSeats) {
    // Seat 15 carries the picture for number 16, since seats count from 0 and players see them
    // from 1.
    auto seat = tile("yuyin", 15);
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kEmpty);
    EXPECT_EQ(seat->chairBG().seatNumberPic()->name(), "ChairNum16Pic");
    EXPECT_FALSE(seat->showsChairId());
    seat->setXuanZeStatus(true);
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kPressed);
    seat->setXuanZeStatus(false);
    // Clearing a selection that is already cleared must leave the empty look as it is.
    seat->setXuanZeStatus(false);
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kEmpty);

    // Marks the tile as the player's own seat, so filling it must also bring up the own marker.
    seat->setIsIchair(15);
    seat->removeChair();
    seat->setRenWu("", figure(4));
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kPlain);
    EXPECT_TRUE(seat->showsChairFrame());
    EXPECT_TRUE(seat->showsOwnMarker());
    EXPECT_TRUE(seat->showsChairId());
    EXPECT_EQ(seat->chairIdText().text(), "16");
    // An occupied seat shows its selection by a frame and keeps the plain chair, whereas the empty
    // seat above changed to the pressed chair.
    seat->setXuanZeStatus(true);
    EXPECT_TRUE(seat->showsSelectionFrame());
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kPlain);

    // Going back to empty also drops the own marker, although the own seat number was not changed.
    seat->initPic();
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kEmpty);
    EXPECT_FALSE(seat->showsOwnMarker());
    // An empty seat during a game: the plain look, whose frame the next selection takes away.
    seat->removeChair();
    EXPECT_TRUE(seat->showsChairFrame());
    seat->setXuanZeStatus(true);
    EXPECT_FALSE(seat->showsChairFrame());
    EXPECT_EQ(seat->chairBG().getFlg(), ChairBGUI::kPlain);
    seat->initPic();
    EXPECT_FALSE(seat->showsFigure());
    EXPECT_FALSE(seat->getXuanZeStatus());
}

TEST_F(YouXiRenWuUITest, ASeatFilledAgainStacksItsFrameNameAndNumberOnTopWithoutTheNameLeaving) {
    auto seat = tile("yuyin", 3);
    // The tile must be on the stage, or the name could not send the event for leaving it.
    stage.addChild(seat);
    int nameLeft = 0;
    const auto left = seat->getGameUserNameUI()->addEventListener(
        platform::DisplayObject::kRemovedFromStageEvent, [&nameLeft] { ++nameLeft; });
    // The second pass fills a tile that has been used before, where leftovers of the first would
    // upset the order of the children.
    for (int fill = 0; fill < 2; ++fill) {
        seat->removeChair();
        const std::size_t count = seat->numChildren();
        // Stops here if there are too few children, since the unsigned subtraction below would
        // wrap round.
        ASSERT_GE(count, 3u);
        EXPECT_EQ(seat->getChildAt(count - 2), seat->getGameUserNameUI()) << fill;
        EXPECT_TRUE(seat->showsChairFrame()) << fill;
        EXPECT_TRUE(seat->showsChairId()) << fill;
        EXPECT_EQ(seat->getChildAt(count - 1)->className(), "GameChairIdUI") << fill;
        seat->initPic();
        EXPECT_FALSE(seat->showsChairFrame()) << fill;
    }
    EXPECT_EQ(nameLeft, 0);
}

TEST_F(YouXiRenWuUITest, TheDeadLookPlaysItsAnimationOnceAndDropsFigureAndInjection) {
    // The tile is put on the stage so that the dead animation runs as the loop advances.
    auto seat = stage.addChild(tile("yuyin"));
    seat->setRenWu("", figure(4, 1));
    seat->showKongZhenPic();
    seat->showKuLou();
    EXPECT_EQ(seat->getSiWangFlg(), 1);
    EXPECT_TRUE(seat->showsKuLou());
    EXPECT_FALSE(seat->showsFigure());
    EXPECT_FALSE(seat->showsVip());
    EXPECT_FALSE(seat->showsKongZhen());
    loop.advance(400);
    const int frame = seat->deadClip().currentFrame();
    EXPECT_GT(frame, 1);
    // Asking for the dead look again must not restart the animation: the frame reached after 400
    // ms stays the current one.
    seat->showKuLou();
    EXPECT_EQ(seat->deadClip().currentFrame(), frame);
    // The number is not shown because removeChair() was never called on this tile, while the name
    // is still its child.
    EXPECT_TRUE(seat->showsChairId() == false && seat->getGameUserNameUI()->parent() == seat.get());
}

TEST_F(YouXiRenWuUITest, RoleIconsShowTheStoredCardOnly) {
    struct Case {
        const char* card;
        const char* shown;
    };
    // Cards 0 and 4 show their own icon. 5 and -1 lie outside the icons and leave nothing shown,
    // without an error.
    for (const Case c : {Case{"0", "0"}, Case{"4", "4"}, Case{"5", ""}, Case{"-1", ""}}) {
        SCOPED_TRACE(c.card);
        auto seat = tile("yuyin");
        seat->setCard(c.card);
        seat->showCard(false);
        EXPECT_EQ(seat->cardShown(), c.shown);
    }
    auto seat = tile("yuyin");
    seat->setCard("2");
    seat->showCard(false);
    // With false the icon stands at its last frame at once; with true it goes back to frame 1,
    // from where the animation can run.
    EXPECT_EQ(seat->roleIcon(2).currentFrame(), seat->roleIcon(2).totalFrames());
    seat->showCard(true);
    EXPECT_EQ(seat->roleIcon(2).currentFrame(), 1);
}

TEST_F(YouXiRenWuUITest, ViewingTheProfileNeedsAPlayersName) {
    auto seat = tile("yuyin");
    int asked = 0;
    auto listening = seat->addEventListener(YouXiRenWuUI::OVER_GAME_USER_NAME, [&] { ++asked; });
    // The first call comes before a name is set and must raise nothing. Only the second, after the
    // name is stored with true, counts, which gives 1.
    seat->viewRenWuDialog();
    seat->setUserNameText("p", true, "", "0");
    seat->viewRenWuDialog();
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace zado::ui::table
