/*
 * Stacks a drawn rectangle, the figure and a pet holder as children, and forwards the worn parts
 * to the figure. Background and pet requests are only recorded: the setters store the id, pet
 * string and motion number, and the getters hand them back.
 */
#include "killrw/LobbyRenWuFigureUI.h"

#include <utility>

#include "zado/util/ZadoGameConst.h"

namespace killrw {
namespace {

constexpr uint32_t kDefaultBackgroundColor = 0x2B3350;
constexpr double kBackgroundWidth = 470;
constexpr double kBackgroundHeight = 620;
constexpr int kMaleBody = 0;

}  // namespace

LobbyRenWuFigureUI::LobbyRenWuFigureUI(std::shared_ptr<RenWuUtil> renWuUtil)
    : defaultBackground_(std::make_shared<platform::Sprite>()),
      renWuUI_(std::make_shared<RenWuUI>(std::move(renWuUtil))),
      petHolder_(std::make_shared<platform::Sprite>()) {
    defaultBackground_->setName("defaultRenWuBG");
    defaultBackground_->graphics().beginFill(kDefaultBackgroundColor);
    defaultBackground_->graphics().drawRect(0, 0, kBackgroundWidth, kBackgroundHeight);
    defaultBackground_->graphics().endFill();
    addChild(defaultBackground_);
    renWuUI_->setPosition(kFigureX, kMaleFigureY);
    renWuUI_->setScale(kFigureScale, kFigureScale);
    renWuUI_->asBitmap();
    addChild(renWuUI_);
    petHolder_->setName("petHolder");
    petHolder_->setVisible(false);
    addChild(petHolder_);
}

void LobbyRenWuFigureUI::setRenWuBG(const std::string& cdnUrl, int beiJingId, int /*loadFlag*/) {
    backgroundId_ = zado::util::ZadoGameConst::backgroundIdToFetch(cdnUrl, beiJingId);
    // The id is stored first, so a listener that asks backgroundId() already gets the new one. The
    // old id is not compared, so asking twice for a background that resolves to REGULAR_BGID
    // raises the event twice.
    if (backgroundId_ == zado::util::ZadoGameConst::REGULAR_BGID) {
        dispatchEvent(IS_CHANGE_SUIT_EVENT);
    }
}

void LobbyRenWuFigureUI::removeRenWuBG() {
    backgroundId_.reset();
}

void LobbyRenWuFigureUI::setRenWu(const std::string& cdnUrl, const RenWuUI::Parts& parts) {
    renWuUI_->createRenWu(cdnUrl, parts);
    // Only a first part of 0 stands at 47; any other value puts the figure at 60.
    renWuUI_->setY(parts[0] == kMaleBody ? kMaleFigureY : kFemaleFigureY);
}

void LobbyRenWuFigureUI::loadPetFigure(const std::string& /*cdnUrl*/,
                                       const std::string& petFigureStr, int /*motionType*/,
                                       int motionNumber, int /*playType*/) {
    if (petFigureStr.empty()) {
        removePetFigure();
        return;
    }
    petFigureStr_ = petFigureStr;
    petMotionNumber_ = motionNumber;
}

// Clears the request back to its starting values, with -1 for no motion. The holder keeps the
// position and scale given by setPetLocal and setPetScale for the next pet.
void LobbyRenWuFigureUI::removePetFigure() {
    petFigureStr_.clear();
    petMotionNumber_ = -1;
    petHolder_->setVisible(false);
}

void LobbyRenWuFigureUI::setPetLocal(double x, double y) {
    petHolder_->setPosition(x, y);
}

void LobbyRenWuFigureUI::setPetScale(double x, double y) {
    petHolder_->setScale(x, y);
}

}  // namespace killrw
