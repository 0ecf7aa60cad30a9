/*
 * Checks the panel that shows a player's figure, background and pet, using scripted HTTP and
 * in-memory stores. Backgrounds are judged by the requests they cause and by which of two pictures
 * carries the shared mask, while a counter records the change event. The figure tests feed in
 * arrays of parts and read back position, scale, mark and child order. The HTTP client is global
 * state, so each test installs its own and takes it out again at the end.
 */
#include "zado/ui/wardrobe/LobbyRenWuFigureUI.h"

#include <gtest/gtest.h>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/MemoryStores.h"
#include "support/ShellFixture.h"
#include "zado/util/SaveData.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::wardrobe {
namespace {

using ::common::util::StaticHttpClientContainer;

class LobbyRenWuFigureUITest : public ShellFixture {
protected:
    LobbyRenWuFigureUITest() {
        // Requests go through this global pointer, so the scripted client is installed before a
        // test asks for a background.
        StaticHttpClientContainer::setHttpClient(&http);
        util::SaveData::setBackends(stores, credentials);
        changes =
            panel.addEventListener(LobbyRenWuFigureUI::IS_CHANGE_SUIT_EVENT, [this] { ++changed; });
    }
    // The scripted client is a member and dies with the fixture, so the global pointer is cleared
    // before it can dangle.
    ~LobbyRenWuFigureUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // One mask serves both pictures. The default counts as shown only when it is visible, holds
    // the mask, and the loader has given the mask up.
    bool showsDefault() const {
        return panel.defaultBackground().visible() &&
               panel.defaultBackground().mask().get() == &panel.backgroundMask() &&
               panel.backgroundLoader().mask() == nullptr;
    }

