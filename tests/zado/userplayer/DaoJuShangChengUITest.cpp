#include "zado/userplayer/DaoJuShangChengUI.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/http/ScriptedHttpClient.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {
namespace {

using common::PublicCommonUICollection;
using entity::GameItemsEntity;
using entity::PropItemsEntity;
using ui::shop::ShopGoods;
using ui::shop::ShopScreen;

// Hands the tap straight to the control, without a stage or a hit test, so the recording screen's
// bare sprites need neither size nor parent.
void press(platform::DisplayObject& control) {
    platform::TouchEvent touch;
    touch.type = platform::TouchType::Tap;
    control.deliverTouch(touch);
}

// A screen that shows nothing: it keeps what the controller handed it and answers with what the
// test put in.
class RecordingShopScreen : public ShopScreen {
public:
    void showPlayerInfo(const std::shared_ptr<platform::DisplayObject>& figure) override {
        borrowed = figure;
    }
    void showTypeSelBtn(std::string_view category) override { selected = category; }
    void showChildMenuUI(std::string_view group) override { childMenu = group; }
    void removeChildMenuUI() override { childMenu.clear(); }
    // Splits one mixed list into two arrays over the same eight cells, where 0 means that the cell
    // holds nothing of that kind. Item 1 followed by card 1 gives itemIds 1,0,… and propIds 0,1,…,
    // and shown becomes "i1", "p1".
    void setWuPinList(Goods goods, const std::string&) override {
        // Both arrays are zeroed first, so a shorter page leaves no ids of the previous one behind
        // in its empty cells.
        itemIds.assign(8, 0);
        propIds.assign(8, 0);
        shown.clear();
        for (std::size_t k = 0; k < goods.size() && k < 8; ++k) {
            if (const auto* item = std::get_if<const GameItemsEntity*>(&goods[k])) {
                itemIds[k] = (*item)->getId();
                shown.push_back("i" + std::to_string((*item)->getId()));
            } else {
                propIds[k] = std::get<const PropItemsEntity*>(goods[k])->getId();
                shown.push_back("p" + std::to_string(propIds[k]));
            }
        }
    }
    int clickedIndex() const override { return index; }
    // Answers 0 for an empty cell and for an index outside the eight, so a test can tap either
    // without reading past the array.
    int getBiaoId(int k) const override { return k >= 0 && k < 8 ? itemIds[k] : 0; }
    void showItemPressedBGPic(int k) override { pressed = k; }
    std::string getShuoMing(int) const override { return shuoMing; }
    void showWuPinShuoMingDiaUI(int, std::string_view text) override { bubble = text; }
    void removeWuPinShuoMingDiaUI(int) override { bubble.clear(); }
    int getBuyIndex() const override { return index; }
    int getPropIdByIndex(int k) const override { return k >= 0 && k < 8 ? propIds[k] : 0; }
    void setPageValue(std::string_view text) override { counter = text; }
    // Kept apart from counter: what a test types as a page number is not overwritten when the
    // controller writes its "2/5".
    std::string getPageValue() const override { return typedPage; }
    void setMessage(std::string_view text) override { messages.emplace_back(text); }
    void setMoneyText(double value) override { money = value; }
    void setSilverText(double value) override { silver = value; }
    void showOpenDialog(const GameItemsEntity& item, const std::string&) override {
        buyDialog = item.getId();
        buyShown = true;
    }
    // The dialogs keep what they showed after they close.
    void removeOpenDialog() override { buyShown = false; }
    int getGouMaiBiaoId() const override { return buyDialog; }
    // The buy, gift and card dialogs all answer with the same option, so a value set for one
    // dialog is still there when another one opens.
    int getJiaGeIndex() const override { return option; }
    void showZengSongDialog(const GameItemsEntity& item, const std::string&) override {
        giveDialog = item.getId();
        giveShown = true;
    }
    void removeZengSongDialog() override { giveShown = false; }
    std::string getZengSongName() const override { return receiver; }
    int getZengSongBiaoId() const override { return giveDialog; }
    int getZengSongJiaGeIndex() const override { return option; }
    void showPropBuyDiaUI(const PropItemsEntity& card, const std::string&) override {
        cardDialog = card.getId();
    }
    // Unlike the other two dialogs, this one has no shown flag; a card id of 0 stands for closed.
    void removePropBuyDiaUI() override { cardDialog = 0; }
    int getPropBuyId() const override { return cardDialog; }
    std::string getNewName() const override { return newName; }
    int getCardJiaGe() const override { return option; }
    Control getXingBieQieHuanButtonPic() const override { return gender; }
    Control getLButtonPic() const override { return previous; }
    Control getRButtonPic() const override { return next; }
    Control getGoButtonPic() const override { return go; }
    Control getQueDing() const override { return buyConfirm; }
    Control getQuXiao() const override { return buyCancel; }
    Control getZengSongQueDing() const override { return giveConfirm; }
    Control getZengSongQuXiao() const override { return giveCancel; }

