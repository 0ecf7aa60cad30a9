/*
 * Exercises a wardrobe sub-menu that is filled by naming a group and that reports taps as named
 * events. The fixture puts the menu on a stage and records the forwarded events in order, so a
 * test names a group, taps a control and then compares both the children on screen and the
 * recorded names. Children run bottom to top, with the background first and the entries after it.
 */
#include "zado/ui/wardrobe/ChildMenuUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"

namespace zado::ui::wardrobe {
namespace {

using Events = ChildMenuUI::Events;

class ChildMenuUITest : public ShellFixture {
protected:
    // The menu goes on the stage before a test taps it. One listener per forwarded event appends
    // that event's name to the shared record, so order and repeats can both be checked.
    ChildMenuUITest() {
        stage.addChild(menu);
        for (const std::string& event : ChildMenuUI::forwardedEvents()) {
            listening.push_back(
                menu->addEventListener(event, [this, event] { raised.push_back(event); }));
        }
    }

    // The names of the menu's children, bottom to top.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& child : menu->children()) {
            // A child without a name is listed by its class name, so the list has an entry for
            // each child and its size equals the child count.
            names.push_back(child->name().empty() ? child->className() : child->name());
        }
        return names;
    }
    platform::DisplayObject& shownView(const char* name) {
        auto* view = platform::ViewFinder::findShown(*menu, name);
        EXPECT_NE(view, nullptr) << name;
        return *view;
    }

    std::shared_ptr<ChildMenuUI> menu = std::make_shared<ChildMenuUI>();
    std::vector<std::string> raised;
    // Declared after the record it feeds, so the subscriptions are destroyed before that record
    // and the menu.
    std::vector<platform::Subscription> listening;
};

TEST_F(ChildMenuUITest, AFreshMenuShowsNothingAndEachGroupShowsItsEntriesFirstSelected) {
    EXPECT_TRUE(menu->children().empty());
    menu->showMenuBtn("fuzhuang");
    EXPECT_EQ(shown().size(), 5u);
    EXPECT_EQ(shown()[0], "ChildMenuBGPic");
    EXPECT_EQ(shown()[1], "YiFuSelBtnPic");
    EXPECT_EQ(shown()[4], "WeiJinBtnPic");
    // The second group is named without emptying the menu first, which shows that a call replaces
    // the group on display.
    menu->showMenuBtn("shoushi");
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"ZhuangshiMenuBGPic", "ErHuanSelBtnPic", "XiangLianBtnPic",
                                        "ShiPinButtonPic", "NeiShiPinButtonPic", "BeiJingBtnPic"}));
    // Nothing of the clothing group is left on screen.
    EXPECT_EQ(platform::ViewFinder::findShown(*menu, "YiFuSelBtnPic"), nullptr);
    EXPECT_TRUE(raised.empty());
}

TEST_F(ChildMenuUITest, EntriesStandInAColumnThatFollowsTheHeightsOfTheArt) {
    menu->showMenuBtn("wuguan");
    const auto& children = menu->children();
    EXPECT_DOUBLE_EQ(children[1]->x(), ChildMenuUI::kControlX);
    EXPECT_DOUBLE_EQ(children[1]->y(), ChildMenuUI::kFirstSlotY);
    // Child 0 is the background and child 1 the first slot, so the chain starts at child 2, where
    // each entry begins one gap below the bottom of the entry before it.
    for (std::size_t i = 2; i < children.size(); ++i) {
        EXPECT_DOUBLE_EQ(children[i]->y(),
                         children[i - 1]->y() + children[i - 1]->height() + ChildMenuUI::kSlotGap);
    }
}

TEST_F(ChildMenuUITest, ATapMovesTheSelectionAndThenRaisesExactlyOneEvent) {
    menu->showMenuBtn("wuguan");
    std::vector<bool> selectedWhenRaised;
    // Looks at the screen from inside the event. The selected picture must already be there, so a
    // listener that reads the menu sees the new selection.
    listening.push_back(menu->addEventListener(Events::kEr, [this, &selectedWhenRaised] {
        selectedWhenRaised.push_back(platform::ViewFinder::findShown(*menu, "ErSelBtnPic"));
    }));
    ASSERT_TRUE(tapOn(shownView("ErBtnPic")));
    EXPECT_EQ(raised, std::vector<std::string>{Events::kEr});
    EXPECT_EQ(selectedWhenRaised, std::vector<bool>{true});
    EXPECT_NE(platform::ViewFinder::findShown(*menu, "YanJingBtnPic"), nullptr);
    // The selected picture is no control.
    ASSERT_TRUE(tapOn(shownView("ErSelBtnPic")));
    EXPECT_EQ(raised.size(), 1u);
    // Showing the shown group again goes back to its first entry.
    menu->showMenuBtn("wuguan");
    EXPECT_NE(platform::ViewFinder::findShown(*menu, "YanJingSelBtnPic"), nullptr);
}

TEST_F(ChildMenuUITest, AWordOfNoGroupEmptiesTheMenuAndNoTapEverRaisesTheTattoo) {
    menu->showMenuBtn("shoushi");
    // The ear-ring entry comes last because it starts out selected. Its plain button, the one that
    // can be tapped, exists only once another entry has taken the selection.
    for (const char* control : {"XiangLianBtnPic", "ShiPinButtonPic", "NeiShiPinButtonPic",
                                "BeiJingBtnPic", "ErHuanBtnPic"}) {
        ASSERT_TRUE(tapOn(shownView(control)));
    }
    EXPECT_EQ(raised,
              (std::vector<std::string>{Events::kXiangLian, Events::kShiPin, Events::kNeiShiPin,
                                        Events::kBeiJing, Events::kErHuan}));
    EXPECT_EQ(platform::ViewFinder::findByName(*menu, "WenShenBtnPic"), nullptr);
    menu->showShouShiTypeBtn("yifu");
    EXPECT_EQ(shown().size(), 1u) << "a word outside the group keeps only the background";
    menu->showMenuBtn("quanbu");
    EXPECT_TRUE(menu->children().empty());
}

}  // namespace
}  // namespace zado::ui::wardrobe
