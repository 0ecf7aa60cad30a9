/*
 * Drives one lobby panel on the fixture's stage and reads the results back through its accessors:
 * the text fields, the figure widget with its pet, and the background loader. The fixture's
 * constructor builds the panel and puts it on the stage, so a tap by button name goes through the
 * stage rather than straight to a handler. The tests feed plain values into the setters and
 * compare the shown strings, the raised events and the loader's addresses. The width test stands
 * apart and works on a counter of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/ZadoGameConst.h"

using namespace zado::ui::lobby;
using zado::util::DefinitionEventName;

namespace {

class LobbyRenWuInfoUITest : public ShellFixture {
protected:
    LobbyRenWuInfoUITest() {
        panel = stage.addChild(
            std::make_shared<LobbyRenWuInfoUI>(std::make_shared<killrw::RenWuUtil>(), loop));
    }
    std::shared_ptr<LobbyRenWuInfoUI> panel;
};

TEST_F(LobbyRenWuInfoUITest, GradeTitleAndScoreChangeTogether) {
    struct Case {
        double score;
        const char* title;
        const char* shown;
    };
    // Scores -3 and 0 share one title while the number keeps its sign: below zero the title stops
    // falling but the shown score does not.
    for (const Case& c : std::vector<Case>{
             {-3, "一星平民", "-3"}, {0, "一星平民", "0"}, {116000, "世尊", "116000"}}) {
        panel->setLobbyGrade(c.score);
        EXPECT_EQ(panel->gradeUI().text(), c.title) << c.score;
        EXPECT_EQ(panel->scoreUI().text(), c.shown) << c.score;
    }
}

TEST_F(LobbyRenWuInfoUITest, BeansShowAsPlainDecimals) {
    struct Case {
        double amount;
        const char* shown;
    };
    // Both counters must format alike, so they get the same amounts. 1e20 lies beyond the range of
    // a 64-bit integer (about 9.2e18), so formatting through an integer cast would break it.
    // Negative zero loses its sign, and NaN reads as "0" rather than as a word.
    for (const Case& c : std::vector<Case>{{0, "0"},
                                           {1200, "1200"},
                                           {1234567, "1234567"},
                                           // Round counts read in full, never "1e+05".
                                           {100000, "100000"},
                                           {3e6, "3000000"},
                                           {1e20, "100000000000000000000"},
                                           {0.0001, "0.0001"},
                                           {-0.0, "0"},
                                           {12.5, "12.5"},
                                           {-40, "-40"},
                                           {std::nan(""), "0"}}) {
        panel->setMoneyText(c.amount);
        panel->setSilverText(c.amount);
        EXPECT_EQ(panel->moneyUI().text(), c.shown);
        EXPECT_EQ(panel->silverUI().text(), c.shown);
    }
}

TEST_F(LobbyRenWuInfoUITest, TheNameShowsAsWrittenAndMasked) {
    panel->setLobbyUserName("a<b&c");
    EXPECT_EQ(panel->userNameUI().text(), "a<b&c");
    // The mask has one asterisk for each character, not for each UTF-8 byte: the banned word is
    // three characters in nine bytes and becomes three asterisks.
    panel->setLobbyUserName("买六合彩吗");
    EXPECT_EQ(panel->userNameUI().text(), "买***吗");
    // Masking reads the raw text, so markup around a banned word does not hide it.
    panel->setLobbyUserName("<六合彩>");
    EXPECT_EQ(panel->userNameUI().text(), "<***>");
    EXPECT_TRUE(panel->userNameUI().field().selectable());
    EXPECT_FALSE(panel->moneyUI().field().selectable());
}

TEST_F(LobbyRenWuInfoUITest, EachButtonRaisesItsEventThroughTheLight) {
    struct Case {
        const char* button;
        // A reference member stores no string of its own, so whatever it names has to outlive the
        // table.
        const std::string& event;
    };
    for (const Case& c :
         std::vector<Case>{{"shopBtn", DefinitionEventName::CLICKDAOJUSHANGCHENGBTN},
                           {"myFigureBtn", DefinitionEventName::CLICKWODEXINGXIANGBTN},
                           {"myRecordBtn", DefinitionEventName::CLICKWODETONGJIBTN}}) {
        int raised = 0;
        auto listening = panel->addEventListener(c.event, [&raised] { ++raised; });
        // The light lies over the buttons and must let the tap through.
        ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, c.button));
        EXPECT_EQ(raised, 1) << c.button;
    }
}

TEST_F(LobbyRenWuInfoUITest, AReplacedBackgroundIsRelayed) {
    int changed = 0;
    auto listening = panel->addEventListener(
        zado::ui::wardrobe::LobbyRenWuFigureUI::IS_CHANGE_SUIT_EVENT, [&changed] { ++changed; });
    // Id 7 goes into the address as given and raises nothing. The first entry of bgIdArr ends up
    // as picture -2 and raises the change event once, which the panel passes on to its own
    // listeners.
    panel->setRenWuBG("http://cdn", 7, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(panel->getRenWuFigureUI()->backgroundLoader().url(),
              "http://cdn/web/resources/images/RenWuBImg/7.png");
    panel->setRenWuBG("http://cdn", zado::util::ZadoGameConst::bgIdArr.front(), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(panel->getRenWuFigureUI()->backgroundLoader().url(),
              "http://cdn/web/resources/images/RenWuBImg/-2.png");
    panel->removeRenWuBG();
    EXPECT_EQ(panel->getRenWuFigureUI()->backgroundLoader().url(), "");
}

TEST_F(LobbyRenWuInfoUITest, FigureAndPetReachTheWidget) {
    zado::ui::wardrobe::RenWuUI::Parts parts{};
    parts.fill(3);
    // The value 1 in slot 0 is what puts the figure at kFemaleFigureY. The other slots hold 3, so
    // a mix-up with slot 0 would show.
    parts[0] = 1;
    panel->setRenWu("http://cdn", parts);
    // Bound once and read again after later calls, so the pet has to be updated inside this same
    // widget.
    const auto& figure = *panel->getRenWuFigureUI();
    EXPECT_EQ(figure.renWuUI().parts(), parts);
    EXPECT_EQ(figure.renWuUI().y(), zado::ui::wardrobe::LobbyRenWuFigureUI::kFemaleFigureY);

    // Position and scale are set before the pet is loaded and read afterwards, so loading must not
    // reset them.
    panel->setPetLocal(110, 549);
    panel->setPetScale(2, 2);
    panel->loadPetFigure("http://cdn", "12:3", 1, 2);
    EXPECT_EQ(figure.pet().petFigureStr(), "12:3");
    EXPECT_EQ(figure.pet().x(), 110);
    EXPECT_EQ(figure.pet().scaleX(), 2);
    panel->loadPetFigure("http://cdn", "", 1, 2);
    EXPECT_EQ(figure.pet().petFigureStr(), "");
    EXPECT_FALSE(figure.pet().visible());
}

TEST_F(LobbyRenWuInfoUITest, ACounterWidthChangesTheFieldOnly) {
    LobbyMoneyUI money;
    // The width goes to the text field. Scale 1 and the unchanged font size show that the digits
    // are not stretched to fill 118.
    money.setWidth(118);
    EXPECT_EQ(money.field().width(), 118);
    EXPECT_EQ(money.scaleX(), 1);
    EXPECT_EQ(money.field().defaultTextFormat().size, LobbyCounterUI::kTextSize);
}

}  // namespace