    std::shared_ptr<platform::DisplayObject> borrowed;
    std::string selected, childMenu, counter, typedPage, shuoMing, bubble, receiver, newName;
    std::vector<std::string> messages, shown;
    std::vector<int> itemIds = std::vector<int>(8, 0), propIds = std::vector<int>(8, 0);
    int index = 0, pressed = -1, buyDialog = 0, giveDialog = 0, cardDialog = 0, option = 1;
    bool buyShown = false, giveShown = false;
    // No balance in these tests is negative, so -1 shows that the controller has not written one
    // yet.
    double money = -1, silver = -1;
    // Each control is a separate sprite, so a press reaches only the handler that was attached to
    // that one.
    Control gender = std::make_shared<platform::Sprite>(),
            previous = std::make_shared<platform::Sprite>(),
            next = std::make_shared<platform::Sprite>(), go = std::make_shared<platform::Sprite>(),
            buyConfirm = std::make_shared<platform::Sprite>(),
            buyCancel = std::make_shared<platform::Sprite>(),
            giveConfirm = std::make_shared<platform::Sprite>(),
            giveCancel = std::make_shared<platform::Sprite>();
};

// One item of a catalogue reply. A body of 0 or 1 limits it to that body model, and 2 fits both;
// number is the value that trying the item on puts into the matching field of the figure.
struct Row {
    int id;
    const char* type;
    int number;
    int body;
    int recommended = 0;
};

// Builds a reply with items first and cards after them. The page values are strings, so that a
// test can send an empty, negative or non-numeric one.
std::string catalogue(const std::vector<Row>& items, const std::vector<int>& cards = {},
                      const std::string& total = "1", const std::string& current = "1") {
    std::string body =
        "<root><totalPage>" + total + "</totalPage><current>" + current + "</current>";
    for (const Row& item : items) {
        body += "<GameItems><GameItemsId>" + std::to_string(item.id) + "</GameItemsId><itemtype>" +
                item.type + "</itemtype><itemnumber>" + std::to_string(item.number) +
                "</itemnumber><yuanxing>" + std::to_string(item.body) + "</yuanxing><tuijianflg>" +
                std::to_string(item.recommended) + "</tuijianflg><jiage1>100</jiage1></GameItems>";
    }
    for (int card : cards) {
        // Cards of an odd id are recommended; card 3 is sold without price options.
        body += "<GameItemsDaoJu><GameItemsId>" + std::to_string(card) + "</GameItemsId><type>" +
                (card == 3 ? "0" : "1") + "</type><tuijianflg>" + std::to_string(card % 2) +
                "</tuijianflg></GameItemsDaoJu>";
    }
    return body + "</root>";
}

bool holds(const std::string& body, const std::string& part) {
    return body.find(part) != std::string::npos;
}

// Opens the shop for a player with known values, against which later replies are measured: money
// 500, silver 70, body model 0, and a record of 4 won, 2 lost and 1 escaped.
class DaoJuShangChengUITest : public ShellFixture {
protected:
    DaoJuShangChengUITest() {
        // The panel is shared static state. Each test installs its own before the first opening,
        // because the shop borrows the figure from it.
        PublicCommonUICollection::setCommonRenWuInfoUI(panel);
        // Contains the sequence that ends a CDATA section, so a request that wrote the name
        // without splitting it would be broken XML.
        record->setUsername("玩家]]>一");
        record->setPwd("secret");
        record->setUid(10001);
        record->setUrl("http://service");
        record->setCDNUrl("http://cdn");
        record->setYuanXing(0);
        record->setFaXing(3);
        record->setMoney(500);
        record->setSilver(70);
        record->setWin(4);
        record->setLose(2);
        record->setEscapeNum(1);
        stage.addChild(shop);
    }

