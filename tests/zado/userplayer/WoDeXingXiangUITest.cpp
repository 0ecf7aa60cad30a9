/*
 * Runs the wardrobe screen from opening to saving, with scripted web replies in place of the
 * service and taps on the real controls. Opening copies the player's look from the record, borrows
 * the figure from the lobby panel and asks for the owned items; the reply fills the pages. Taps
 * then change only the copy and the figure, and a completed save writes the copy to the record and
 * tells the game server. Requests are answered by index, so their order matters: the item list
 * comes first and saves follow.
 */
#include "zado/userplayer/WoDeXingXiangUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/display/ViewFinder.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/RecordingMessageSink.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/wardrobe/WoDeXingXiangPane.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::userplayer {
namespace {

using common::PublicCommonUICollection;
using ::common::util::StaticHttpClientContainer;
using ui::wardrobe::WoDeXingXiangPane;

// One row of the owned-items reply. The body field says whom an item fits and is compared with the
// player's own, which is 0 here.
struct Owned {
    int id;
    const char* type;
    int number;
    int body;
};

// Builds the reply as the service would send it, with an expiry far ahead for each row. The type
// goes in unescaped, so it must be plain text.
std::string reply(const std::vector<Owned>& items) {
    std::string body = "<root>";
    for (const Owned& item : items) {
        body += "<r><wpid>" + std::to_string(item.id) + "</wpid><itemtype>" + item.type +
                "</itemtype><itemnumber>" + std::to_string(item.number) +
                "</itemnumber><yuanxing>" + std::to_string(item.body) + "</yuanxing><itemname>n" +
                std::to_string(item.id) + "</itemname><itemdate>2050-12-31 23:59:59</itemdate></r>";
    }
    return body + "</root>";
}

// Ids start at 1 because a cell with id 0 counts as empty. The numbers start at 21, away from the
// worn clothes 4, so a tap puts the item on instead of taking it off, and body 0 fits the player.
std::vector<Owned> clothes(int count) {
    std::vector<Owned> items;
    for (int i = 1; i <= count; ++i) {
        items.push_back({i, "yifu", 20 + i, 0});
    }
    return items;
}

class WoDeXingXiangUITest : public ShellFixture {
protected:
    WoDeXingXiangUITest() {
        // This static holder keeps a bare pointer to a member of the fixture, so the destructor
        // must clear it before the member goes.
        StaticHttpClientContainer::setHttpClient(&pictures);
        PublicCommonUICollection::setCommonPromptUI(prompt);
        // The lobby panel owns the figure that the wardrobe borrows, so it has to be registered
        // before the wardrobe is opened.
        PublicCommonUICollection::setCommonRenWuInfoUI(panel);
        record->setUid(10001);
        record->setUrl("http://service");
        record->setCDNUrl("http://cdn");
        record->setYuanXing(0);
        record->setFaXing(3);
        record->setYiFu(4);
        record->setKuZi(5);
        record->setXie(6);
        record->setTaoZhuang(-1);
        record->setBeiJing(9);
        wardrobe->setGameSocket(socket);
        // The taps go through the stage, so the wardrobe has to be on it to be found.
        stage.addChild(wardrobe);
    }
    ~WoDeXingXiangUITest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    // The cast holds because the factory passed to the wardrobe below builds exactly this pane
    // type.
    WoDeXingXiangPane& pane() { return static_cast<WoDeXingXiangPane&>(*wardrobe->screen()); }
    // Opens the wardrobe and answers the owned-items request with the items.
    void open(const std::vector<Owned>& items) {
        wardrobe->initWoDeXingXiang(record);
        // Answers the latest request, so a test may open the wardrobe at any point of its
        // sequence.
        web.respond(web.requestCount() - 1, reply(items));
    }
    std::string promptText() {
        return static_cast<platform::TextField&>(
                   *platform::ViewFinder::findByName(*prompt, "messageText"))
            .text();
    }
    std::string pageText() { return pane().pageCounter().text(); }
    // Collects the ids of the eight cells on the current page and leaves empty ones out, so the
    // result is as long as the number of items shown.
    std::vector<int> shownIds() {
        std::vector<int> ids;
        for (int k = 0; k < 8; ++k) {
            if (pane().getWpId(k) != 0) {
                ids.push_back(pane().getWpId(k));
            }
        }
        return ids;
    }
    ::testing::AssertionResult tapNamed(const char* name) {
        return zado::testsupport::TestFinger::tap(stage, name);
    }
    ::testing::AssertionResult tapCell(int index) { return tapOn(*pane().getItemList()[index]); }
    const ui::wardrobe::LobbyRenWuFigureUI& figure() { return *panel->getRenWuFigureUI(); }

