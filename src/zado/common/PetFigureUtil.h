#pragma once

#include <memory>
#include <string>

#include "killpetfigure/ZadoPetFigureMain.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/common/PetMotionPlayOverEvent.h"

namespace zado::common {

// The pet view that a figure widget holds: it shows or takes off the pet and raises the pet's
// "LoadPetCompleteEvent" and "PetMotionPlayOverEvent" as its own; the second's data is
// lastMotionPlayOver().
class PetFigureUtil : public platform::Sprite {
public:
    explicit PetFigureUtil(platform::EventLoop& loop);
    std::string className() const override { return "PetFigureUtil"; }

    void setPetInfo(const std::string& cdnUrl, const std::string& petFigureStr) {
        pet_->setPetInfo(cdnUrl, petFigureStr);
    }
    void playActionByMotionNumber(int motionType, int motionNumber, int playType = 1) {
        pet_->playActionByMotionNumber(motionType, motionNumber, playType);
    }
    // Assembles the loaded pet, starts its motion and shows it.
    void dealShowFigure();
    // Takes the pet off. A load under way is dropped, so a removed pet does not come back
    // when it completes, and the motion stops.
    void removePetFigure();

    const PetMotionPlayOverEvent& lastMotionPlayOver() const { return lastMotionPlayOver_; }
    const killpetfigure::ZadoPetFigureMain& pet() const { return *pet_; }

private:
    std::shared_ptr<killpetfigure::ZadoPetFigureMain> pet_;
    PetMotionPlayOverEvent lastMotionPlayOver_;
    platform::Subscription loadComplete_;
    platform::Subscription motionOver_;
};

}  // namespace zado::common