    // The cast holds because the factory given to the shop makes nothing but a
    // RecordingShopScreen.
    RecordingShopScreen& screen() { return static_cast<RecordingShopScreen&>(*shop->screen()); }
    // Needs at least one request to have been sent, as does answer, since both take the count
    // minus one as their index.
    const platform::ScriptedHttpClient::Request& last() {
        return web.request(web.requestCount() - 1);
    }
    void answer(const std::string& reply) { web.respond(web.requestCount() - 1, reply); }
    void open(const std::vector<Row>& items, const std::vector<int>& cards = {},
              const std::string& total = "1", const std::string& current = "1") {
        shop->initDaoJuShangCheng(record);
        answer(catalogue(items, cards, total, current));
    }
    // Sets the index before the dispatch, because the handlers ask the screen which cell was meant
    // while the event runs.
    void raise(const std::string& event, int index = 0) {
        screen().index = index;
        screen().dispatchEvent(event);
    }
    std::string lastMessage() { return screen().messages.empty() ? "" : screen().messages.back(); }

    platform::ScriptedHttpClient web;
    // The order of these members counts: poster refers to web and shop is built with poster, so
    // each has to exist before the next one and outlive it.
    web::WebRequestPoster poster{web};
    std::shared_ptr<ui::lobby::LobbyRenWuInfoUI> panel =
        std::make_shared<ui::lobby::LobbyRenWuInfoUI>(std::make_shared<killrw::RenWuUtil>(), loop);
    std::shared_ptr<entity::UserEntity> record = std::make_shared<entity::UserEntity>();
    std::shared_ptr<DaoJuShangChengUI> shop = std::make_shared<DaoJuShangChengUI>(
        std::make_shared<killrw::RenWuUtil>(),
        [](std::shared_ptr<killrw::RenWuUtil>) { return std::make_shared<RecordingShopScreen>(); },
        poster);
};

TEST_F(DaoJuShangChengUITest, EveryOpeningAsksForTheRecommendedFirstPageOfThePlayersGender) {
    open({{1, "yifu", 5, 0}}, {}, "4", "1");
    ASSERT_EQ(web.requestCount(), 1u);
    EXPECT_EQ(web.request(0).url, "http://service/web/ZadoGame/DaoJuShangChengZado.do");
    EXPECT_EQ(web.request(0).contentType, "text/xml");
    EXPECT_EQ(web.request(0).body,
              "<ROOT><wupin><yuanxing>0</yuanxing><itemtype>tuijian</itemtype><page>1</page>"
              "<showCount>8</showCount><goumaiflg>0</goumaiflg></wupin></ROOT>");
    EXPECT_EQ(screen().borrowed, panel->getRenWuFigureUI());
    EXPECT_EQ(screen().selected, "tuijian");

    // From here the shop is moved away from its starting state in gender, category and submenu, so
    // that the second opening has something to reset.
    press(*screen().gender);
    answer(catalogue({}));
    raise(ShopScreen::Events::kShouShi);
    EXPECT_EQ(screen().selected, "shoushi");
    EXPECT_EQ(screen().childMenu, "shoushi");
    // Choosing the category shoushi opens its submenu, but the request already names erhuan, a
    // type within it.
    EXPECT_TRUE(holds(last().body, "<yuanxing>1</yuanxing><itemtype>erhuan</itemtype>"));
    press(*screen().next);

    record->setYuanXing(1);
    shop->initDaoJuShangCheng(record);
    // The gender now comes from the record, which has changed to 1, and the category and page are
    // back at tuijian and 1. The body is cut after the page so that the check covers just these
    // three.
    EXPECT_TRUE(holds(last().body, "<yuanxing>1</yuanxing><itemtype>tuijian</itemtype><page>1<"));
    EXPECT_EQ(screen().childMenu, "");
    EXPECT_EQ(shop->pageNum(), 1);
}

// Total and current come from the server as text. Each is cut to a whole number and at least 1,
// and the current page is at most the total: "7" of "3" gives 3/3, "-2" and "x" give 1/1, and
// "6.9" with "2.5" gives 2/6.
TEST_F(DaoJuShangChengUITest, TheCounterTakesTheRepliesPagesWithinTheirBounds) {
    const struct {
        const char* total;
        const char* current;
        const char* counter;
    } cases[] = {{"5", "2", "2/5"}, {"0", "0", "1/1"},  {"3", "7", "3/3"},
                 {"", "", "1/1"},   {"-2", "x", "1/1"}, {"6.9", "2.5", "2/6"}};
    for (const auto& c : cases) {
        open({}, {}, c.total, c.current);
        EXPECT_EQ(screen().counter, c.counter) << c.total << " " << c.current;
    }
}

TEST_F(DaoJuShangChengUITest, PagingPromptsAtTheEndsAndAfterAFailureGoesOnFromThePageOnShow) {
    open({}, {}, "3", "1");
    const std::size_t sent = web.requestCount();
    press(*screen().previous);
    EXPECT_EQ(lastMessage(), "已经是第一页了!");
    // With three pages, 0 and 4 lie just outside the range, and the other two are not numbers.
    for (const char* typed : {"", "0", "4", "x"}) {
        screen().typedPage = typed;
        press(*screen().go);
        EXPECT_EQ(lastMessage(), "此页不存在。") << typed;
    }
    // None of the refused steps may reach the server, so the count is the one from the opening.
    EXPECT_EQ(web.requestCount(), sent);

    screen().typedPage = "3";
    press(*screen().go);
    EXPECT_TRUE(holds(last().body, "<page>3</page>"));
    answer(catalogue({}, {}, "3", "3"));
    press(*screen().next);
    EXPECT_EQ(lastMessage(), "已经是最后一页了!");
    EXPECT_EQ(web.requestCount(), sent + 1);

    press(*screen().previous);
    EXPECT_TRUE(holds(last().body, "<page>2</page>"));
    // The page asked for was 2, but it never arrived. The controller has to fall back to page 3,
    // which is still on show; otherwise the next press would ask for page 1 and skip one.
    web.fail(web.requestCount() - 1);
    EXPECT_EQ(lastMessage(), "加载列表错误!");
    EXPECT_EQ(screen().counter, "3/3");
    EXPECT_EQ(shop->pageNum(), 3);
    press(*screen().previous);
    EXPECT_TRUE(holds(last().body, "<page>2</page>"));
}

// A broken reply must not mix with what is already loaded. The old lists stay and are filtered
// again by the category chosen in the meantime.
TEST_F(DaoJuShangChengUITest, AnUnreadableReplyKeepsTheListsAndRedrawsThemUnderTheCurrentKey) {
    open({{1, "yifu", 5, 0, 1}, {2, "faxing", 6, 0}}, {1});
    // Item 2 is loaded but not recommended, so it is missing here. It is the one item left when
    // the category turns to faxing below.
    EXPECT_EQ(screen().shown, (std::vector<std::string>{"i1", "p1"}));
    raise(ShopScreen::Events::kFaXing);
    // The item has an id but no type or other fields, and the reply names no pages. Its 9 is not
    // taken over, so the list shows the earlier "i2" and the counter stays at 1/1.
    answer("<root><GameItems><GameItemsId>9</GameItemsId></GameItems></root>");
    EXPECT_EQ(screen().shown, (std::vector<std::string>{"i2"}));
    EXPECT_EQ(screen().counter, "1/1");
}

// Sends the same mixed catalogue for each case and changes only the category and the body model,
// so that a difference in the result comes from the filter alone.
TEST_F(DaoJuShangChengUITest, TheFilterKeepsTheReplysOrderByCategoryAndGender) {
    const std::vector<Row> items = {
        {1, "yifu", 5, 0, 1}, {2, "beijing", 1, 2, 1}, {3, "yifu", 6, 1, 1}, {4, "yifu", 7, 0},
        {5, "beijing", 2, 0}, {6, "kuzi", 8, 0},       {7, "beijing", 3, 2},
    };
    const struct {
        const std::string& event;
        bool otherGender;
        std::vector<std::string> shown;
    } cases[] = {
        {ShopScreen::Events::kTuiJian, false, {"i1", "i2", "p1", "p3"}},
        {ShopScreen::Events::kTuiJian, true, {"i2", "i3", "p1", "p3"}},
        {ShopScreen::Events::kDaoJu, false, {"p1", "p2", "p3"}},
        {ShopScreen::Events::kFuZhuang, false, {"i1", "i4"}},
        {ShopScreen::Events::kFuZhuang, true, {"i3"}},
        {ui::wardrobe::ChildMenuUI::Events::kKuZi, false, {"i6"}},
        {ui::wardrobe::ChildMenuUI::Events::kBeiJing, true, {"i2", "i7"}},
        {ui::wardrobe::ChildMenuUI::Events::kWenShen, false, {}},
    };
    for (const auto& c : cases) {
        // Opening again sets the gender back to the player's own, so a switch made in an earlier
        // case does not carry over.
        open({});
        if (c.otherGender) {
            press(*screen().gender);
        }
        raise(c.event);
        // Answers the last request only. Where the gender was switched, that press has sent a
        // request too, and it stays open without disturbing the result.
        answer(catalogue(items, {1, 2, 3}));
        EXPECT_EQ(screen().shown, c.shown) << c.event << c.otherGender;
    }
}

TEST_F(DaoJuShangChengUITest, ATappedCellTriesItsItemOnAndIsHighlighted) {
    open({{1, "faxing", 8, 0, 1}, {2, "yifu", 5, 1, 1}, {3, "beijing", 4, 2, 1}});
    // Only items 1 and 3 fit the player's body 0, so cell 0 holds the hair, whose number 8
    // replaces the 3 of the record on the figure.
    raise(ShopScreen::Events::kWuPinPic, 0);
    EXPECT_EQ(shop->itemEntity().getFaXing(), 8);
    EXPECT_EQ(screen().pressed, 0);

    press(*screen().gender);
    // The reply is the same as before, but under body 1 the cells now hold items 2 and 3. The
    // index 0 below therefore means another item than it did above.
    answer(catalogue({{1, "faxing", 8, 0, 1}, {2, "yifu", 5, 1, 1}, {3, "beijing", 4, 2, 1}}));
    raise(ShopScreen::Events::kWuPinPic, 0);  // the dress of the other body model
    EXPECT_EQ(lastMessage(), "该物品与您的性别不符!  ");
    // Compared with the record, because the refused dress must leave the figure wearing what the
    // player already had.
    EXPECT_EQ(shop->itemEntity().getYiFu(), record->getYiFu());
    raise(ShopScreen::Events::kWuPinPic, 1);  // the background fits either
    EXPECT_EQ(shop->itemEntity().getBeiJing(), 4);
    raise(ShopScreen::Events::kWuPinPic, 5);  // an empty cell
    // The highlight stays on cell 1 from the background before it; a tap on an empty cell neither
    // moves nor clears it.
    EXPECT_EQ(screen().pressed, 1);
}

TEST_F(DaoJuShangChengUITest, TheBubbleShowsARealDescriptionOnly) {
    open({});
    // The word "null" is treated as a missing description, just like an empty text.
    for (const auto& [text, shown] :
         std::map<std::string, std::string>{{"", ""}, {"null", ""}, {"新款上市", "新款上市"}}) {
        screen().shuoMing = text;
        raise(ShopScreen::Events::kWuPinOver, 2);
        EXPECT_EQ(screen().bubble, shown);
        raise(ShopScreen::Events::kWuPinOut, 2);
        EXPECT_EQ(screen().bubble, "");
    }
}

// With these items the player's own body 0 sees 11 and 13, and the other body sees 12 and 13, so
// cell 1 is the background in both views.
class ShopBuyTest : public DaoJuShangChengUITest {
protected:
    ShopBuyTest() {
        open({{11, "yifu", 5, 0, 1}, {12, "yifu", 6, 1, 1}, {13, "beijing", 2, 2, 1}});
    }
};

TEST_F(ShopBuyTest, TheBuyDialogOpensForItemsThatFitThePlayer) {
    raise(ShopScreen::Events::kGouMai, 0);
    EXPECT_TRUE(screen().buyShown);
    press(*screen().buyCancel);
    EXPECT_FALSE(screen().buyShown);

    press(*screen().gender);
    answer(catalogue({{12, "yifu", 6, 1, 1}, {13, "beijing", 2, 2, 1}}));
    raise(ShopScreen::Events::kGouMai, 0);
    EXPECT_EQ(lastMessage(), "该物品与您的性别不符！");
    EXPECT_FALSE(screen().buyShown);
    raise(ShopScreen::Events::kGouMai, 1);
    EXPECT_EQ(screen().buyDialog, 13);
    EXPECT_TRUE(screen().buyShown);
}

// Only one purchase may be under way at a time. The confirm button is freed by the reply or by a
// failure, not by closing or reopening the dialog.
TEST_F(ShopBuyTest, OneConfirmSendsOneBuyAndAnotherWaitsForItsReply) {
    const std::size_t sent = web.requestCount();
    raise(ShopScreen::Events::kGouMai, 0);
    // A price option of -1 makes the item unbuyable: the confirm ends in a prompt and no request.
    screen().option = -1;
    press(*screen().buyConfirm);
    EXPECT_EQ(lastMessage(), "该商品无法购买。");
    EXPECT_EQ(web.requestCount(), sent);

    raise(ShopScreen::Events::kGouMai, 0);
    screen().option = 4;
    press(*screen().buyConfirm);
    EXPECT_EQ(lastMessage(), "正在购买，请稍后。");
    EXPECT_FALSE(screen().buyShown);
    ASSERT_EQ(web.requestCount(), sent + 1);
    EXPECT_EQ(last().url, "http://service/web/ZadoGame/GouMaiWuPin.do");
    // The name is split inside its closing sequence: one section ends after "]]" and the next one
    // starts with ">". Read together they give the name unchanged.
    EXPECT_EQ(last().body,
              "<ROOT><item><userName><![CDATA[玩家]]]]><![CDATA[>一]]></userName>"
              "<password>secret</password><uid>10001</uid><gameitemsid>11</gameitemsid>"
              "<jiaGe>4</jiaGe><gametype>zado</gametype></item></ROOT>");

    raise(ShopScreen::Events::kGouMai, 0);
    press(*screen().buyConfirm);
    // The first purchase is still open, so this confirm is ignored and its dialog stays, ready to
    // be confirmed again after the failure below.
    EXPECT_EQ(web.requestCount(), sent + 1);
    EXPECT_TRUE(screen().buyShown);
    web.fail(web.requestCount() - 1);
    EXPECT_EQ(lastMessage(), "购买异常，请重新尝试。");
    press(*screen().buyConfirm);
    EXPECT_EQ(web.requestCount(), sent + 2);
}

TEST_F(ShopBuyTest, APurchaseCarriesTheGameWordOfTheRoomsVariant) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "zado"}, {"yuyin", "zado"}, {"text", "killtext"}};
    for (const auto& [variant, word] : cases) {
        SCOPED_TRACE(variant);
        shop->setVariant(util::TableVariant::of(variant));
        raise(ShopScreen::Events::kGouMai, 0);
        screen().option = 4;
        press(*screen().buyConfirm);
        EXPECT_TRUE(holds(last().body, std::string("<gametype>") + word + "</gametype>"));
        // Without an end to this purchase, the confirm of the next case would be ignored.
        web.fail(web.requestCount() - 1);
    }
}

