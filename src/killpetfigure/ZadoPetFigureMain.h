#pragma once

#include <memory>
#include <string>

#include "killpetfigure/PetFigurePane.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace killpetfigure {

// The pet package's face: it reads the pet string into the composer's requested look, passes
// motion requests on and raises "LoadPetCompleteEvent" and "PetMotionPlayOverEvent". The pet
// is drawn from a cached bitmap, so its many clips cost one picture until a frame changes.
class ZadoPetFigureMain : public platform::Sprite {
public:
    static constexpr const char* LOAD_PET_COMPLETE_EVENT = "LoadPetCompleteEvent";
    static constexpr const char* PET_MOTION_PLAY_OVER_EVENT = "PetMotionPlayOverEvent";

    explicit ZadoPetFigureMain(platform::EventLoop& loop);
    std::string className() const override { return "ZadoPetFigureMain"; }

    // An empty pet string keeps the requested look as it was.
    void setPetInfo(const std::string& cdnUrl, const std::string& petFigureStr);
    void playActionByMotionNumber(int motionType, int motionNumber, int playType = 1);
    void dealShowFigure() { pane_->dealShowFigure(); }
    void abandonLoad() { pane_->abandonLoad(); }
    int getMotionNumber() const { return pane_->getMotionNumber(); }
    void setItemPic(std::shared_ptr<platform::DisplayObject> itemPic) {
        pane_->setItemPic(std::move(itemPic));
    }

    const PetFigurePane& pane() const { return *pane_; }
    PetFigurePane& pane() { return *pane_; }

private:
    std::shared_ptr<PetFigurePane> pane_;
};

}  // namespace killpetfigure