    // Pictures go to a client of their own, which keeps the indexes of the service requests free
    // of them. The poster holds a reference to this client and the wardrobe uses the poster, so
    // the three must be declared in this order.
    platform::ScriptedHttpClient web;
    platform::ScriptedHttpClient pictures;
    web::WebRequestPoster poster{web};
    std::shared_ptr<ui::shell::MessageSimUI> prompt =
        std::make_shared<ui::shell::MessageSimUI>(loop);
    std::shared_ptr<ui::lobby::LobbyRenWuInfoUI> panel =
        std::make_shared<ui::lobby::LobbyRenWuInfoUI>(std::make_shared<killrw::RenWuUtil>(), loop);
    std::shared_ptr<entity::UserEntity> record = std::make_shared<entity::UserEntity>();
    std::shared_ptr<testsupport::RecordingMessageSink> socket =
        std::make_shared<testsupport::RecordingMessageSink>();
    std::shared_ptr<WoDeXingXiangUI> wardrobe = std::make_shared<WoDeXingXiangUI>(
        std::make_shared<killrw::RenWuUtil>(),
        [this](std::shared_ptr<killrw::RenWuUtil> holder) {
            return std::make_shared<WoDeXingXiangPane>(std::move(holder), loop);
        },
        poster);
};

// The figure is moved into the pane, not copied, and is shifted and scaled to fit there. The list
// opens on the category of all items, and each of the three shown asks for one picture.
TEST_F(WoDeXingXiangUITest, OpeningBorrowsTheFigureAsksForTheOwnedItemsAndListsAllOfThem) {
    wardrobe->initWoDeXingXiang(record);
    EXPECT_EQ(panel->getRenWuFigureUI()->parent(), &pane());
    EXPECT_DOUBLE_EQ(figure().x(), 28);
    EXPECT_DOUBLE_EQ(figure().scaleX(), 0.8);
    ASSERT_EQ(web.requestCount(), 1u);
    EXPECT_EQ(web.request(0).url, "http://service/web/ZadoGame/WoDeXingXiang.do");
    EXPECT_EQ(web.request(0).body, "<ROOT><wupin><uid>10001</uid></wupin></ROOT>");
    web.respond(0, reply(clothes(3)));
    EXPECT_EQ(wardrobe->category(), "quanbu");
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pictures.requestCount(), 3u);
}

// The list of everything shows bodies 0 and 2 and leaves out 3, whose body is 1. The clothes
// category is stricter and keeps only the player's own body, so 2 disappears there. An item of an
// unknown type is seen only among all items.
TEST_F(WoDeXingXiangUITest, CategoriesListOnlyTheItemsThatFitThePlayer) {
    open({{1, "yifu", 1, 0},
          {2, "yifu", 2, 2},
          {3, "yifu", 3, 1},
          {4, "beijing", 4, 0},
          {5, "beijing", 5, 2},
          {6, "faxing", 6, 0},
          {7, "hat", 7, 0}});
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 4, 5, 6, 7}));
    ASSERT_TRUE(tapNamed("FuZhuangBtnPic"));
    EXPECT_EQ(wardrobe->category(), "yifu");
    EXPECT_EQ(shownIds(), std::vector<int>{1});
    // The background button sits in the sub menu, which a plain category such as clothes does not
    // show.
    EXPECT_EQ(platform::ViewFinder::findShown(pane(), "BeiJingBtnPic"), nullptr);
}

