#include "zado/ui/table/GamePane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ShellFixture.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::table {
namespace {

// The screen builds views that load pictures, so it needs the loop and the art.
class GamePaneTest : public ShellFixture {};

TEST_F(GamePaneTest, TheCaptionNamesTheTableFromTheCatalogueOfTheVariantInUse) {
    struct Case {
        const char* variant;
        const char* tableId;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {"text", "36", "文字房游戏场26室(2.0)"},
        {"yuyin", "34", "文字房游戏场11室(2.0)"},
        // A table id that is no table leaves the caption as it was.
        {"yuyin", "0", "文字房游戏场11室(2.0)"},
        {"text", "abc", "文字房游戏场11室(2.0)"},
    };
    GamePane pane(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.tableId);
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        pane.setGameRoomTextUI(c.tableId, "文字房", "", 0);
        EXPECT_EQ(pane.gameRoomText(), c.caption);
    }
}

TEST_F(GamePaneTest, ChatKindStartsAtTableChatAndFollowsItsSetter) {
    GamePane pane(nullptr);
    EXPECT_EQ(pane.getChatType(), 1);
    pane.setChatType(3);
    EXPECT_EQ(pane.getChatType(), 3);
}

}  // namespace
}  // namespace zado::ui::table
