#include "zado/ui/shell/BottomFunctionUI.h"

#include "platform/log/Log.h"
#include "zado/ui/shell/ShellArt.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

BottomFunctionUI::BottomFunctionUI(const util::TableVariant::Traits& variant)
    : roomChosen_(variant.chosen) {
    addTab(DISCOVER_TAB, "DiscoverBtn", "discoverBtn");
    addTab(LOBBY_TAB, "LobbyBtn", "lobbyBtn");
    addTab(PERSONAL_TAB, "PersonalBtn", "personalBtn");
    addTab(BACK_LOGIN_TAB, "BackLoginBtn", "backLoginBtn");

    auto& discover = tabs_[DISCOVER_TAB];
    auto& lobby = tabs_[LOBBY_TAB];
    lobby.normal->setX(discover.normal->width());
    const double thirdX = lobby.normal->x() + lobby.normal->width();
    for (const TabId id : {DISCOVER_TAB, LOBBY_TAB, PERSONAL_TAB, BACK_LOGIN_TAB}) {
        auto& tab = tabs_[id];
        if (id == PERSONAL_TAB || id == BACK_LOGIN_TAB) {
            tab.normal->setX(thirdX);
        }
        tab.pressed->setX(tab.normal->x());
    }
    addChild(discover.normal);
    addChild(lobby.normal);
    showPersonalOrBackBtnNormal();

    discover.tap = discover.normal->onTap([this] { clickDiscoverNormal(); });
    lobby.tap = lobby.normal->onTap([this] { clickLobbyNormal(); });
    tabs_[PERSONAL_TAB].tap = tabs_[PERSONAL_TAB].normal->onTap([this] { clickPersonalNormal(); });
    tabs_[BACK_LOGIN_TAB].tap = tabs_[BACK_LOGIN_TAB].normal->onTap([this] {
        try {
            select(THIRD, CLICK_BACK_BTN);
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "back-to-login tab: " << error.what());
        }
    });
}

void BottomFunctionUI::addTab(TabId id, const std::string& symbolStem,
                              const std::string& viewName) {
    auto& tab = tabs_[id];
    tab.normal = ShellArt::createScaledBack(symbolStem + "NormalPic");
    tab.normal->setName(viewName + "Normal");
    tab.pressed = ShellArt::createScaledBack(symbolStem + "PressedPic");
    tab.pressed->setName(viewName + "Pressed");
}

BottomFunctionUI::Tab& BottomFunctionUI::tabAt(int place) {
    switch (place) {
        case DISCOVER:
            return tabs_[DISCOVER_TAB];
        case LOBBY:
            return tabs_[LOBBY_TAB];
        default:
            return tabs_[roomChosen_ ? PERSONAL_TAB : BACK_LOGIN_TAB];
    }
}

void BottomFunctionUI::placeOnBottomEdge() {
    setPosition((util::ZadoGameConst::SCREEN_USE_WIDTH - width()) / 2,
                util::ZadoGameConst::SCREEN_USE_HEIGHT - height());
}

void BottomFunctionUI::showPersonalOrBackBtnNormal() {
    for (const TabId id : {PERSONAL_TAB, BACK_LOGIN_TAB}) {
        removeChild(tabs_[id].normal.get());
        removeChild(tabs_[id].pressed.get());
    }
    addChild(tabAt(THIRD).normal);
}

void BottomFunctionUI::clickDiscoverNormal() {
    select(DISCOVER, CLICK_DISCOVER_NORMAL);
}

void BottomFunctionUI::clickLobbyNormal() {
    select(LOBBY, CLICK_LOBBY_NORMAL);
}

void BottomFunctionUI::clickPersonalNormal() {
    select(THIRD, CLICK_PERSONAL_NORMAL);
}

void BottomFunctionUI::select(int place, const std::string& event) {
    if (anySelected_) {
        auto& previous = tabAt(clickType_);
        removeChild(previous.pressed.get());
        if (clickType_ == THIRD) {
            showPersonalOrBackBtnNormal();
        }
    }
    clickType_ = place;
    anySelected_ = true;
    if (place == THIRD) {
        showPersonalOrBackBtnNormal();
    }
    addChild(tabAt(place).pressed);
    dispatchEvent(event);
}

}  // namespace zado::ui::shell
