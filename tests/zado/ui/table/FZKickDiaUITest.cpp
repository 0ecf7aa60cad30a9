// The kick dialog: its candidates with and without families, the selection and the one
// confirm button of the mode.
#include "zado/ui/table/FZKickDiaUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::ui::table {
namespace {

// Each test starts with a fresh dialog that is already on the stage and runs on the fixture's
// loop. Setting candidates changes nothing in the list by itself: the rows are built by show(), so
// a test that looks at rows calls setFZKickList() and then show().
class FZKickDiaUITest : public ShellFixture {
protected:
    FZKickDiaUITest() { dialog = stage.addChild(std::make_shared<FZKickDiaUI>(loop)); }
    // Reads only the first shownRowCount() rows, since rows() may also hold rows hidden after a
    // longer list. Reading to the end of rows() would bring back names from an earlier opening.
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < dialog->list().shownRowCount(); ++i) {
            texts.push_back(dialog->list().rows()[i]->nameText().text());
        }
        return texts;
    }
    // A selected row drops its background, so the finger is checked by the selection.
    void tapRow(std::size_t index) {
        const platform::Point centre = platform::ViewFinder::centre(*dialog->list().rows()[index]);
        tap(centre.x, centre.y);
    }
    std::shared_ptr<FZKickDiaUI> dialog;
};

TEST_F(FZKickDiaUITest, SeatedPlayersComeFirstThenTheSpectatorsWithTheirFamilies) {
    struct Case {
        const char* spectators;
        std::vector<std::string> rows;
    };
    // A seated entry is split at its commas into family, name and seat: "家族A-,甲,3号" gives
    // "(3号)家族A-甲", and an empty family leaves "(5号)乙". The spectators come as names, a colon and
    // families, paired by position, so "丙,丁:家族B,家族C" puts 家族B before 丙. An empty string adds no
    // spectator row.
    const std::vector<Case> cases = {
        {"", {"(3号)家族A-甲", "(5号)乙"}},
        {"丙,丁", {"(3号)家族A-甲", "(5号)乙", "(旁观)丙", "(旁观)丁"}},
        {"丙,丁:家族B,家族C", {"(3号)家族A-甲", "(5号)乙", "(旁观)家族B丙", "(旁观)家族C丁"}},
        // A families part shorter than the names reads the missing nicknames as empty.
        {"丙,丁,戊:家族B", {"(3号)家族A-甲", "(5号)乙", "(旁观)家族B丙", "(旁观)丁", "(旁观)戊"}},
        {"丙:", {"(3号)家族A-甲", "(5号)乙", "(旁观)丙"}},
    };
    // One dialog serves all the cases, so each opening must also replace the rows of the one
    // before: the last case expects three rows after a case that showed five.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spectators);
        dialog->setFZKickList({"家族A-,甲,3号", ",乙,5号"}, c.spectators);
        dialog->show();
        EXPECT_EQ(rowTexts(), c.rows);
    }
}

TEST_F(FZKickDiaUITest, NoCandidatesGiveAnEmptyListAndNoSelection) {
    dialog->show();
    EXPECT_EQ(dialog->list().shownRowCount(), 0u);
    EXPECT_EQ(dialog->getFZKickSelectName(), "");
}

TEST_F(FZKickDiaUITest, ATappedRowIsTheSelectionAsTheNameCameAndARebuildClearsIt) {
    dialog->setFZKickList({",<b>&甲,3号"}, "傻逼丙,丁");
    dialog->show();
    // This is a reference to the list's own rows, so the checks after the refresh below read the
    // rebuilt list and not a copy.
    const auto& rows = dialog->list().rows();
    // Shown escaped and masked, selected as it came.
    EXPECT_EQ(rows[0]->nameText().text(), "(3号)<b>&甲");
    // Each of the two masked characters becomes one asterisk, and the rest of the name stays.
    EXPECT_EQ(rows[1]->nameText().text(), "(旁观)**丙");
    tapRow(0);
    EXPECT_EQ(dialog->getFZKickSelectName(), "<b>&甲");
    tapRow(2);
    EXPECT_EQ(dialog->getFZKickSelectName(), "丁");
    EXPECT_TRUE(rows[2]->isSelectedLook());
    EXPECT_FALSE(rows[0]->isSelectedLook());
    // A second tap on the selected row keeps the selection; it does not toggle it off.
    tapRow(2);
    EXPECT_EQ(dialog->getFZKickSelectName(), "丁");
    // The refresh runs with the same candidates, yet both the name and the row's selected look
    // must go.
    ASSERT_TRUE(tapOn(*dialog->getChildByName("KickShuaXinBtn")));
    EXPECT_EQ(dialog->getFZKickSelectName(), "");
    EXPECT_FALSE(rows[2]->isSelectedLook());
}