// Three things are read from a reply: a message, a money balance and a silver balance. They count
// only under the right root element, and a balance counts as new only if it differs from the
// record.
TEST_F(ShopBuyTest, OnlyAReplyWithANewBalanceTellsOfAPurchase) {
    const struct {
        const char* reply;
        const char* prompt;  // "" for none
        double money;
        double silver;
    } cases[] = {
        {"<root><r><mess>ok</mess><money>400</money></r></root>",
         "购买成功。您可以在“我的形象”中使用该物品。", 400, 70},
        {"<root><r><mess>ok</mess></r><s><silver>20.5</silver></s></root>",
         "购买成功。您可以在“我的形象”中使用该物品。", 500, 20.5},
        {"<root><r><money>450</money><silver>60</silver></r></root>", "", 450, 60},
        {"<root><r><mess>账户余额不足，请充值</mess><money>500</money></r></root>",
         "您的金豆不足！", 500, 70},
        {"<root><r><mess>物品已下架</mess></r></root>", "物品已下架", 500, 70},
        {"<other><r><mess>ok</mess><money>1</money></r></other>", "", 500, 70},
        {"not xml", "", 500, 70},
    };
    for (const auto& c : cases) {
        record->setMoney(500);
        record->setSilver(70);
        screen().messages.clear();
        raise(ShopScreen::Events::kGouMai, 0);
        press(*screen().buyConfirm);
        answer(c.reply);
        // The confirm itself writes the notice that the purchase is running. Where no prompt is
        // expected, that notice must still be the last message.
        EXPECT_EQ(screen().messages.back(), c.prompt[0] ? c.prompt : "正在购买，请稍后。")
            << c.reply;
        EXPECT_EQ(record->getMoney(), c.money) << c.reply;
        EXPECT_EQ(record->getSilver(), c.silver) << c.reply;
    }
    // The values date from the third case. Later replies brought no new balance and so did not
    // touch the screen, and the test resets the record directly, which does not redraw it either.
    EXPECT_EQ(screen().money, 450);
    EXPECT_EQ(screen().silver, 60);
}

