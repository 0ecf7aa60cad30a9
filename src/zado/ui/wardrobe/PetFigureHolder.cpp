#include "zado/ui/wardrobe/PetFigureHolder.h"

namespace zado::ui::wardrobe {

PetFigureHolder::PetFigureHolder() {
    setName("petHolder");
    setVisible(false);
}

void PetFigureHolder::loadPetFigure(const std::string& /*cdnUrl*/, const std::string& petFigureStr,
                                    int motionType, int motionNumber, int playType) {
    if (petFigureStr.empty()) {
        removePetFigure();
        return;
    }
    petFigureStr_ = petFigureStr;
    motionType_ = motionType;
    motionNumber_ = motionNumber;
    playType_ = playType;
}

void PetFigureHolder::removePetFigure() {
    petFigureStr_.clear();
    setVisible(false);
}

void PetFigureHolder::showPetFigure() {
    setVisible(true);
}

}  // namespace zado::ui::wardrobe
