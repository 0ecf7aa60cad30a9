#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::shell {

// The tab bar along the bottom edge: discover, lobby, and a third place that holds the
// back-to-login tab while no room is chosen and the personal tab otherwise. A tab shows its
// normal picture; the selected one has its pressed picture over it, which takes no taps, so a
// tap on the selected tab does nothing.
class BottomFunctionUI : public platform::Sprite {
public:
    static inline const std::string CLICK_DISCOVER_NORMAL = "ClickDiscoverNormal";
    static inline const std::string CLICK_LOBBY_NORMAL = "ClickLobbyNormal";
    static inline const std::string CLICK_PERSONAL_NORMAL = "ClickPersonalNormal";
    static inline const std::string CLICK_BACK_BTN = "ClickBackBtn";

    enum Place { DISCOVER = 0, LOBBY = 1, THIRD = 2 };

    // The bar for the variant of the room chosen when it is built.
    explicit BottomFunctionUI(const util::TableVariant::Traits& variant);
    std::string className() const override { return "BottomFunctionUI"; }

    // Centres the bar along the bottom edge of the design area.
    void placeOnBottomEdge();

    // A room was chosen or forgotten: the third-place rule follows it from now on, though the
    // tab shown changes only with the next showPersonalOrBackBtnNormal or selection.
    void setVariant(const util::TableVariant::Traits& variant) { roomChosen_ = variant.chosen; }

    // Puts the normal picture of the tab that the third-place rule gives now into the third
    // place, taking the other tab's pictures away.
    void showPersonalOrBackBtnNormal();

    // Select that place and raise its event; owners call them to select a tab without a touch.
    void clickDiscoverNormal();
    void clickLobbyNormal();
    void clickPersonalNormal();

    // The selected place; DISCOVER when built, though nothing is drawn pressed until then.
    int clickType() const { return clickType_; }

private:
    struct Tab {
        std::shared_ptr<platform::DisplayObject> normal;
        std::shared_ptr<platform::DisplayObject> pressed;
        platform::Subscription tap;
    };
    enum TabId { DISCOVER_TAB, LOBBY_TAB, PERSONAL_TAB, BACK_LOGIN_TAB, TAB_COUNT };

    Tab& tabAt(int place);
    void addTab(TabId id, const std::string& symbolStem, const std::string& viewName);
    void select(int place, const std::string& event);

    std::array<Tab, TAB_COUNT> tabs_;
    // The third place holds the personal tab.
    bool roomChosen_;
    int clickType_ = DISCOVER;
    bool anySelected_ = false;
};

}  // namespace zado::ui::shell