// The ornaments button stands for a group: it opens the sub menu and goes straight to the
// earrings. Backgrounds are chosen inside that menu and ask for body 2 instead of the player's, so
// item 5 is listed and item 4 is not. Hair is a plain category and takes the menu away.
TEST_F(WoDeXingXiangUITest, TheSubMenuFollowsTheGroupedCategoriesAndGoesWithThePlainOnes) {
    open({{4, "beijing", 4, 0}, {5, "beijing", 5, 2}, {6, "faxing", 6, 0}});
    ASSERT_TRUE(tapNamed("ShouShiBtnPic"));
    EXPECT_EQ(wardrobe->category(), "erhuan");
    EXPECT_EQ(pane().childMenu().parent(), &pane());
    EXPECT_NE(platform::ViewFinder::findShown(pane(), "ShouShiSelBtnPic"), nullptr);
    ASSERT_TRUE(tapNamed("BeiJingBtnPic"));
    EXPECT_EQ(wardrobe->category(), "beijing");
    EXPECT_EQ(shownIds(), std::vector<int>{5});
    ASSERT_TRUE(tapNamed("FaXingButtonPic"));
    EXPECT_EQ(shownIds(), std::vector<int>{6});
    EXPECT_EQ(pane().childMenu().parent(), nullptr);
}

// Nine items make two pages, the second with a single one. A step past either end prompts and
// leaves the page where it is.
TEST_F(WoDeXingXiangUITest, PagesHoldEightItemsAndThePagerPromptsAtBothEnds) {
    open(clothes(9));
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(shownIds().size(), 8u);
    ASSERT_TRUE(tapOn(*pane().getRButtonPic()));
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(shownIds(), std::vector<int>{9});
    ASSERT_TRUE(tapOn(*pane().getRButtonPic()));
    EXPECT_EQ(promptText(), "当前页面已经是最后一页");
    EXPECT_EQ(wardrobe->page(), 2);
    ASSERT_TRUE(tapOn(*pane().getLButtonPic()));
    ASSERT_TRUE(tapOn(*pane().getLButtonPic()));
    EXPECT_EQ(promptText(), "当前页面已经是第一页");
    EXPECT_EQ(pageText(), "1/2");
}

TEST_F(WoDeXingXiangUITest, TheGoBoxGoesToAPageThatExistsAndPromptsForAnyOtherText) {
    open(clothes(9));
    ASSERT_TRUE(tapOn(*pane().goControl()));
    // The accessor hands out a const reference, while typing into the box needs a changeable one.
    auto& box = const_cast<ui::shell::PostGoPageConutTextUI&>(pane().goPageBox());
    // With two pages, 3 is the first number too high. Zero, a negative number, an empty box and
    // text that is no number get the same prompt.
    for (const char* typed : {"0", "", "abc", "3", "-1"}) {
        box.setValue(typed);
        // The prompt of the round before is put away, so each tap is made without it open.
        prompt->close();
        ASSERT_TRUE(tapOn(*pane().getGoButtonPic()));
        EXPECT_EQ(promptText(), "此页不存在。") << typed;
    }
    box.setValue("2");
    ASSERT_TRUE(tapOn(*pane().getGoButtonPic()));
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(box.parent(), &pane()) << "the box stays open after a go";
}

// No items still count as one page, so the pager never reads 1/0, and page 1 remains a valid
// target for the go box.
TEST_F(WoDeXingXiangUITest, AnEmptyWardrobeReadsOneOfOneAndEveryPagerControlAnswers) {
    open({});
    EXPECT_EQ(pageText(), "1/1");
    EXPECT_TRUE(shownIds().empty());
    ASSERT_TRUE(tapOn(*pane().getRButtonPic()));
    EXPECT_EQ(promptText(), "当前页面已经是最后一页");
    ASSERT_TRUE(tapOn(*pane().getLButtonPic()));
    EXPECT_EQ(promptText(), "当前页面已经是第一页");
    ASSERT_TRUE(tapOn(*pane().goControl()));
    const_cast<ui::shell::PostGoPageConutTextUI&>(pane().goPageBox()).setValue("1");
    // The counter already read 1/1, so it is emptied here; only a new drawing of the page can
    // bring the text back.
    pane().setPageValue("");
    ASSERT_TRUE(tapOn(*pane().getGoButtonPic()));
    EXPECT_EQ(pageText(), "1/1") << "page 1 is drawn again";
    // An unreadable reply empties the wardrobe as well.
    wardrobe->initWoDeXingXiang(record);
    web.respond(web.requestCount() - 1, "<root><r><wpid>");
    EXPECT_TRUE(wardrobe->ownedItems().empty());
}