TEST_F(ShopBuyTest, GivingNeedsAReceiverAndShowsTheServersMessage) {
    const std::size_t sent = web.requestCount();
    press(*screen().gender);
    answer(catalogue({{12, "yifu", 6, 1, 1}}));
    raise(ShopScreen::Events::kZengSong, 0);  // no gender test for a gift
    EXPECT_EQ(screen().giveDialog, 12);
    press(*screen().giveConfirm);
    EXPECT_EQ(lastMessage(), "请输入接收者名称!");
    // The refusal for a missing receiver leaves the dialog open, so a name can be entered and
    // confirmed without starting again.
    EXPECT_TRUE(screen().giveShown);

    screen().receiver = "好友<b>";
    screen().option = 2;
    press(*screen().giveConfirm);
    press(*screen().giveConfirm);
    EXPECT_EQ(lastMessage(), "正在赠送，请稍候。");
    // One of the two is the catalogue for the switched gender, which leaves one for the gift: the
    // second press was ignored while the first was under way.
    ASSERT_EQ(web.requestCount(), sent + 2);
    EXPECT_EQ(last().url, "http://service/web/ZadoGame/ZengSongWuPin.do");
    // The receiver's name goes into a CDATA section, so the tag-like part of it arrives as plain
    // text.
    EXPECT_TRUE(holds(last().body,
                      "<password>secret</password><zengSongName><![CDATA[好友<b>]]></zengSongName>"
                      "<gameitemsid>12</gameitemsid><jiaGe>2</jiaGe><gametype>zado</gametype>"));

    // A gift reply without a message is not trusted with the balance: the money of 1 is ignored
    // and the waiting notice stays. The next gift, whose reply has a message, changes both.
    answer("<root><r><money>1</money></r></root>");
    EXPECT_EQ(record->getMoney(), 500);
    EXPECT_EQ(lastMessage(), "正在赠送，请稍候。");
    raise(ShopScreen::Events::kZengSong, 0);
    press(*screen().giveConfirm);
    answer("<root><r><mess>赠送成功</mess><money>300</money></r></root>");
    EXPECT_EQ(lastMessage(), "赠送成功");
    EXPECT_EQ(record->getMoney(), 300);
    EXPECT_EQ(screen().money, 300);
}