TEST_F(FZKickDiaUITest, AShorterListHidesTheSurplusRowsAndALongerOneReusesThem) {
    dialog->setFZKickList({",甲,1号", ",乙,2号", ",丙,3号"}, "");
    dialog->show();
    // Kept only to compare addresses later, never to read through, so it shows whether the same
    // row object comes back.
    const FZKickCellUI* third = dialog->list().rows()[2].get();
    dialog->setFZKickList({",甲,1号"}, "");
    // New inputs wait for the next opening.
    EXPECT_EQ(dialog->list().shownRowCount(), 3u);
    dialog->show();
    EXPECT_EQ(dialog->list().shownRowCount(), 1u);
    dialog->setFZKickList({",甲,1号", ",乙,2号", ",丙,3号", ",丁,4号"}, "");
    dialog->show();
    EXPECT_EQ(dialog->list().shownRowCount(), 4u);
    EXPECT_EQ(dialog->list().rows()[2].get(), third);
    // The fourth row lies at 270, which is 3 x 90 with the first row at 0.
    EXPECT_EQ(dialog->list().rows()[3]->y(), 270);
}

TEST_F(FZKickDiaUITest, EachModeShowsItsOneConfirmButtonWhichReportsItsEvent) {
    std::vector<std::string> raised;
    std::vector<platform::Subscription> listeners;
    using Events = TableScreen::Events;
    for (const std::string_view event :
         {Events::kOwnerKickConfirmed, Events::kPropKickConfirmed, Events::kVoteKickConfirmed}) {
        // The event is captured by value because the loop variable changes, while raised is shared
        // by the three listeners. Being declared after raised, the subscriptions are destroyed
        // before the vector they write to.
        listeners.push_back(
            dialog->addEventListener(event, [&raised, event] { raised.emplace_back(event); }));
    }
    const std::vector<const char*> confirms = {"FZKickQDBtnPic", "DiaDFJBtnPic", "DiaDFJOverBtnPic",
                                               "DiaTouPiaoKickBtnPic"};
    // Collects the confirm buttons present in the order of confirms, so a button left over from
    // another mode makes the list too long and fails the comparison.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const char* name : confirms) {
            if (dialog->getChildByName(name)) {
                names.push_back(name);
            }
        }
        return names;
    };
    // Mode 3 is set first so that mode 1 has another mode's button to take away.
    dialog->showBtn(3);
    dialog->showBtn(1);
    EXPECT_EQ(shown(), std::vector<std::string>{"FZKickQDBtnPic"});
    ASSERT_TRUE(tapOn(*dialog->getChildByName("FZKickQDBtnPic")));
    // 0 and 4 lie just outside the modes 1 to 3 and must leave no confirm button at all.
    for (int none : {0, 4}) {
        dialog->showBtn(none);
        EXPECT_TRUE(shown().empty());
    }
    dialog->showBtn(3);
    ASSERT_TRUE(tapOn(*dialog->getChildByName("DiaTouPiaoKickBtnPic")));
    // The prop kick reports from its highlighted look, which the pointer brings.
    dialog->showBtn(2);
    EXPECT_EQ(shown(), std::vector<std::string>{"DiaDFJBtnPic"});
    // The centre is taken before the press, because the press replaces this look and its name can
    // no longer be found. For the same reason the press and the release are sent separately, with
    // a check between them.
    const platform::Point prop =
        platform::ViewFinder::centre(*dialog->getChildByName("DiaDFJBtnPic"));
    touch(platform::TouchPhase::Begin, prop.x, prop.y);
    EXPECT_EQ(shown(), std::vector<std::string>{"DiaDFJOverBtnPic"});
    touch(platform::TouchPhase::End, prop.x, prop.y);
    EXPECT_EQ(raised, (std::vector<std::string>{std::string(Events::kOwnerKickConfirmed),
                                                std::string(Events::kVoteKickConfirmed),
                                                std::string(Events::kPropKickConfirmed)}));
    // The confirm leaves the dialog open; the close button takes it off.
    ASSERT_TRUE(tapOn(*dialog->getChildByName("MsgConfirmCloseBtnPic")));
    EXPECT_EQ(dialog->parent(), nullptr);
}

}  // namespace
}  // namespace zado::ui::table
