/*
 * Covers giving a gift from end to end: reading the catalogue reply, the rows of the recipient
 * list, and the picker that joins them. The fixture opens the picker in the order the table screen
 * uses, answers its requests through a scripted client and records the events it raises. The
 * catalogue is fetched until one reply has been read; later openings show the kept list.
 * Thumbnails go through the same client, so tests look for catalogue requests by their path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/ShellFixture.h"
#include "zado/ui/tablechat/PresentCatalogueReader.h"
#include "zado/ui/tablechat/PresentOptionUI.h"
#include "zado/web/WebRequestPoster.h"

using common::util::StaticHttpClientContainer;
using zado::entity::PresentItemsEntity;
using zado::ui::tablechat::PresentCatalogueReader;
using zado::ui::tablechat::PresentOptionUI;
using zado::ui::tablechat::ViewPresentAccepterCellUI;

namespace {

constexpr const char* kService = "http://service";

// One gift for catalogue(). The extra text goes into the gift's group as raw XML, so a test can
// add further fields such as a price.
struct Gift {
    int id;
    int type;
    std::string extra = "";
};

// Builds a reply in the shape the reader accepts, with the gifts in the given order. A gift's name
// is made from its id, so id 17 is shown as "gift17".
std::string catalogue(const std::vector<Gift>& gifts) {
    std::string text = "<root>";
    for (const Gift& gift : gifts) {
        text += "<GamePresent><id>" + std::to_string(gift.id) + "</id><type>" +
                std::to_string(gift.type) + "</type><remark>gift" + std::to_string(gift.id) +
                "</remark>" + gift.extra + "</GamePresent>";
    }
    return text + "</root>";
}

TEST(PresentCatalogueReaderTest, ReadsEveryGiftGroupInOrder) {
    // Besides the two good groups the reply holds an unknown field, a group of another name and an
    // empty GamePresent. None of these adds a row or spoils one, so two rows are expected.
    const auto rows = PresentCatalogueReader::read(
        "<root><GamePresent><id>7</id><remark>玫瑰&amp;</remark><type>2</type><price>99.9</price>"
        "<addknown>3</addknown><addcharm>-4</addcharm><addmoney>1.5</addmoney>"
        "<movieafterplayopt>remove</movieafterplayopt><colour>red</colour></GamePresent>"
        "<Other><id>8</id></Other><GamePresent/>"
        "<GamePresent><id>9</id><id>10</id><price>abc</price><type>4.8</type></GamePresent></"
        "root>");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    const PresentItemsEntity& first = (*rows)[0];
    EXPECT_EQ(first.getId(), 7);
    EXPECT_EQ(first.getName(), "玫瑰&");
    EXPECT_EQ(first.getType(), 2);
    EXPECT_DOUBLE_EQ(first.getPrice(), 99.9);
    EXPECT_EQ(first.getAddKnown(), 3);
    EXPECT_EQ(first.getAddCharm(), -4);
    EXPECT_DOUBLE_EQ(first.getAddMoney(), 1.5);
    EXPECT_EQ(first.getMovieAfterPlayOpt(), "remove");
    // The later element wins, a number cut toward zero, no number reads 0.
    const PresentItemsEntity& second = (*rows)[1];
    EXPECT_EQ(second.getId(), 10);
    EXPECT_EQ(second.getType(), 4);
    EXPECT_EQ(second.getPrice(), 0);
    // The second group names no movieafterplayopt, so this is the initial value of the field.
    EXPECT_EQ(second.getMovieAfterPlayOpt(), "stop");
}

TEST(PresentCatalogueReaderTest, AnotherDocumentIsEmptyAndAnUnreadableReplyIsNone) {
    // The root's name is matched by case, so ROOT gives no rows even with a gift inside. The
    // result still holds a list, an empty one, which lets the picker tell it from a reply that
    // could not be read.
    for (const char* reply : {"<ROOT><GamePresent><id>1</id></GamePresent></ROOT>", "<root/>"}) {
        const auto rows = PresentCatalogueReader::read(reply);
        ASSERT_TRUE(rows) << reply;
        EXPECT_TRUE(rows->empty()) << reply;
    }
    // The third reply has a complete gift but never closes its root. It gives no result at all,
    // not the rows read so far.
    for (const char* reply :
         {"", "<root>", "<root><GamePresent><id>1</id></GamePresent>", "not xml at all"}) {
        EXPECT_FALSE(PresentCatalogueReader::read(reply)) << reply;
    }
    // A group holding only text names no field: a row of initial values, never shown.
    const auto rows = PresentCatalogueReader::read("<root><GamePresent>text</GamePresent></root>");
    ASSERT_TRUE(rows && rows->size() == 1u);
    EXPECT_EQ((*rows)[0].getId(), 0);
    EXPECT_EQ((*rows)[0].getType(), 0);
}

TEST(ViewPresentAccepterCellUITest, TheRowShowsTheSeatFromOneAndTheMaskedName) {
    struct Case {
        const char* number;
        const char* name;
        const char* shown;
    };
    // The label is the seat number plus one, padded to two digits: "8" becomes (09) and "9"
    // becomes (10). An empty number drops the brackets. Masking touches only the shown text, so
    // getSelName still gives the name as it was set.
    for (const Case& c : std::vector<Case>{{"0", "Ann", "(01)Ann"},
                                           {"8", "Bo", "(09)Bo"},
                                           {"9", "Bo", "(10)Bo"},
                                           {"15", "a<b&c", "(16)a<b&c"},
                                           {"", "Cy", "Cy"},
                                           {"3", "买六合彩吗", "(04)买***吗"}}) {
        ViewPresentAccepterCellUI row;
        row.setPlayerNumberAndName(c.number, c.name);
        EXPECT_EQ(row.text(), c.shown) << c.number << "," << c.name;
        EXPECT_EQ(row.getSelNumber(), c.number);
        EXPECT_EQ(row.getSelName(), c.name);
    }
}

class PresentOptionUITest : public ShellFixture {
protected:
    PresentOptionUITest() {
        StaticHttpClientContainer::setHttpClient(&http);
        stage.addChild(picker);
        for (const auto event :
             {PresentOptionUI::kShowAccepterMenu, PresentOptionUI::kClickViewPresentAccepterCellUI,
              PresentOptionUI::kRemovePresentOptionEvent}) {
            // The event is captured by value because the loop variable is gone by the time the
            // listener runs. One list for the three events also records their order.
            listeners.push_back(
                picker->addEventListener(event, [this, event] { events.emplace_back(event); }));
        }
    }
    // Runs before http is destroyed, so the static holder does not keep the address of a dead
    // client.
    ~PresentOptionUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // The table screen's opening of the picker.
    void open(int hong = 0) {
        // The flag and the content address are set before initUI, which builds the tabs from the
        // flag. After that, an unloaded picker asks the service, while a loaded one shows its kept
        // catalogue through simulateClickBtn without a request.
        picker->setHong(hong);
        picker->setCDNUrl("http://cdn");
        picker->initUI();
        if (!picker->getLoadFlg()) {
            picker->sendXMLToServer(kService);
        } else {
            picker->simulateClickBtn();
        }
    }
    // The catalogue requests among the thumbnails' downloads.
    std::vector<std::size_t> catalogueRequests() const {
        std::vector<std::size_t> found;
        for (std::size_t request = 0; request < http.requestCount(); ++request) {
            // Thumbnail downloads share the client and its numbering, so a plain request index
            // would stop meaning a catalogue request once cells have been shown.
            if (http.request(request).url.ends_with(PresentOptionUI::kPresentPath)) {
                found.push_back(request);
            }
        }
        return found;
    }
    // Needs at least one catalogue request made before, as it takes the last of the list. Earlier
    // requests keep whatever answer they had.
    void respondLast(const std::string& body) { http.respond(catalogueRequests().back(), body); }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        // Follows the cells in their order on the form, so a comparison checks the order as well
        // as the choice of gifts.
        for (const auto& cell : picker->form().cells()) {
            ids.push_back(cell->present().getId());
        }
        return ids;
    }
    std::vector<std::string> shownTabs() const {
        std::vector<std::string> names;
        for (const auto& tab : picker->tabs().children()) {
            names.push_back(tab->name());
        }
        return names;
    }
    ::testing::AssertionResult tapTab(std::size_t index) {
        return tapOn(*picker->tabs().tab(index).button);
    }
    std::string value(const char* name) const { return picker->valueText(name).text(); }

    platform::ScriptedHttpClient http;
    // The poster is built on http and the picker on the poster, so they are declared in that order
    // and destroyed in reverse.
    zado::web::WebRequestPoster poster{http};
    std::shared_ptr<PresentOptionUI> picker = std::make_shared<PresentOptionUI>(poster, loop);
    std::vector<platform::Subscription> listeners;
    std::vector<std::string> events;
};

TEST_F(PresentOptionUITest, TheFirstOpeningAsksForTheCatalogueAndShowsTheFirstCategory) {
    open();
    EXPECT_FALSE(picker->getLoadFlg());
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(http.request(0).url, "http://service/web/ZadoGame/GetZadoGamePresent.do");
    EXPECT_EQ(http.request(0).body, "<ROOT></ROOT>");
    EXPECT_EQ(shownTabs(), (std::vector<std::string>{"LoverSelBtnPic", "FriendBtnPic",
                                                     "FunnyBtnPic", "RecommendBtnPic"}));
    EXPECT_TRUE(shownIds().empty());

    // The first tab shows type 1, hence gifts 1 and 3. Type 9 belongs to no tab here and its gift
    // is simply not shown. The price 99.9 appears as 99, cut and not rounded.
    respondLast(
        catalogue({{1, 1, "<price>99.9</price><addknown>2</addknown>"}, {2, 2}, {3, 1}, {4, 9}}));
    EXPECT_TRUE(picker->getLoadFlg());
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(picker->getPresentId(), 1);
    EXPECT_TRUE(picker->form().cells()[0]->showsSelected());
    EXPECT_EQ(value("huaFei"), "花费99金豆");
    EXPECT_EQ(value("mingQi"), "名气 2");
    EXPECT_EQ(value("meiLi"), "魅力 0");
    // A gift without addmoney leaves this line empty, while the charm line above shows its 0.
    EXPECT_EQ(value("jinBi"), "");

    // A later opening asks nothing and shows the catalogue kept.
    picker->initUI();
    EXPECT_EQ(picker->getPresentId(), 0);
    open();
    EXPECT_EQ(catalogueRequests().size(), 1u);
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 3}));
}

TEST_F(PresentOptionUITest, FailedAndUnreadableRepliesAreAskedAgainAnotherDocumentCountsAsLoaded) {
    open();
    http.fail(0);
    EXPECT_FALSE(picker->getLoadFlg());
    open();
    // A failed request leaves the picker unloaded, so the next opening asks again. The same
    // follows the reply that breaks off, which brings the count to three.
    ASSERT_EQ(catalogueRequests().size(), 2u);
    respondLast("<root><GamePresent><id>1");
    EXPECT_FALSE(picker->getLoadFlg()) << "a reply that breaks off is not a catalogue";
    EXPECT_TRUE(shownIds().empty());
    open();
    ASSERT_EQ(catalogueRequests().size(), 3u);
    // This is well-formed XML with another root, so it counts as an empty catalogue. The picker is
    // loaded from here on, and the fourth opening makes no request.
    respondLast("<ROOT/>");
    EXPECT_TRUE(picker->getLoadFlg());
    EXPECT_TRUE(picker->presentList()->empty());
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(picker->getPresentId(), 0);
    open();
    EXPECT_EQ(catalogueRequests().size(), 3u);
    // The picker stays usable: tabs switch, the list opens.
    ASSERT_TRUE(tapTab(3));
    // The type is the tab's index plus one: tab 3 shows the gifts of type 4.
    EXPECT_EQ(picker->nowType(), 4);
    picker->showViewPresentAccepterUI({"0,Ann"});
    EXPECT_TRUE(isShownIn(picker->accepterList(), *picker));
}

TEST_F(PresentOptionUITest, TabsShowTheirGiftsAndTheStampTabOnlyForARedDiamondPlayer) {
    open(1);
    // Of these, tab 3 shows gifts 2 and 3, both of type 4, and the added money 3.7 is shown cut to
    // 3. Gift 5 of type 5 belongs to the stamp tab.
    respondLast(catalogue({{1, 1}, {2, 4, "<addmoney>3.7</addmoney>"}, {3, 4}, {5, 5}}));
    EXPECT_EQ(shownTabs().size(), 5u);
    EXPECT_EQ(shownTabs().back(), "StampBtnPic");
    ASSERT_TRUE(tapTab(3));
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(picker->getPresentId(), 2);
    EXPECT_EQ(value("jinBi"), "获得3金豆");
    // The selected tab is a picture: tapping it raises nothing.
    EXPECT_FALSE(tapOn(*picker->tabs().tab(3).picture));
    EXPECT_EQ(picker->nowType(), 4);
    // The selected tab stands in the bar under its picture's name, the others under their button's
    // name.
    EXPECT_EQ(shownTabs()[3], "RecommendSelBtnPic");
    ASSERT_TRUE(tapTab(4));
    EXPECT_EQ(shownIds(), std::vector<int>{5});

    picker->initUI();
    // The player no longer has the flag, but the stamp tab was the selected one when the picker
    // was reset. It goes only once another tab is tapped.
    open(0);
    EXPECT_EQ(shownTabs().size(), 5u) << "the stamp tab shown stays while it is selected";
    ASSERT_TRUE(tapTab(0));
    EXPECT_EQ(shownTabs().size(), 4u);
}

TEST_F(PresentOptionUITest, ACellTapPreviewsTheGiftAndTheKeptIndexSurvivesAReopening) {
    open();
    respondLast(
        catalogue({{1, 1},
                   {2, 1, "<price>12.5</price><movieafterplayopt>remove</movieafterplayopt>"},
                   {3, 2},
                   {4, 2}}));
    // The tap moves the selection to the second cell and loads that gift's film into the preview.
    // Both the film's address and its store name are built from the gift id, here 2.
    ASSERT_TRUE(tapOn(*picker->form().cells()[1]));
    EXPECT_EQ(picker->getPresentId(), 2);
    EXPECT_EQ(picker->getPresentMovieAfterPlayOpt(), "remove");
    EXPECT_EQ(value("huaFei"), "花费12金豆");
    EXPECT_EQ(picker->preview().address(),
              "http://cdn/web/resources/images/MobileZadoGamePresent/present2.zanim");
    EXPECT_EQ(picker->preview().storeName(), "MobileZadoGamePresent_2.zanim");
    EXPECT_FALSE(picker->form().cells()[0]->showsSelected());

    // The cells are taken off but the kept index, 1 after the tap above, is not reset, so
    // reopening the same category picks gift 2 again.
    picker->removeAllCellUI();
    open();
    EXPECT_EQ(picker->getPresentId(), 2) << "the same category keeps its gift";
    EXPECT_EQ(picker->preview().address(), "") << "a new opening clears the preview";
    ASSERT_TRUE(tapTab(1));
    EXPECT_EQ(picker->getPresentId(), 3) << "another category starts at its first gift";
    ASSERT_TRUE(tapTab(0));
    EXPECT_EQ(picker->getPresentId(), 1) << "and so does the one left";
    // Entering tab 1 sets the index back to 0, and the tap on its second cell makes it 1. Tab 0
    // was the category of the last reopening and does not reset the index, so it starts at its
    // second gift, 2. Two lines earlier the index was still 0, which gave gift 1.
    ASSERT_TRUE(tapTab(1));
    ASSERT_TRUE(tapOn(*picker->form().cells()[1]));
    ASSERT_TRUE(tapTab(0));
    EXPECT_EQ(picker->getPresentId(), 2) << "the category of the last reopening keeps the index";
    // No gift in the catalogue has type 3, so there is nothing to choose and the id becomes 0. The
    // value texts are not cleared and still describe gift 2.
    ASSERT_TRUE(tapTab(2));
    EXPECT_EQ(picker->getPresentId(), 0);
    EXPECT_EQ(value("huaFei"), "花费12金豆") << "a category without gifts leaves the values";
}

TEST_F(PresentOptionUITest, TheGridPlacesEveryGiftWithItsThumbnailAndScrollsWhenTaller) {
    open();
    // Seven gifts of type 1 fill the first category, and the one of type 2 is there to see the
    // panes change.
    respondLast(catalogue({{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {3, 2}}));
    const auto& cells = picker->form().cells();
    ASSERT_EQ(cells.size(), 7u);
    EXPECT_EQ(cells[0]->x(), 4);
    EXPECT_EQ(cells[0]->y(), 3);
    EXPECT_EQ(cells[1]->x(), 299);
    EXPECT_EQ(cells[6]->x(), 4);
    // Two columns put the seventh cell alone in the fourth row. With rows 115 apart that is 3 + 3
    // * 115 = 348.
    EXPECT_EQ(cells[6]->y(), 348);
    EXPECT_EQ(cells[6]->shownName(), "gift17");
    const auto* lover = picker->form().pane("lover");
    ASSERT_NE(lover, nullptr);
    EXPECT_EQ(picker->form().scrollBox().getCartBody().get(), lover);
    EXPECT_EQ(picker->form().scrollBox().scrollWidth(), 580);
    EXPECT_EQ(picker->form().scrollBox().scrollHeight(), 382);
    // Each cell asks for its thumbnail by the gift's id.
    ASSERT_EQ(http.requestCount(), 8u);
    EXPECT_EQ(http.request(1).url, "http://cdn/web/resources/images/ZadoPresentSImg/11.jpg");
    EXPECT_EQ(http.request(7).url, "http://cdn/web/resources/images/ZadoPresentSImg/17.jpg");
    // Another category's cells replace these, in their own pane.
    ASSERT_TRUE(tapTab(1));
    ASSERT_EQ(picker->form().cells().size(), 1u);
    // The pane itself lives on after the change, so the pointer taken above is still good; only
    // its cells were removed.
    EXPECT_EQ(lover->numChildren(), 0u);
}

TEST_F(PresentOptionUITest, NamesShowMaskedAsPlainTextAndTheDefaultRecipientIsTheChoice) {
    open();
    // The default recipient sets the text shown and the choice together, and the choice takes the
    // masked name. The "<" and "&" must come through unchanged, as names are plain text and not
    // markup.
    picker->setDefaultAccepterText("a<b&六合彩", "4");
    picker->setPresentSendUserNameTextUI("<me>");
    EXPECT_EQ(picker->accepterText().text(), "a<b&***");
    EXPECT_EQ(picker->senderText().text(), "<me>");
    EXPECT_EQ(picker->getSelNumber(), "4");
    EXPECT_EQ(picker->getSelName(), "a<b&***");
    picker->setAccepterText("Bo", "7");
    EXPECT_EQ(picker->accepterText().text(), "Bo");
    // setAccepterText changes only the text shown. The seat chosen is still the 4 set with the
    // default recipient.
    EXPECT_EQ(picker->getSelNumber(), "4");
    picker->initUI();
    EXPECT_EQ(picker->accepterText().text(), "");
    EXPECT_EQ(picker->senderText().text(), "");
    EXPECT_EQ(picker->getSelNumber(), "");
}

TEST_F(PresentOptionUITest, TheRecipientListRaisesItsEventsAndKeepsThePickedRow) {
    open();
    ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, "ViewAccepterBtn"));
    EXPECT_EQ(events, std::vector<std::string>{"showAccepterMenu"});
    std::vector<std::string> list;
    // Seventeen entries are one more than the list shows: 16 rows are expected, with the last at
    // 15 * 90 = 1350.
    for (int seat = 0; seat < 17; ++seat) {
        list.push_back(std::to_string(seat) + ",p" + std::to_string(seat));
    }
    // The second entry gets a seat number unlike its position, so the tap below shows that the
    // choice comes from the entry and not from the row index.
    list[1] = "12,Bo";
    picker->showViewPresentAccepterUI(list);
    // The flag turns 1 when the list is opened. Neither a picked row nor the list's own close
    // button sets it back; removeViewPresentAccepterUI does.
    EXPECT_EQ(picker->getFlg(), 1);
    const auto& rows = picker->accepterList().rowList();
    ASSERT_EQ(rows.numChildren(), 16u);
    EXPECT_EQ(picker->accepterList().row(0).text(), "(01)p0");
    EXPECT_EQ(picker->accepterList().row(15).y(), 1350);
    ASSERT_TRUE(tapOn(picker->accepterList().row(1)));
    EXPECT_EQ(events.back(), "clickViewPresentAccepterCellUI");
    EXPECT_EQ(picker->getSelNumber(), "12");
    EXPECT_EQ(picker->getSelName(), "Bo");

    // A name is cut at the entry's first "," only.
    picker->showViewPresentAccepterUI({"5,a,b"});
    ASSERT_TRUE(tapOn(picker->accepterList().row(0)));
    EXPECT_EQ(picker->accepterList().row(0).text(), "(06)a,b");
    EXPECT_EQ(picker->getSelName(), "a,b");
    // A row without a seat is no choice; the list's own close button keeps the choice.
    picker->showViewPresentAccepterUI({",Cy"});
    // Cleared so that the check after the tap sees only what this row raises. The choice from the
    // list before, "a,b", must survive the tap.
    events.clear();
    ASSERT_TRUE(tapOn(picker->accepterList().row(0)));
    EXPECT_TRUE(events.empty());
    // The picker has a close button of the same name, but with the list open the tap meets the
    // list's one. The picker stays and only the list goes.
    ASSERT_TRUE(zado::testsupport::TestFinger::tap(stage, "MsgConfirmCloseBtnPic"));
    EXPECT_FALSE(isShownIn(picker->accepterList(), *picker));
    EXPECT_EQ(picker->getSelName(), "a,b");
    EXPECT_EQ(picker->getFlg(), 1);
    picker->removeViewPresentAccepterUI();
    EXPECT_EQ(picker->getFlg(), 0);
}

TEST_F(PresentOptionUITest, TheCloseButtonRaisesItsEventAndTakesThePickerOff) {
    open();
    EXPECT_EQ(picker->getPresentZengSongBtn()->parent(), picker.get());
    // The button is taken from the picker's own children, so the tap cannot meet another of the
    // same name elsewhere on the stage.
    ASSERT_TRUE(tapOn(*picker->getChildByName("MsgConfirmCloseBtnPic")));
    EXPECT_EQ(events, std::vector<std::string>{"RemovePresentOptionEvent"});
    EXPECT_EQ(picker->parent(), nullptr);
}

}  // namespace