// Shows the four cards in the cells 0 to 3, so the card in a cell has the index plus one as its
// id.
class ShopCardTest : public DaoJuShangChengUITest {
protected:
    ShopCardTest() {
        open({}, {1, 2, 3, 4});
        raise(ShopScreen::Events::kDaoJu);
        answer(catalogue({}, {1, 2, 3, 4}));
        // Counted after the setup's two catalogue requests, so a test compares against purchases
        // alone.
        sent = web.requestCount();
    }
    void openCard(int index) {
        raise(ShopScreen::Events::kBuyProp, index);
        ASSERT_EQ(screen().cardDialog, index + 1);
    }
    std::size_t sent = 0;
    int successes = 0;
    platform::Subscription counting =
        shop->addEventListener(DaoJuShangChengUI::PROP_BUY_SUCCESS, [this] {
            // The flag can be read only while the event is raised: it is filled here and, after a
            // card was used, empty again once the call is over.
            ++successes;
            EXPECT_FALSE(shop->getPropFlg().empty());
        });
};

// Checks the name on the client before the rename is sent. A banned entry is found anywhere in the
// name, as the characters around it in the second and third rows show.
TEST_F(ShopCardTest, TheRenameCardRefusesEmptyAndBannedNamesBeforeSending) {
    openCard(0);
    const struct {
        const char* name;
        const char* prompt;
    } refused[] = {{"", "请输入新的用户名!"},
                   {"我是傻逼王", "用户名中包含敏感字符，请重新输入!"},
                   {"xfuckx", "用户名中包含敏感字符，请重新输入!"}};
    for (const auto& r : refused) {
        screen().newName = r.name;
        raise(ShopScreen::Events::kPropBuyConfirm);
        EXPECT_EQ(lastMessage(), r.prompt);
        // The dialog for card 1 has to stay open after a refusal, so that the player can correct
        // the name.
        EXPECT_EQ(screen().cardDialog, 1);
    }
    EXPECT_EQ(web.requestCount(), sent);

    screen().newName = "FUCK傻子";  // case counts, and no whole entry stands in it
    screen().option = 2;
    raise(ShopScreen::Events::kPropBuyConfirm);
    EXPECT_EQ(lastMessage(), "正在购买道具，请稍候。");
    ASSERT_EQ(web.requestCount(), sent + 1);
    EXPECT_EQ(last().url, "http://service/web/ZadoGame/DORLUserUpdateName.do");
    EXPECT_TRUE(holds(last().body,
                      "<password>secret</password><gameitemsid>1</gameitemsid>"
                      "<newName><![CDATA[FUCK傻子]]></newName><jiaGe>2</jiaGe>"
                      "<gametype>zado</gametype></item>"));
    // The reply is still missing, so this confirm sends nothing.
    raise(ShopScreen::Events::kPropBuyConfirm);
    EXPECT_EQ(web.requestCount(), sent + 1);

    // A flag of 1 is the rename: the new name is taken from the reply together with both balances,
    // the dialog closes and the success event is raised once.
    answer(
        "<root><r><mess>改名成功</mess><propFlg>1</propFlg><name>新名字</name>"
        "<money>100</money><silver>5</silver></r></root>");
    EXPECT_EQ(lastMessage(), "改名成功");
    EXPECT_EQ(record->getUsername(), "新名字");
    EXPECT_EQ(record->getMoney(), 100);
    EXPECT_EQ(record->getSilver(), 5);
    EXPECT_EQ(screen().cardDialog, 0);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(shop->getPropFlg(), "");

    openCard(1);
    raise(ShopScreen::Events::kPropBuyConfirm);
    // Requests take the name from the record at the time they are sent, so the next purchase
    // already carries the new one.
    EXPECT_TRUE(holds(last().body, "<userName><![CDATA[新名字]]></userName>"));
}

