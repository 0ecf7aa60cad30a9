/*
 * Wraps a pet figure as a display child and passes its two events on as its own, recording the
 * finished motion before listeners hear of it.
 */
#include "zado/common/PetFigureUtil.h"

#include "zado/util/DefinitionEventName.h"

namespace zado::common {

using zado::util::DefinitionEventName;

PetFigureUtil::PetFigureUtil(platform::EventLoop& loop)
    : pet_(std::make_shared<killpetfigure::ZadoPetFigureMain>(loop)) {
    loadComplete_ = pet_->addEventListener(
        killpetfigure::ZadoPetFigureMain::LOAD_PET_COMPLETE_EVENT,
        [this] { dispatchEvent(DefinitionEventName::LoadPetCompleteEvent); });
    motionOver_ = pet_->addEventListener(
        killpetfigure::ZadoPetFigureMain::PET_MOTION_PLAY_OVER_EVENT, [this] {
            // Starts from a fresh event, so the chair id is back at -1 and nothing of the previous
            // motion remains.
            lastMotionPlayOver_ = PetMotionPlayOverEvent();
            lastMotionPlayOver_.setMotionNumber(pet_->getMotionNumber());
            dispatchEvent(DefinitionEventName::PetMotionPlayOverEvent);
        });
}

void PetFigureUtil::dealShowFigure() {
    pet_->dealShowFigure();
    addChild(pet_);
}

void PetFigureUtil::removePetFigure() {
    removeChildren();
    pet_->abandonLoad();
}

}  // namespace zado::common
