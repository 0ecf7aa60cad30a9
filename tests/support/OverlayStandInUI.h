#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/LobbyMoneyUI.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/ui/lobby/LobbySilverUI.h"

namespace zado::testsupport {

// What stands in for the prop shop and the wardrobe in the lobby shell's tests, which need a
// bean overlay without the real screens' web requests: a pane that borrows the shared panel's
// figure widget when opened, its own bean counters and a close button that raises the
// overlay's close event.
class OverlayStandInUI : public platform::Sprite {
public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 1000;
    static constexpr double kFigureX = 28;
    static constexpr double kFigureY = 69;
    static constexpr double kFigureScale = 0.8;
    static constexpr double kGoldWidth = 118;
    static constexpr double kSilverWidth = 140;

    explicit OverlayStandInUI(std::string closeEvent);
    std::string className() const override { return "OverlayStandInUI"; }

    // The overlay as the lobby shell takes it.
    static ui::lobby::LobbyScreenMakers::BeanOverlay make(const std::string& closeEvent);
    // Makers with the shop and the wardrobe as stand-ins and every other slot empty.
    static ui::lobby::LobbyScreenMakers makers();

    // Takes the registered panel's figure widget into the pane.
    void init(const ui::lobby::LobbyScreenMakers::Record& myUserEntity);
    void setMoneyText(double money);
    void setSilverText(double silver);

    const ui::lobby::LobbyMoneyUI& moneyUI() const { return *money_; }
    const ui::lobby::LobbySilverUI& silverUI() const { return *silver_; }
    const platform::Sprite& pane() const { return *pane_; }

private:
    std::shared_ptr<platform::Sprite> pane_;
    std::shared_ptr<ui::lobby::LobbyMoneyUI> money_;
    std::shared_ptr<ui::lobby::LobbySilverUI> silver_;
    platform::Subscription closeTap_;
};

}  // namespace zado::testsupport
