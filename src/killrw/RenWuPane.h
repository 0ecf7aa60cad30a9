/*
 * Declares a sprite that owns two loading animations and a composer, and shows the composer's
 * figure once its callback reports completion.
 */
#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuXingXiangUI.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace killrw {

// One figure with the loading animation of its body model shown until the figure is complete.
// Passes the composer's "IsChangeSuitEvent" on.
class RenWuPane : public platform::Sprite {
public:
    RenWuPane(const RenWuUtil& renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "RenWuPane"; }

    void createRenWu(const std::string& cdnUrl, const zado::entity::FigureParts& parts);
    // Runs as the composer's callback. It does not check that a request is pending, so an outside
    // call reveals the figure in whatever state it is.
    void loadRenWuComplete();
    double getRenWuWidth() const { return renWu_->getRenWuWidth(); }
    double getRenWuHeight() const { return renWu_->getRenWuHeight(); }

    const RenWuXingXiangUI& renWuXingXiangUI() const { return *renWu_; }
    const platform::DisplayObject& loadMC() const { return *loadMC_; }
    const platform::DisplayObject& loadNvMC() const { return *loadNvMC_; }

private:
    void showRenWuXingXiangUI();
    void removeAllUI();
    void removeLoadMC();
    void removeRenWuXingXiangUI();

    std::shared_ptr<platform::DisplayObject> loadMC_;
    std::shared_ptr<platform::DisplayObject> loadNvMC_;
    std::shared_ptr<RenWuXingXiangUI> renWu_;
    // Declared last and therefore destroyed first, so the pane gives up its subscription before
    // its hold on the composer.
    platform::Subscription changeSuit_;
};

}  // namespace killrw
