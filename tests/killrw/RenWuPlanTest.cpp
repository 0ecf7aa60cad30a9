/*
 * Checks the planner without loading anything: from a catalogue and the worn items, plan must
 * choose the parts to load, with their holders, addresses and positions, and the body symbols that
 * stay. The tests build on openCatalogue, where nothing hides anything, and on dressed, and then
 * change just the rows and slots a rule needs. planOf puts the lists into a new RenWuUtil for each
 * plan, so no case sees the settings of another.
 */
#include "killrw/RenWuPlan.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace killrw {
namespace {

using zado::entity::FigureParts;
using Lists = RenWuUtil::Catalogue;

// A catalogue in which nothing hides anything: suit and clothes rows of flags 1 ending in their
// position, part rows of a position, the five ornament groups {10}, {11}, {12}, {13}, {14}.
Lists openCatalogue() {
    // Lists 0 to 14 belong to yuanXing 0 and 15 to 29 to yuanXing 1; within each block +0 holds
    // suits, +1 clothes and +2 trousers. Lists 30 and 31 hold the ornament groups, and 32 to 35
    // stay empty unless a case fills them.
    Lists lists(36);
    auto rowOf = [](std::size_t flags, double x, double y) {
        std::vector<double> row(flags, 1);
        row.push_back(x);
        row.push_back(y);
        return row;
    };
    for (std::size_t model = 0; model < 2; ++model) {
        const std::size_t base = model * 15;
        for (int id = 0; id < 30; ++id) {
            // Row lengths differ by model: a suit row has 18 flags and the position, 20 values,
            // for model 0, but 20 flags and 22 values for model 1.
            lists[base + 0].push_back(rowOf(model == 0 ? 18 : 20, 1, 2));
            lists[base + 1].push_back(rowOf(model == 0 ? 6 : 11, 3, 4));
            lists[base + 2].push_back(model == 0 ? rowOf(0, 5, 6) : rowOf(1, 5, 6));
            for (std::size_t list = 3; list < 15; ++list) {
                // x repeats the number of the list within its block, so a position read from the
                // wrong list shows up as a wrong x.
                lists[base + list].push_back({static_cast<double>(list), 7});
            }
        }
        lists[30 + model] = {{10}, {11}, {12}, {13}, {14}};
    }
    return lists;
}

// Every part slot worn with item 0 and no suit.
FigureParts dressed(int yuanXing) {
    FigureParts parts{};
    parts.fill(0);
    parts[zado::entity::kYuanXing] = yuanXing;
    // -1 is no suit, whereas 0 would put on suit 0.
    parts[zado::entity::kTaoZhuang] = -1;
    return parts;
}

RenWuPlan planOf(const Lists& lists, const FigureParts& parts, std::vector<std::string> yifu = {}) {
    RenWuUtil util;
    util.setRenWuLocalArr(std::make_shared<const Lists>(lists));
    util.setYifuArr(std::make_shared<const RenWuUtil::NameList>(std::move(yifu)));
    return RenWuPlanner(util).plan("http://cdn", parts);
}

// A set forgets order and repeats, so the stacking order is checked elsewhere, on loads itself.
std::set<PartHolder> holders(const RenWuPlan& plan) {
    std::set<PartHolder> shown;
    for (const PartLoad& load : plan.loads) {
        shown.insert(load.holder);
    }
    return shown;
}

// The pointer leads into plan.loads, so the plan must outlive it; null means that the holder loads
// nothing.
const PartLoad* loadOf(const RenWuPlan& plan, PartHolder holder) {
    for (const PartLoad& load : plan.loads) {
        if (load.holder == holder) {
            return &load;
        }
    }
    return nullptr;
}

using P = PartHolder;
using namespace zado::entity;

// One rule as a table row: setUp changes the dressed figure and the open catalogue, and the rest
// is the expected plan. bodyShown is compared with both upBody and downBody.
struct HideCase {
    const char* name;
    int yuanXing;
    std::function<void(FigureParts&, Lists&)> setUp;
    std::set<PartHolder> shown;
    bool bodyShown;
    bool changedSuit;
};

const std::set<PartHolder> kEveryPartButSuit = {
    P::kZui,  P::kBiZi,   P::kYanJing,   P::kErDuo,  P::kWenShen, P::kXie,       P::kKuZi,
    P::kYiFu, P::kErHuan, P::kXiangLian, P::kWeiJin, P::kFaXing,  P::kNeiShiPin, P::kShiPin};

// Every part but those named; withSuit adds the suit.
std::set<PartHolder> allBut(std::initializer_list<PartHolder> gone, bool withSuit = false) {
    std::set<PartHolder> all = kEveryPartButSuit;
    if (withSuit) {
        all.insert(P::kTaoZhuang);
    }
    for (PartHolder holder : gone) {
        all.erase(holder);
    }
    return all;
}

TEST(RenWuPlanTest, HideRulesAndThePlaceholderSuitDecideWhatLoads) {
    const std::vector<HideCase> cases = {
        {"dressed male", 0, [](FigureParts&, Lists&) {}, kEveryPartButSuit, true, false},
        {"male clothes 26 become the placeholder suit, ornament of group 1 stays",
         0,
         [](FigureParts& p, Lists&) {
             p[kYiFu] = 26;
             // Ornament 11 is in group 1 of the open catalogue; the next case uses 10, from group
             // 0, which the placeholder hides.
             p[kShiPin] = 11;
         },
         {P::kErHuan, P::kTaoZhuang, P::kNeiShiPin, P::kShiPin},
         false,
         true},
        {"the male placeholder hides an ornament of group 0",
         0,
         [](FigureParts& p, Lists&) {
             p[kYiFu] = 26;
             p[kShiPin] = 10;
         },
         {P::kErHuan, P::kTaoZhuang, P::kNeiShiPin},
         false,
         true},
        {"female trousers 8 become the placeholder, which hides the clothes",
         1,
         [](FigureParts& p, Lists&) {
             p[kKuZi] = 8;
             p[kYiFu] = 3;
             p[kShiPin] = 13;
             p[kNeiShiPin] = 2;
             // The earrings come off because worn ones would drop inner ornament 2, and this case
             // expects it to stay.
             p[kErHuan] = -1;
         },
         {P::kTaoZhuang, P::kShiPin, P::kNeiShiPin},
         false,
         true},
        {"a listed suit with listed clothes",
         0,
         [](FigureParts& p, Lists&) {
             p[kYiFu] = 32;
             p[kTaoZhuang] = 22;
             p[kShiPin] = 11;
         },
         {P::kErHuan, P::kTaoZhuang, P::kNeiShiPin, P::kShiPin},
         false,
         true},
        {"a suit that hides the hair starts no hair load", 0,
         [](FigureParts& p, Lists& l) {
             p[kTaoZhuang] = 5;
             // The indexes are list, item and flag: the male suits, suit 5, flag 6, the one for
             // the hair. A flag of 0 hides.
             l[0][5][6] = 0;
         },
         allBut({P::kFaXing}, true), true, false},
        {"inner ornament 1 is the VIP mark", 0,
         [](FigureParts& p, Lists&) { p[kNeiShiPin] = kVipMark; }, allBut({P::kNeiShiPin}), true,
         false},
        {"female earrings drop inner ornament 2 even when a suit hides them", 1,
         [](FigureParts& p, Lists& l) {
             p[kNeiShiPin] = 2;
             p[kTaoZhuang] = 1;
             // Flag 16 of female suit 1 hides the earrings, yet they still drop inner ornament 2.
             // The rule goes by what is worn, not by what is loaded.
             l[15][1][16] = 0;
         },
         allBut({P::kErHuan, P::kNeiShiPin}, true), true, false},
        {"a female necklace drops an ornament of group 0 even when a suit hides it", 1,
         [](FigureParts& p, Lists& l) {
             p[kShiPin] = 10;
             p[kTaoZhuang] = 1;
             // Flag 17 does the same to the necklace: it is not loaded, but being worn it still
             // drops ornament 10.
             l[15][1][17] = 0;
         },
         allBut({P::kXiangLian, P::kShiPin}, true), true, false},
        {"male clothes hide the body symbols, the hair and a group 0 ornament", 0,
         [](FigureParts& p, Lists& l) {
             p[kShiPin] = 10;
             // Male clothes 0 have six flags followed by the position 3, 4. Between them the four
             // zeros take away both body symbols, the hair and the group 0 ornament.
             l[1][0] = {0, 0, 0, 0, 1, 1, 3, 4};
         },
         allBut({P::kFaXing, P::kShiPin}), false, false},
        {"female trousers with a shoes flag 0 hide shoes 5 to 9", 1,
         [](FigureParts& p, Lists& l) {
             p[kXie] = 9;
             // List 17 is 15 + 2, the female trousers, whose single flag concerns the shoes. With
             // it at 0, shoes 9 go, while shoes 4 in the next case lie below the range and stay.
             l[17][0][0] = 0;
         },
         allBut({P::kXie}), true, false},
        {"shoes 4 stay under such trousers", 1,
         [](FigureParts& p, Lists& l) {
             p[kXie] = 4;
             l[17][0][0] = 0;
         },
         kEveryPartButSuit, true, false},
        {"male hair of group row 3 drops an ornament of row 1", 0,
         [](FigureParts& p, Lists&) {
             p[kShiPin] = 11;
             // 13 stands in row 3 of the groups and ornament 11 in row 1, the pair this rule keeps
             // apart.
             p[kFaXing] = 13;
         },
         allBut({P::kShiPin}), true, false},
        {"a suit listed as carrying a beard hides an ornament of group 3", 0,
         [](FigureParts& p, Lists& l) {
             p[kShiPin] = 13;
             p[kTaoZhuang] = 12;
             // A row counts only when it holds a single id, here 12, the worn suit. The next case
             // has 12 and 14 in one row, and the ornament stays.
             l[32] = {{12}};
         },
         allBut({P::kShiPin}, true), true, false},
        {"a beard row of two ids matches no suit", 0,
         [](FigureParts& p, Lists& l) {
             p[kShiPin] = 13;
             p[kTaoZhuang] = 12;
             l[32] = {{12, 14}};
         },
         allBut({}, true), true, false},
        {"all parts -1 and no suit load nothing",
         1,
         [](FigureParts& p, Lists&) { std::fill(p.begin() + 1, p.end(), -1); },
         {},
         true,
         false},
    };
    for (const HideCase& c : cases) {
        // setUp edits both in place, so each case gets new copies.
        Lists lists = openCatalogue();
        FigureParts parts = dressed(c.yuanXing);
        c.setUp(parts, lists);
        const RenWuPlan plan = planOf(lists, parts);
        EXPECT_EQ(holders(plan), c.shown) << c.name;
        EXPECT_EQ(plan.changedSuit, c.changedSuit) << c.name;
        EXPECT_EQ(plan.upBody, c.bodyShown) << c.name;
        EXPECT_EQ(plan.downBody, c.bodyShown) << c.name;
        // No case hides the head, not even the placeholder suit that takes both body symbols.
        EXPECT_TRUE(plan.head) << c.name;
    }
}

TEST(RenWuPlanTest, FileNamesFoldersAndPositionsFollowTheSlot) {
    FigureParts parts = dressed(1);
    parts[kKuZi] = 8;
    parts[kYiFu] = 3;
    const RenWuPlan placeholder = planOf(openCatalogue(), parts);
    const PartLoad* suit = loadOf(placeholder, P::kTaoZhuang);
    ASSERT_NE(suit, nullptr);
    // The file name is the part, yuanXing, "RW" and the item number: TaoZhuang, 1, RW, -2.
    EXPECT_EQ(suit->url, "http://cdn/web/resources/images/RenWuMC/TaoZhuang1RW-2.zanim");
    EXPECT_EQ(suit->resourceName, "RenWuMC_TaoZhuang1RW-2.zanim");
    // Suit rows here end in 1, 2, so this position is the placeholder's own and not one read from
    // the catalogue.
    EXPECT_EQ(suit->x, -11.7);
    EXPECT_EQ(suit->y, -13);

    // Clothes named in the yifu list come from the MobileRenWuMC folder, in the address and in the
    // stored name alike. The ears below are not listed and stay in RenWuMC.
    const RenWuPlan dressedMale = planOf(openCatalogue(), dressed(0), {"YiFu0RW0"});
    const PartLoad* clothes = loadOf(dressedMale, P::kYiFu);
    ASSERT_NE(clothes, nullptr);
    EXPECT_EQ(clothes->url, "http://cdn/web/resources/images/MobileRenWuMC/YiFu0RW0.zanim");
    EXPECT_EQ(clothes->resourceName, "MobileRenWuMC_YiFu0RW0.zanim");
    EXPECT_EQ(std::pair(clothes->x, clothes->y), std::pair(3.0, 4.0));
    const PartLoad* ears = loadOf(dressedMale, P::kErDuo);
    ASSERT_NE(ears, nullptr);
    EXPECT_EQ(ears->resourceName, "RenWuMC_ErDuo0RW0.zanim");
    EXPECT_EQ(std::pair(ears->x, ears->y), std::pair(7.0, 7.0));
    // Stacking order, bottom to top.
    EXPECT_EQ(dressedMale.loads.front().holder, P::kZui);
    EXPECT_EQ(dressedMale.loads.back().holder, P::kShiPin);

    const RenWuPlan dressedFemale = planOf(openCatalogue(), dressed(1));
    const PartLoad* femaleTrousers = loadOf(dressedFemale, P::kKuZi);
    ASSERT_NE(femaleTrousers, nullptr);
    // This row is 1, 5, 6, one flag before the position. Reading it like the male row, which has
    // no flag, would give 1, 5.
    EXPECT_EQ(std::pair(femaleTrousers->x, femaleTrousers->y), std::pair(5.0, 6.0));
}

TEST(RenWuPlanTest, AnItemWithoutAFullRowHidesNothingAndSitsAtTheOrigin) {
    Lists lists = openCatalogue();
    // The zeros would hide parts if they were read as flags, but a row of 3 values where 20 are
    // needed is ignored, position included.
    lists[0][4] = {0, 0, 0};  // a suit row cut short
    lists[30].resize(3);      // fewer than five ornament groups
    FigureParts parts = dressed(0);
    parts[kTaoZhuang] = 4;
    // The rows end at item 29. The ears still load, only at 0, 0.
    parts[kEr] = 99;  // no row at all
    parts[kShiPin] = 10;
    const RenWuPlan plan = planOf(lists, parts);
    EXPECT_EQ(holders(plan), allBut({}, true));
    EXPECT_TRUE(plan.upBody);
    for (const PartHolder holder : {P::kTaoZhuang, P::kErDuo}) {
        const PartLoad* load = loadOf(plan, holder);
        ASSERT_NE(load, nullptr);
        EXPECT_EQ(std::pair(load->x, load->y), std::pair(0.0, 0.0));
    }

    // With no lists at all every worn part still loads, so a figure can be planned before a
    // catalogue has any content.
    const RenWuPlan empty = planOf(Lists{}, dressed(0));
    EXPECT_EQ(holders(empty), kEveryPartButSuit);
}

}  // namespace
}  // namespace killrw