    platform::ScriptedHttpClient http;
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
    LobbyRenWuFigureUI panel{std::make_shared<killrw::RenWuUtil>(), loop};
    int changed = 0;
    platform::Subscription changes;
};

TEST_F(LobbyRenWuFigureUITest, NoAddressOrANegativeIdShowsTheDefaultAndForgetsTheAddress) {
    panel.setRenWuBG("http://cdn", 7);
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://cdn/web/resources/images/RenWuBImg/7.png");
    EXPECT_EQ(panel.backgroundLoader().mask().get(), &panel.backgroundMask());
    // Covers an empty address with a valid id, then two negative ids with a valid address. The
    // loader's address must end up empty each time.
    for (const auto& [cdn, id] : {std::pair{"", 7}, {"http://cdn", -1}, {"http://cdn", -2}}) {
        panel.setRenWuBG(cdn, id);
        EXPECT_TRUE(showsDefault()) << cdn << " " << id;
        EXPECT_EQ(panel.backgroundLoader().url(), "");
    }
    EXPECT_EQ(changed, 0);
    // Even the flag that skips a repeated address loads here, because showing the default cleared
    // the remembered one. The count therefore goes from 1 to 2.
    panel.setRenWuBG("http://cdn", 7, LoadLobbyRenWuBGUI::kSkipSameUrl);
    EXPECT_EQ(http.requestCount(), 2u);
    EXPECT_FALSE(panel.defaultBackground().visible());
}

TEST_F(LobbyRenWuFigureUITest, TheLoadFlagDecidesWhetherTheSameAddressLoadsAgain) {
    panel.setRenWuBG("http://cdn", 7, LoadLobbyRenWuBGUI::kSkipSameUrl);
    panel.setRenWuBG("http://cdn", 7, LoadLobbyRenWuBGUI::kSkipSameUrl);
    EXPECT_EQ(http.requestCount(), 1u);
    // After one load and one skipped repeat, these two flags each load the same address again,
    // which takes the count from 1 to 3.
    panel.setRenWuBG("http://cdn", 7, LoadLobbyRenWuBGUI::kReloadSameUrl);
    panel.setRenWuBG("http://cdn", 7, LoadLobbyRenWuBGUI::kReloadAlways);
    EXPECT_EQ(http.requestCount(), 3u);
    panel.setRenWuBG("http://cdn", 8, LoadLobbyRenWuBGUI::kReloadAlways);
    EXPECT_EQ(http.requestCount(), 4u);
}

TEST_F(LobbyRenWuFigureUITest, AReworkedBackgroundLoadsTheRegularOneAndIsAnnouncedEveryTime) {
    const int reworked = util::ZadoGameConst::bgIdArr.front();
    panel.setRenWuBG("http://cdn", reworked);
    panel.setRenWuBG("http://cdn", reworked);
    // Two calls give two events but only one request, so the announcement does not depend on a new
    // load.
    EXPECT_EQ(changed, 2);
    ASSERT_EQ(http.requestCount(), 1u);
    // A reworked id is fetched under -2, although passing -2 itself as the id shows the default
    // and requests nothing.
    EXPECT_EQ(http.request(0).url, "http://cdn/web/resources/images/RenWuBImg/-2.png");
}

TEST_F(LobbyRenWuFigureUITest, RemovingTheBackgroundLeavesNone) {
    // Brings up the default first and a loaded address second, so the removal has traces of both
    // to clear.
    panel.setRenWuBG("", 0);
    panel.setRenWuBG("http://cdn", 7);
    panel.removeRenWuBG();
    EXPECT_FALSE(panel.defaultBackground().visible());
    EXPECT_FALSE(panel.backgroundLoader().hasPicture());
    EXPECT_EQ(panel.backgroundLoader().url(), "");
}

TEST_F(LobbyRenWuFigureUITest, TheFigureStandsByBodyModelAndCarriesTheVipMark) {
    RenWuUI::Parts parts{};
    // Every part starts at -1, so only the parts set below differ from that value.
    parts.fill(-1);
    parts[entity::kYuanXing] = 1;
    parts[entity::kNeiShiPin] = entity::kVipMark;
    panel.setRenWu("http://cdn", parts);
    EXPECT_EQ(panel.renWuUI().y(), LobbyRenWuFigureUI::kFemaleFigureY);
    EXPECT_EQ(panel.renWuUI().scaleX(), LobbyRenWuFigureUI::kFigureScale);
    EXPECT_TRUE(panel.showsVipMark());
    // The panel's pet stands in front of the figure.
    EXPECT_LT(panel.getChildIndex(&panel.renWuUI()), panel.getChildIndex(&panel.pet()));
    // The same array is used again with body model 0 and an ordinary value in place of the mark,
    // so both the height and the mark must change back.
    parts[entity::kYuanXing] = 0;
    parts[entity::kNeiShiPin] = 2;
    panel.setRenWu("http://cdn", parts);
    EXPECT_EQ(panel.renWuUI().y(), LobbyRenWuFigureUI::kMaleFigureY);
    EXPECT_FALSE(panel.showsVipMark());
}

TEST_F(LobbyRenWuFigureUITest, APetShowsOnlyOnceLoadedAndAnEmptyStringRemovesIt) {
    PetFigureHolder& pet = panel.pet();
    pet.loadPetFigure("http://cdn", "7:Body_1", 1, 2);
    EXPECT_FALSE(pet.visible());
    // The pet's string can be read at once, while the pet stays hidden until it is shown.
    EXPECT_EQ(pet.petFigureStr(), "7:Body_1");
    pet.showPetFigure();
    EXPECT_TRUE(pet.visible());
    pet.loadPetFigure("http://cdn", "", 1, 2);
    EXPECT_FALSE(pet.visible());
    EXPECT_EQ(pet.petFigureStr(), "");

    // The seat's figure widget keeps its own pet behind the figure.
    RenWuUI seatFigure(std::make_shared<killrw::RenWuUtil>(), loop);
    // The order here is the reverse of the panel's, where the figure has the lower child index.
    EXPECT_LT(seatFigure.getChildIndex(&seatFigure.pet()),
              seatFigure.getChildIndex(&seatFigure.renWuPane()));
}

}  // namespace
}  // namespace zado::ui::wardrobe