// Cells count from zero in the order of the reply, so cell 4 is the hair with number 8. In the
// figure's parts, index 1 holds the hair, 6 the clothes and 11 the suit.
TEST_F(WoDeXingXiangUITest, TappedItemsAreTriedOnTheBorrowedFigure) {
    open({{1, "yifu", 4, 0},
          {2, "taozhuang", 13, 0},
          {3, "beijing", 9, 2},
          {4, "beijing", 12, 2},
          {5, "faxing", 8, 0}});
    ASSERT_TRUE(tapCell(4));
    EXPECT_EQ(figure().renWuUI().parts()[1], 8);
    ASSERT_TRUE(tapCell(0));
    // The item has the number 4 of the worn clothes, so the tap takes them off.
    EXPECT_EQ(wardrobe->itemEntity().getYiFu(), -1) << "the worn clothes come off";
    EXPECT_EQ(figure().renWuUI().parts()[6], -1);
    ASSERT_TRUE(tapCell(1));
    EXPECT_EQ(figure().renWuUI().parts()[11], 13);
    // The suit also took off the trousers, which started as 5.
    EXPECT_EQ(wardrobe->itemEntity().getKuZi(), -1);
    ASSERT_TRUE(tapCell(3));
    EXPECT_TRUE(figure().backgroundLoader().url().ends_with("/RenWuBImg/12.png"));
    // The second tap on background 12 finds it already worn. It empties the slot; the original
    // background 9 does not return.
    ASSERT_TRUE(tapCell(3));
    EXPECT_EQ(figure().backgroundLoader().url(), "") << "the worn background comes off";
    EXPECT_EQ(wardrobe->itemEntity().getBeiJing(), -1);
    EXPECT_EQ(pane().pressedFrame().parent(), &pane());
    // Nothing of it reaches the record before a save.
    EXPECT_EQ(record->getFaXing(), 3);
}

// The tapped cell is looked up by its id, not by its position. Both rows have the id 7, so tapping
// the second, number 9, puts on hair 8 from the first.
TEST_F(WoDeXingXiangUITest, AnEmptyCellChangesNothingAndTheFirstOfTwoRowsWithOneIdIsTried) {
    open({{7, "faxing", 8, 0}, {7, "faxing", 9, 0}});
    const auto before = wardrobe->itemEntity().values();
    ASSERT_TRUE(tapCell(5));
    EXPECT_EQ(wardrobe->itemEntity().values(), before);
    EXPECT_EQ(pane().pressedFrame().parent(), nullptr);
    ASSERT_TRUE(tapCell(1));
    EXPECT_EQ(wardrobe->itemEntity().getFaXing(), 8);
}

// The save sends the whole look, not only what changed: slots never set go out as 0 and the empty
// suit as -1. The record, the message to the game server and the prompt all wait for the reply.
TEST_F(WoDeXingXiangUITest, ACompletedSaveUpdatesTheRecordTellsTheGameServerAndSaysSo) {
    open({{1, "faxing", 8, 0}});
    ASSERT_TRUE(tapCell(0));
    ASSERT_TRUE(tapOn(*pane().getBaoCunXingXiangButtonPic()));
    ASSERT_EQ(web.requestCount(), 2u);
    EXPECT_EQ(web.request(1).url, "http://service/web/ZadoGame/UpDateXingXiang.do");
    EXPECT_EQ(web.request(1).body,
              "<ROOT><wupin><uid>10001</uid><yuanxing>0</yuanxing><faxing>8</faxing>"
              "<yanjing>0</yanjing><bizi>0</bizi><zui>0</zui><er>0</er><yifu>4</yifu>"
              "<kuzi>5</kuzi><xie>6</xie><shipin>0</shipin><neishipin>0</neishipin>"
              "<taozhuang>-1</taozhuang><erhuan>0</erhuan><xianglian>0</xianglian>"
              "<weijin>0</weijin><wenshen>0</wenshen><beijing>9</beijing></wupin></ROOT>");
    EXPECT_EQ(record->getFaXing(), 3) << "nothing changes before the reply";
    web.respond(1, "<root><flg>1</flg></root>");
    EXPECT_EQ(record->getFaXing(), 8);
    ASSERT_EQ(socket->sent.size(), 1u);
    // The game server gets the same values under differently written tags and in another order, so
    // the two texts must be kept apart.
    EXPECT_EQ(socket->sent[0],
              "<ClientWoDeXingXiang><root><uid>10001</uid><yanJing>0</yanJing><biZi>0</biZi>"
              "<er>0</er><zui>0</zui><faXing>8</faXing><yiFu>4</yiFu><kuZi>5</kuZi><xie>6</xie>"
              "<shiPin>0</shiPin><neiShiPin>0</neiShiPin><taoZhuang>-1</taoZhuang>"
              "<erHuan>0</erHuan><xiangLian>0</xiangLian><weiJin>0</weiJin><wenShen>0</wenShen>"
              "<beiJing>9</beiJing></root></ClientWoDeXingXiang>");
    EXPECT_EQ(promptText(), "保存形象成功!  ");
}

