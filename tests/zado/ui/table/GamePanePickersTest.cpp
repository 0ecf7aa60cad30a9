/*
 * Drives a full table screen through its gift picker and the chooser that showMoFaOptionUI opens,
 * then checks the display tree, the pane's getters and the XML handed to the sink. The fixture
 * enters a table and appends the names of two pane events to heard as they are raised. HTTP
 * requests wait until a test answers them, so respondToCatalogue has to run after the picker has
 * opened and before a test touches a gift cell. Later openings rely on the catalogue kept from
 * that one answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/RealTableFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/table/GamePane.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {
namespace {

using socketdata::SendXmlHelper;
using tablechat::MoFaOptionUI;
using tablechat::PresentOptionUI;

constexpr const char* kCataloguePath = "http://web.test/web/ZadoGame/GetZadoGamePresent.do";
// Two gifts of one type whose ids, 3 and 8, differ from their positions 0 and 1, so a test can
// tell a gift's id from its cell index.
constexpr const char* kCatalogue =
    "<root><GamePresent><id>3</id><type>1</type></GamePresent>"
    "<GamePresent><id>8</id><type>1</type></GamePresent></root>";

// Compares addresses and gives -1 for a view that is no child. The stacking checks expect "other
// index + 1", which is at least 0, so they also fail when the view is not on the pane at all.
int indexIn(const platform::DisplayObjectContainer& parent, const platform::DisplayObject& view) {
    for (std::size_t i = 0; i < parent.numChildren(); ++i) {
        if (parent.getChildAt(i).get() == &view) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class GamePanePickersTest : public testsupport::RealTableFixture {
protected:
    GamePanePickersTest() {
        user->setWin(5000);
        user->setMoney(10);
        enter("yuyin", "android");
        for (const char* event : {"showAccepterMenu", "clickViewPresentAccepterCellUI"}) {
            // The event name is captured by value because the loop variable changes on each round,
            // while its string literal stays valid for the whole run.
            listeners.push_back(
                pane->addEventListener(event, [this, event] { heard.emplace_back(event); }));
        }
    }

    // Hands the tap to the control itself and sets no position, so what lies above the control on
    // the stage plays no part.
    static void press(const TableScreen::Control& control) {
        platform::TouchEvent touch;
        touch.type = platform::TouchType::Tap;
        control->deliverTouch(touch);
    }
    // Dereferences the picker, so it suits only a pane that has one; a pane built without a poster
    // returns null here.
    const PresentOptionUI& picker() const { return *pane->presentOption(); }
    // Shown means being a direct child of the pane, as closing takes the picker out of the tree.
    bool pickerShown() const { return picker().parent() == pane.get(); }
    // Counts every recorded request for the catalogue, answered or not, so a repeated download
    // shows up as 2.
    std::size_t catalogueRequests() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < http.requestCount(); ++i) {
            count += http.request(i).url == kCataloguePath ? 1 : 0;
        }
        return count;
    }
    // Walks all recorded requests, including ones already answered, so it is meant to be called
    // once per test.
    void respondToCatalogue() {
        for (std::size_t i = 0; i < http.requestCount(); ++i) {
            if (http.request(i).url == kCataloguePath) {
                http.respond(i, kCatalogue);
            }
        }
    }

    std::vector<platform::Subscription> listeners;
    std::vector<std::string> heard;
};

TEST_F(GamePanePickersTest, ThePickerOpensOnTheMenuLayerAndAsksForTheCatalogueOnlyOnce) {
    // Opens the menu first, so that the null parent below proves the picker closed it.
    pane->clickGongNengMenuBtn();
    pane->showPresentOptionUI(kWebUrl, "neo", 5, "bob", 0);
    EXPECT_EQ(pane->menu()->parent(), nullptr) << "the menu closes";
    EXPECT_EQ(indexIn(*pane, picker()), indexIn(*pane, *pane->shenFenText()) + 1)
        << "just above the own role";
    EXPECT_EQ(picker().accepterText().text(), "bob");
    EXPECT_EQ(pane->getSelNumber(), "5");
    EXPECT_EQ(pane->getAccepterNumber(), "5");
    EXPECT_EQ(picker().senderText().text(), "neo");
    EXPECT_EQ(catalogueRequests(), 1u);
    respondToCatalogue();
    ASSERT_EQ(picker().form().cells().size(), 2u);

    pane->removePresentOptionEvent();
    EXPECT_FALSE(pickerShown());
    EXPECT_TRUE(picker().form().cells().empty()) << "closing drops the gift cells";

    // No seat or no name: no default recipient; the kept catalogue shows again.
    for (const auto& [seat, name] : {std::pair{-1, "bob"}, std::pair{5, ""}}) {
        // The second round opens a picker that is still showing. The cells must stay at two
        // instead of growing to four, and the recipient stays blank although one round has a seat
        // and the other a name.
        pane->showPresentOptionUI(kWebUrl, "neo", seat, name, 0);
        EXPECT_TRUE(pickerShown());
        EXPECT_EQ(picker().accepterText().text(), "") << seat;
        EXPECT_EQ(pane->getSelNumber(), "") << seat;
        // 3 is the id of the first gift in kCatalogue, chosen without a tap.
        EXPECT_EQ(pane->getPresentId(), 3) << "the category shown again picks its gift";
        EXPECT_EQ(picker().form().cells().size(), 2u) << seat;
    }
    // Three openings in all, still one request.
    EXPECT_EQ(catalogueRequests(), 1u);

    // The picker's own close button closes it as the screen does.
    ASSERT_TRUE(tapOn(*picker().getChildByName("MsgConfirmCloseBtnPic")));
    EXPECT_FALSE(pickerShown());
    EXPECT_TRUE(picker().form().cells().empty());
}

TEST_F(GamePanePickersTest, AGiftChosenThroughTheRecipientListGoesToTheServer) {
    // Nothing selected on the table: the picker opens without a recipient.
    press(pane->getPresentBtnPic());
    ASSERT_TRUE(pickerShown());
    EXPECT_EQ(pane->getSelNumber(), "");
    respondToCatalogue();

    ASSERT_TRUE(tapOn(*picker().getChildByName("ViewAccepterBtn")));
    ASSERT_EQ(heard, std::vector<std::string>{"showAccepterMenu"});
    ASSERT_EQ(picker().accepterList().rowList().numChildren(), 2u) << "the two seated players";
    // Row 1 is the second seated player, bob on seat 5; the tap has to carry both name and seat
    // over to the pane.
    ASSERT_TRUE(tapOn(picker().accepterList().row(1)));
    EXPECT_EQ(heard.back(), "clickViewPresentAccepterCellUI");
    EXPECT_EQ(picker().accepterText().text(), "bob");
    EXPECT_EQ(pane->getAccepterName(), "bob");
    EXPECT_EQ(pane->getSelNumber(), "5");
    EXPECT_EQ(picker().accepterList().parent(), nullptr) << "the engine closes the list";

    // Cell 1 is the second gift, so the id read next is 8 and not the first gift's 3.
    ASSERT_TRUE(tapOn(*picker().form().cells()[1]));
    EXPECT_EQ(pane->getPresentId(), 8);
    ASSERT_TRUE(tapOn(*pane->getPresentZengSongBtn()));
    // The last two arguments trace the two choices: "5" comes from the recipient row and "8" from
    // the gift cell.
    EXPECT_EQ(sink->sent, std::vector<std::string>{SendXmlHelper::buildClientSongLiWuXml(
                              "36", "42", "neo", "secret", "5", "8")});
    EXPECT_FALSE(pickerShown());
}

TEST_F(GamePanePickersTest, ATapOnASeatWithANameMakesItsPlayerTheGiftsRecipient) {
    // Seat 5 gets a name but card "-1" and no figure, so the name alone must be enough to make a
    // recipient.
    pane->setRenWuMessage("", 5, "bob", "-1", 0, "", 3, "", "0", -1);
    // The nameless seat goes first, while the recipient text is still blank, so the check shows
    // that the tap wrote nothing.
    ASSERT_TRUE(tapOn(pane->seat(3)));
    EXPECT_EQ(picker().accepterText().text(), "") << "an empty chair names nobody";
    ASSERT_TRUE(tapOn(pane->seat(5)));
    EXPECT_EQ(picker().accepterText().text(), "bob");
    EXPECT_EQ(pane->getSelNumber(), "5");
}

TEST_F(GamePanePickersTest, AScreenWithoutAPosterHasNoPickerAndItsGiftOperationsDoNothing) {
    // The null poster leaves this pane without a picker. Each call below has to return without
    // using it, and the getters then fall back to empty text and 0.
    GamePane bare(nullptr, util::TableVariant::current(), loop);
    bare.showPresentOptionUI(kWebUrl, "neo", 5, "bob", 1);
    bare.showViewPresentAccepterUI({"5,bob"});
    bare.setAccepterText("bob", "5");
    bare.removeViewPresentAccepterUI();
    bare.removePresentOptionEvent();
    EXPECT_EQ(bare.presentOption(), nullptr);
    EXPECT_EQ(bare.getPresentZengSongBtn(), nullptr);
    EXPECT_EQ(bare.getSelNumber(), "");
    EXPECT_EQ(bare.getAccepterName(), "");
    EXPECT_EQ(bare.getPresentId(), 0);
}

TEST_F(GamePanePickersTest, TheChooserOpensOnItsFirstTabAndItsButtonsAreTheEnginesOwn) {
    pane->showMoFaOptionUI(7);
    pane->clickGongNengMenuBtn();
    // The second opening happens with the chooser already on the pane and the menu open. It must
    // close the menu, keep a single chooser and replace the grade 7 with -3.
    pane->showMoFaOptionUI(-3);
    EXPECT_EQ(pane->menu()->parent(), nullptr) << "the menu closes";
    const MoFaOptionUI& chooser = pane->moFaChooser();
    EXPECT_EQ(indexIn(*pane, chooser), indexIn(*pane, *pane->shenFenText()) + 1)
        << "shown once, on the dialog layer just above the own role";
    EXPECT_EQ(chooser.tempGrade(), -3);
    EXPECT_EQ(chooser.tabs().parent(), &chooser);
    EXPECT_EQ(pane->getMoFaGanTan()->parent(), &chooser);
    EXPECT_EQ(pane->getYueLiangChangGe()->parent(), nullptr) << "the moon tab is not shown";

    pane->setMoFaOptMessage();
    EXPECT_EQ(chooser.redNotice().text(), MoFaOptionUI::kRateNotice);

    // The forwarded getters are the chooser's buttons, so the engine's handlers fire.
    ASSERT_TRUE(tapOn(*pane->getMoFaTanBai()));
    // The tap goes through the pane's getter, and the message proves that the button there is the
    // one the engine listens to.
    EXPECT_EQ(sink->sent, std::vector<std::string>{SendXmlHelper::buildClientMoFaBiaoQingXml(
                              "36", "2", "42", "TaiTanBaiBQ")});
    EXPECT_EQ(chooser.parent(), nullptr) << "the engine closes the chooser after a send";

    pane->showMoFaOptionUI(0);
    ASSERT_TRUE(tapOn(*chooser.getChildByName("MsgConfirmCloseBtnPic")));
    EXPECT_EQ(chooser.parent(), nullptr);
    // The close button has already taken the chooser off, so this call checks that removing it
    // again is harmless.
    pane->removeMoFaOptionUI();
}

}  // namespace
}  // namespace zado::ui::table
