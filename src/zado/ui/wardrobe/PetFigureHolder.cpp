/*
 * Starts a pet figure loading and keeps the holder hidden until the pet view raises its
 * load-complete event, whose handler draws the pet and only then makes the holder visible.
 */
#include "zado/ui/wardrobe/PetFigureHolder.h"

#include "zado/util/DefinitionEventName.h"

namespace zado::ui::wardrobe {

PetFigureHolder::PetFigureHolder(platform::EventLoop& loop)
    : petView_(std::make_shared<common::PetFigureUtil>(loop)) {
    setName("petHolder");
    setVisible(false);
    addChild(petView_);
    petLoaded_ =
        petView_->addEventListener(util::DefinitionEventName::LoadPetCompleteEvent, [this] {
            // This clears the view alone. The holder's own removePetFigure would also empty
            // petFigureStr_ and hide the holder, although the pet that it names has just loaded.
            petView_->removePetFigure();
            petView_->dealShowFigure();
            showPetFigure();
        });
}

void PetFigureHolder::loadPetFigure(const std::string& cdnUrl, const std::string& petFigureStr,
                                    int motionType, int motionNumber, int playType) {
    if (petFigureStr.empty()) {
        removePetFigure();
        return;
    }
    petFigureStr_ = petFigureStr;
    motionType_ = motionType;
    motionNumber_ = motionNumber;
    playType_ = playType;
    petView_->setPetInfo(cdnUrl, petFigureStr);
    petView_->playActionByMotionNumber(motionType, motionNumber, playType);
}

void PetFigureHolder::removePetFigure() {
    petView_->removePetFigure();
    petFigureStr_.clear();
    setVisible(false);
}

void PetFigureHolder::showPetFigure() {
    setVisible(true);
}

}  // namespace zado::ui::wardrobe