// After a failure the record, the socket and the prompt are untouched, but the try-on copy keeps
// hair 8. The second tap can therefore save it without choosing the item again.
TEST_F(WoDeXingXiangUITest, AFailedSaveShowsNothingAndWithoutASocketASaveStillCounts) {
    open({{1, "faxing", 8, 0}});
    ASSERT_TRUE(tapCell(0));
    ASSERT_TRUE(tapOn(*pane().getBaoCunXingXiangButtonPic()));
    web.fail(1);
    EXPECT_EQ(record->getFaXing(), 3);
    EXPECT_TRUE(socket->sent.empty());
    EXPECT_EQ(promptText(), "");
    wardrobe->setGameSocket(nullptr);
    ASSERT_TRUE(tapOn(*pane().getBaoCunXingXiangButtonPic()));
    // Request 0 was the item list and 1 the failed save. An empty reply is enough, since
    // completion counts and not the content.
    web.respond(2, "");
    EXPECT_EQ(record->getFaXing(), 8);
    EXPECT_TRUE(socket->sent.empty());
    EXPECT_EQ(promptText(), "保存形象成功!  ");
}

TEST_F(WoDeXingXiangUITest, ReopeningStartsFromTheRecordAndShowsTheLastPageUntilTheReply) {
    // Declared before the listener that refers to it, so it is still alive when the listener is
    // destroyed at the end.
    std::vector<std::string> closes;
    const auto closing =
        wardrobe->addEventListener(util::DefinitionEventName::CLICKMYFIGUREUICLOSEBTN,
                                   [&closes] { closes.push_back("close"); });
    open(clothes(9));
    ASSERT_TRUE(tapOn(*pane().getRButtonPic()));
    // On page 2 the first cell holds item 9, so the copy now wears clothes 29 while the record
    // still says 4.
    ASSERT_TRUE(tapCell(0));
    ASSERT_TRUE(tapOn(*pane().closeControl()));
    EXPECT_EQ(closes.size(), 1u);
    wardrobe->initWoDeXingXiang(record);
    EXPECT_EQ(wardrobe->itemEntity().getYiFu(), 4) << "the unsaved try-on is gone";
    // Opening again does not clear the old list; the pager returns to the first page only when the
    // new reply arrives.
    EXPECT_EQ(pageText(), "2/2");
    web.respond(web.requestCount() - 1, reply(clothes(9)));
    EXPECT_EQ(pageText(), "1/2");
}

// A large count must not turn into exponent form, and a fraction keeps only the digits it has,
// with no zeros filled up behind them.
TEST_F(WoDeXingXiangUITest, TheBeanCountersShowTheCountsAsPlainDecimals) {
    wardrobe->setMoneyText(100000);
    wardrobe->setSilverText(25.5);
    EXPECT_EQ(pane().moneyText().text(), "100000");
    EXPECT_EQ(pane().silverText().text(), "25.5");
}

}  // namespace
}  // namespace zado::userplayer
