#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/LobbyMoneyUI.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/ui/lobby/LobbySilverUI.h"

namespace zado::ui::lobby {

// What stands in for the prop shop and the wardrobe until they exist: a pane that borrows the
// shared panel's figure widget when opened, its own bean counters and a close button that
// raises the overlay's close event.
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
    static LobbyScreenMakers::BeanOverlay make(const std::string& closeEvent);

    // Takes the registered panel's figure widget into the pane.
    void init(const LobbyScreenMakers::Record& myUserEntity);
    void setMoneyText(double money);
    void setSilverText(double silver);

    const LobbyMoneyUI& moneyUI() const { return *money_; }
    const LobbySilverUI& silverUI() const { return *silver_; }
    const platform::Sprite& pane() const { return *pane_; }

private:
    std::shared_ptr<platform::Sprite> pane_;
    std::shared_ptr<LobbyMoneyUI> money_;
    std::shared_ptr<LobbySilverUI> silver_;
    platform::Subscription closeTap_;
};

}  // namespace zado::ui::lobby
