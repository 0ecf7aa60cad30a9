#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/common/PetFigureUtil.h"

namespace zado::ui::wardrobe {

// Where a figure widget shows the player's pet: hidden without a pet, shown from the moment
// the pet reports loaded until it is removed.
class PetFigureHolder : public platform::Sprite {
public:
    explicit PetFigureHolder(platform::EventLoop& loop);
    std::string className() const override { return "PetFigureHolder"; }

    void setPetLocal(double x = 0, double y = 0) { setPosition(x, y); }
    void setPetScale(double x = 1, double y = 1) { setScale(x, y); }
    // An empty pet string removes the pet; another starts loading it, the holder staying as it
    // is until the pet has loaded.
    void loadPetFigure(const std::string& cdnUrl, const std::string& petFigureStr, int motionType,
                       int motionNumber, int playType = 1);
    void removePetFigure();
    void showPetFigure();
    void setPetFigureButtonMode(bool flag = false) { setButtonMode(flag); }

    const std::string& petFigureStr() const { return petFigureStr_; }
    int motionType() const { return motionType_; }
    int motionNumber() const { return motionNumber_; }
    int playType() const { return playType_; }
    const common::PetFigureUtil& petView() const { return *petView_; }

private:
    std::shared_ptr<common::PetFigureUtil> petView_;
    platform::Subscription petLoaded_;
    std::string petFigureStr_;
    int motionType_ = 0;
    int motionNumber_ = 0;
    int playType_ = 1;
};

}  // namespace zado::ui::wardrobe