TEST_F(ShopCardTest, TheScoreCardSendsNoGameTypeAndAFlagOf2ZeroesTheCounts) {
    openCard(1);
    raise(ShopScreen::Events::kPropBuyConfirm);
    EXPECT_EQ(last().url, "http://service/web/ZadoGame/UserUpdateScore.do");
    // The closing tag right behind the price proves that no game type follows, unlike with the
    // other cards.
    EXPECT_TRUE(holds(last().body, "<gameitemsid>2</gameitemsid><jiaGe>1</jiaGe></item>"));
    // The flag of 2 sets the counts 4, 2 and 1 of the record to zero. The name sent along is
    // ignored, because only the rename flag may change it.
    answer("<root><r><propFlg>2</propFlg><name>别名</name></r></root>");
    EXPECT_EQ(record->getWin(), 0);
    EXPECT_EQ(record->getLose(), 0);
    EXPECT_EQ(record->getEscepeNum(), 0);
    EXPECT_EQ(record->getUsername(), "玩家]]>一");
    EXPECT_EQ(successes, 1);
}

// The balance is taken only when the flag, read as a number, is above zero. The dialog closes in
// that case alone, so a failed card can be tried again.
TEST_F(ShopCardTest, OnlyAPositiveFlagUsesTheCard) {
    const struct {
        const char* reply;
        bool used;
        double money;
        const char* flagAfter;
    } cases[] = {
        {"<root><r><propFlg>3</propFlg><money>90</money></r></root>", true, 90, ""},
        {"<root><r><propFlg>01</propFlg><money>80</money><name>x</name></r></root>", true, 80, ""},
        {"<root><r><propFlg>0</propFlg><money>70</money><mess>失败</mess></r></root>", false, 500,
         "0"},
        {"<root><r><propFlg>abc</propFlg><money>70</money></r></root>", false, 500, "abc"},
        {"<root><r><mess>余额不足</mess></r></root>", false, 500, "abc"},
    };
    for (const auto& c : cases) {
        record->setMoney(500);
        successes = 0;
        openCard(2);
        screen().option = 7;  // a stale option of an earlier dialog
        raise(ShopScreen::Events::kPropBuyConfirm);
        EXPECT_EQ(last().url, "http://service/web/ZadoGame/UseBuyDaoJuCard.do");
        // Card 3 is sold without price options, so the request says 1 whatever the dialog answers,
        // here 7.
        EXPECT_TRUE(holds(last().body, "<jiaGe>1</jiaGe><gametype>zado</gametype>"));
        answer(c.reply);
        EXPECT_EQ(successes, c.used ? 1 : 0) << c.reply;
        EXPECT_EQ(screen().cardDialog, c.used ? 0 : 3) << c.reply;
        EXPECT_EQ(record->getMoney(), c.money) << c.reply;
        EXPECT_EQ(record->getUsername(), "玩家]]>一");
        EXPECT_EQ(shop->getPropFlg(), c.flagAfter) << c.reply;
    }
    EXPECT_EQ(lastMessage(), "您的金豆不足！");
}

TEST_F(ShopCardTest, ACardWithoutARequestIsRefusedAndAFailureFreesTheConfirm) {
    // Card 4 can be opened, but there is no service for it. The confirm ends in the same prompt as
    // a failed purchase and sends nothing.
    openCard(3);
    raise(ShopScreen::Events::kPropBuyConfirm);
    EXPECT_EQ(lastMessage(), "购买道具异常，请重新尝试。");
    EXPECT_EQ(web.requestCount(), sent);
    raise(ShopScreen::Events::kPropBuyCancel);
    EXPECT_EQ(screen().cardDialog, 0);

    openCard(2);
    raise(ShopScreen::Events::kPropBuyConfirm);
    web.fail(web.requestCount() - 1);
    EXPECT_EQ(lastMessage(), "购买道具异常，请重新尝试。");
    raise(ShopScreen::Events::kPropBuyConfirm);
    // Both requests are for card 3, the failed one and its repetition from the same dialog; card 4
    // has added none.
    EXPECT_EQ(web.requestCount(), sent + 2);
}

}  // namespace
}  // namespace zado::userplayer
