/*
 * Checks the buy, give and card dialogs: which price options they offer, which one is chosen, and
 * what is left over when a dialog is opened again for another record. Most tests open a dialog
 * directly, without a stage, and read its option rows back as text; the one that taps rows puts
 * the dialog on the stage first. The same dialog object is reused from case to case on purpose,
 * because leftovers from an earlier record are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/util/StaticHttpClientContainer.h"
#include "platform/http/ScriptedHttpClient.h"
#include "support/ShellFixture.h"
#include "zado/ui/shop/OpenDialogUI.h"
#include "zado/ui/shop/PropBuyDiaUI.h"
#include "zado/ui/shop/ZengSongDialogUI.h"

namespace zado::ui::shop {
namespace {

using ::common::util::StaticHttpClientContainer;
using entity::GameItemsEntity;
using entity::PropItemsEntity;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The prices come in the order of the option rows: gold for 7 and 30 days, then silver for 7 and
// 30 days.
GameItemsEntity priced(int id, double gold7, double gold30, int silver7, int silver30) {
    GameItemsEntity item;
    item.setId(id);
    item.setItemType("yifu");
    item.setYuanXing(1);
    item.setItemNumber(5);
    item.setItemName("长裙");
    item.setJiaGe1(gold7);
    item.setJiaGe2(gold30);
    item.setSilverJiaGe1(silver7);
    item.setSilverJiaGe2(silver30);
    return item;
}

PropItemsEntity propCard(int id, int type, int gold, int silver, const std::string& name,
                         const std::string& detail) {
    PropItemsEntity card;
    card.setId(id);
    card.setPropType(type);
    card.setJiaGe1(gold);
    card.setSilverJiaGe1(silver);
    card.setPropName(name);
    card.setPropShuoMing(detail);
    return card;
}

// Flattens each row to its choice index and its text, as in 4:7天-40银豆, so one comparison covers
// order, index and wording.
std::vector<std::string> texts(const RadioBtnUtil& group) {
    std::vector<std::string> rows;
    for (const auto& row : group.rows()) {
        rows.push_back(std::to_string(row->getChoseIndex()) + ":" + row->content());
    }
    return rows;
}

class ShopDialogsTest : public ShellFixture {
protected:
    ShopDialogsTest() { StaticHttpClientContainer::setHttpClient(&pictures); }
    ~ShopDialogsTest() override { StaticHttpClientContainer::setHttpClient(nullptr); }

    platform::ScriptedHttpClient pictures;
};

TEST_F(ShopDialogsTest, TheBuyAndGiveDialogsOfferThePricesBelowTheLimitAndSilverAboveNothing) {
    struct Case {
        const char* what;
        GameItemsEntity item;
        std::vector<std::string> rows;
    };
    // Gold is offered below 99999999, zero included, so 99999998 passes and 99999999 does not.
    // Silver must also be above zero. NaN fails every comparison and so is not offered. Indexes
    // belong to the kind of price, not to the position: with silver alone the rows are 4 and 5.
    const std::vector<Case> cases = {
        {"all four",
         priced(1, 100, 250, 40, 90),
         {"1:7天-100金豆", "2:30天-250金豆", "4:7天-40银豆", "5:30天-90银豆"}},
        {"gold of 0 is offered, silver of 0 is not",
         priced(2, 0, 99999998, 0, 0),
         {"1:7天-0金豆", "2:30天-99999998金豆"}},
        {"silver only", priced(3, 99999999, 100000000, 30, 70), {"4:7天-30银豆", "5:30天-70银豆"}},
        {"NaN and the limit", priced(4, kNaN, 99999999, 99999999, -5), {}},
    };
    // Both dialogs serve all the cases in turn, so a choice left over from the case before would
    // be noticed.
    OpenDialogUI buy{loop};
    ZengSongDialogUI give{loop};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buy.showGouMaiDialog(c.item, "http://cdn");
        give.showZengSongDialog(c.item, "http://cdn");
        EXPECT_EQ(texts(buy.options()), c.rows);
        EXPECT_EQ(texts(give.options()), c.rows);
        // The expected choice is the leading digit of the first row, '4' - '0' = 4 for a
        // silver-only item, or -1 when nothing is offered.
        const int first = c.rows.empty() ? -1 : c.rows.front()[0] - '0';
        EXPECT_EQ(buy.getJiaGeIndex(), first) << "an earlier item's choice never stays";
        EXPECT_EQ(give.getJiaGeIndex(), first);
        // The price label is in the dialog only when there are no rows, and then carries the
        // not-for-sale text.
        EXPECT_EQ(buy.priceLabel().parent() == &buy, c.rows.empty());
        if (c.rows.empty()) {
            EXPECT_EQ(buy.priceLabel().text(), OpenDialogUI::NOT_FOR_SALE);
        }
        EXPECT_EQ(buy.getBiaoId(), c.item.getId());
        EXPECT_EQ(buy.nameText().text(), "长裙");
        // The mark on the rows has to agree with the index: the first row alone is marked.
        for (const auto& row : buy.options().rows()) {
            EXPECT_EQ(row->showsChose(), row->getChoseIndex() == first);
        }
    }
}

TEST_F(ShopDialogsTest, ATappedRowIsTheOnlyChosenOneAndATapAgainChangesNothing) {
    auto buy = std::make_shared<OpenDialogUI>(loop);
    stage.addChild(buy);
    // A 30-day silver price of 0 drops the last option, which leaves three rows with the indexes
    // 1, 2 and 4.
    buy->showGouMaiDialog(priced(1, 100, 250, 40, 0), "http://cdn");
    const auto& rows = buy->options().rows();
    ASSERT_EQ(rows.size(), 3u);
    // The second pass taps the row already chosen; it must stay chosen rather than switch off.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(tapOn(*rows[1]));
        EXPECT_EQ(buy->getJiaGeIndex(), 2);
        EXPECT_FALSE(rows[0]->showsChose());
        EXPECT_TRUE(rows[1]->showsChose());
        EXPECT_FALSE(rows[2]->showsChose());
    }
    // Rows are stacked with a gap of 5 between them.
    EXPECT_DOUBLE_EQ(rows[1]->y(), rows[0]->height() + 5);
}

TEST_F(ShopDialogsTest, AnItemOfIdZeroChangesOnlyTheIdAndTheGiveDialogKeepsTheReceiver) {
    ZengSongDialogUI give{loop};
    give.showZengSongDialog(priced(7, 100, 250, 0, 0), "http://cdn");
    give.setUserNameText("bob");
    give.showZengSongDialog(priced(0, 1, 2, 3, 4), "http://cdn");
    EXPECT_EQ(give.getBiaoId(), 0);
    // The two rows are those of item 7. Had the record with id 0 filled the list, its prices 1 to
    // 4 would have given four rows.
    EXPECT_EQ(give.options().getAllRadioBtnCellList(), 2);
    give.showZengSongDialog(priced(8, 100, 250, 0, 0), "http://cdn");
    // The receiver typed for item 7 has outlasted two further openings.
    EXPECT_EQ(give.getUIText(), "bob");
    EXPECT_EQ(give.userNameField().maxChars(), 16u);
}

TEST_F(ShopDialogsTest, ThePropCardDialogFollowsTheCardsTypeAndId) {
    PropBuyDiaUI dialog{loop};
    struct Case {
        const char* what;
        PropItemsEntity card;
        std::vector<std::string> rows;
        int chosen;
        bool newName;
        const char* detail;  // nullptr: no description shown
        bool named;
    };
    // The cases run on one dialog and their order matters: the last one has no rows and expects
    // the choice of 1 left by the case before. The first two share type 1, so it is the id that
    // brings the new name field and replaces the card's own description with the fixed one.
    const std::vector<Case> cases = {
        {"rename card",
         propCard(1, 1, 200, 50, "改名卡", "换名"),
         {"1:价格：200金豆", "2:价格：50银豆"},
         1,
         true,
         PropBuyDiaUI::RENAME_DETAIL.c_str(),
         true},
        {"silver of 0",
         propCard(2, 1, 300, 0, "清零卡", "清零"),
         {"1:价格：300金豆"},
         1,
         false,
         "清零",
         true},
        // Without options the group keeps the last choice; the controller sends its own.
        {"no options, no name, no description",
         propCard(3, 0, 100, 0, "", ""),
         {},
         1,
         false,
         nullptr,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.showPropBuyDiaUI(c.card, "http://cdn");
        EXPECT_EQ(texts(dialog.options()), c.rows);
        EXPECT_EQ(dialog.getJiaGeIndex(), c.chosen);
        // Being a child of the dialog is the test for shown, here and in the checks below.
        EXPECT_EQ(dialog.newNameField().parent() == &dialog, c.newName);
        EXPECT_EQ(dialog.detailText().parent() == &dialog, c.detail != nullptr);
        if (c.detail) {
            EXPECT_EQ(dialog.detailText().text(), c.detail);
        }
        EXPECT_EQ(dialog.nameText().parent() == &dialog, c.named);
        EXPECT_EQ(dialog.getQueDingBtnPic()->parent(), &dialog);
        EXPECT_EQ(dialog.getPropType(), c.card.getPropType());
    }
    dialog.showPropBuyDiaUI(propCard(1, 1, 200, 0, "改名卡", ""), "http://cdn");
    // Text is typed between two openings of the same card, so an empty field afterwards can only
    // come from the opening itself.
    dialog.newNameField().input().setText("新名字");
    dialog.showPropBuyDiaUI(propCard(1, 1, 200, 0, "改名卡", ""), "http://cdn");
    EXPECT_EQ(dialog.getNewName(), "") << "the new name is emptied at every opening";
    EXPECT_EQ(dialog.newNameField().input().maxChars(), 12u);
    // A negative id strips the dialog down, although the card has a price, a name and a
    // description.
    dialog.showPropBuyDiaUI(propCard(-1, 1, 200, 0, "x", "y"), "http://cdn");
    EXPECT_EQ(dialog.numChildren(), 3u) << "backdrop, background and the emptied options only";
}

TEST_F(ShopDialogsTest, TheDialogsAskForTheirBigPicturesByTypeModelAndNumberOrByCardId) {
    OpenDialogUI buy{loop};
    PropBuyDiaUI card{loop};
    buy.showGouMaiDialog(priced(1, 100, 0, 0, 0), "http://cdn");
    card.showPropBuyDiaUI(propCard(3, 0, 100, 0, "道具卡", ""), "http://cdn");
    // Apart from the type word this is a complete, priced item, so the missing request can only be
    // due to that word.
    auto unknown = priced(2, 100, 0, 0, 0);
    unknown.setItemType("../x");
    buy.showGouMaiDialog(unknown, "http://cdn");
    ASSERT_EQ(pictures.requestCount(), 2u) << "an unknown type word reaches no address";
    // The outfit's address is built from type yifu, model 1 and number 5, the card's from its id
    // 3.
    EXPECT_EQ(pictures.request(0).url, "http://cdn/web/resources/images/BigImg/yifu15.jpg");
    EXPECT_EQ(pictures.request(1).url, "http://cdn/web/resources/images/BigImg/prop3.jpg");
}

}  // namespace
}  // namespace zado::ui::shop
