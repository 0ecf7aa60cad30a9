/*
 * Builds a flat pane with two bean counters and a close button, and packs it as the set of
 * callbacks that a lobby shell works with. makers() hands out functions that call make(), which
 * creates one overlay and wraps its init, money and silver operations. Opening goes through
 * init(), which takes the shared figure widget from the registered panel; a tap on the close
 * button ends in the event whose name was given at construction.
 */
#include "support/OverlayStandInUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/LobbyCounterUI.h"
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::testsupport {
namespace {

using ui::lobby::LobbyScreenMakers;

constexpr uint32_t kPaneColor = 0x1C2238;
constexpr double kCounterX = 420;
constexpr double kGoldY = 880;
constexpr double kSilverY = 940;
constexpr double kCloseMargin = 20;

}  // namespace

OverlayStandInUI::OverlayStandInUI(std::string closeEvent)
    : pane_(std::make_shared<platform::Sprite>()),
      money_(std::make_shared<ui::lobby::LobbyMoneyUI>()),
      silver_(std::make_shared<ui::lobby::LobbySilverUI>()) {
    pane_->graphics().beginFill(kPaneColor);
    pane_->graphics().drawRect(0, 0, kWidth, kHeight);
    pane_->graphics().endFill();
    addChild(pane_);
    money_->setWidth(kGoldWidth);
    money_->setPosition(kCounterX, kGoldY);
    addChild(money_);
    silver_->setWidth(kSilverWidth);
    silver_->setPosition(kCounterX, kSilverY);
    addChild(silver_);
    auto close = addChild(platform::ArtLibrary::create("MsgConfirmCloseBtnPic"));
    close->setName("overlayCloseBtn");
    // Set from the right edge by the button's own width: a button 40 wide would stand at x = 640 -
    // 40 - 20 = 580.
    close->setPosition(kWidth - close->width() - kCloseMargin, kCloseMargin);
    // The subscription is kept in a member because its handler captures this, so both belong to
    // the same overlay. The event name moves into the handler, which can then raise it on every
    // tap.
    closeTap_ =
        close->onTap([this, closeEvent = std::move(closeEvent)] { dispatchEvent(closeEvent); });
}

LobbyScreenMakers::BeanOverlay OverlayStandInUI::make(const std::string& closeEvent) {
    auto overlay = std::make_shared<OverlayStandInUI>(closeEvent);
    // Each callback holds its own shared pointer, so the overlay lives as long as any of them is
    // kept, even when the view itself has been let go.
    return {overlay, [overlay](const LobbyScreenMakers::Record& record) { overlay->init(record); },
            [overlay](double money) { overlay->setMoneyText(money); },
            [overlay](double silver) { overlay->setSilverText(silver); }, nullptr};
}

LobbyScreenMakers OverlayStandInUI::makers() {
    LobbyScreenMakers makers;
    // Every call of a maker builds a new overlay; only the close event differs between the two.
    makers.shop = [] { return make(util::DefinitionEventName::CLICKSHOPUICLOSEBTN); };
    makers.wardrobe = [] { return make(util::DefinitionEventName::CLICKMYFIGUREUICLOSEBTN); };
    return makers;
}

void OverlayStandInUI::init(const LobbyScreenMakers::Record& /*myUserEntity*/) {
    // The cast gives null both when no panel is registered and when the registered one is of
    // another type; the overlay then opens without a figure.
    const auto panel = std::dynamic_pointer_cast<ui::lobby::LobbyRenWuInfoUI>(
        common::PublicCommonUICollection::getCommonRenWuInfoUI());
    if (!panel) {
        return;
    }
    // The widget is shared and not copied, so its new position and scale show on the panel's own
    // figure too.
    const auto& figure = panel->getRenWuFigureUI();
    figure->setPosition(kFigureX, kFigureY);
    figure->setScale(kFigureScale, kFigureScale);
    pane_->addChild(figure);
}

void OverlayStandInUI::setMoneyText(double money) {
    money_->setMoneyText(ui::lobby::LobbyCounterUI::numberText(money));
}

void OverlayStandInUI::setSilverText(double silver) {
    silver_->setSilverText(ui::lobby::LobbyCounterUI::numberText(silver));
}

}  // namespace zado::testsupport
