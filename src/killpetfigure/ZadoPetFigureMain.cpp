/*
 * Hands a pet's look and motion to one PetFigurePane in two steps: setPetInfo stores the address
 * and the look, and playActionByMotionNumber stores the motion and then starts the load.
 */
#include "killpetfigure/ZadoPetFigureMain.h"

#include "killpetfigure/XingXiangEntity.h"

namespace killpetfigure {

ZadoPetFigureMain::ZadoPetFigureMain(platform::EventLoop& loop)
    : pane_(std::make_shared<PetFigurePane>([this] { dispatchEvent(LOAD_PET_COMPLETE_EVENT); },
                                            [this] { dispatchEvent(PET_MOTION_PLAY_OVER_EVENT); },
                                            loop)) {
    addChild(pane_);
    setCacheAsBitmap(true);
}

void ZadoPetFigureMain::setPetInfo(const std::string& cdnUrl, const std::string& petFigureStr) {
    // The address is set before the test for an empty pet string, so such a call still changes it.
    pane_->setCDNUrl(cdnUrl);
    if (petFigureStr.empty()) {
        return;
    }
    XingXiangEntity look = XingXiangEntity::fromPetString(petFigureStr);
    pane_->setBodyStr(look.getBodyStr());
    pane_->setHairAcssStr(look.getHairAcssStr());
    pane_->setFaceAcssStr(look.getFaceAcssStr());
    pane_->setFaceCharStr(look.getFaceCharStr());
    pane_->setBodyAcssStr(look.getBodyAcssStr());
}

void ZadoPetFigureMain::playActionByMotionNumber(int motionType, int motionNumber, int playType) {
    pane_->setMotionType(motionType);
    pane_->setMotionNumber(motionNumber);
    pane_->setPlayType(playType);
    // Comes after the setters, so the load starts with this request's motion and not the previous
    // one's.
    pane_->loadPetMC();
}

}  // namespace killpetfigure
