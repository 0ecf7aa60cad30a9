#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuPane.h"
#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/FigureView.h"
#include "zado/ui/wardrobe/PetFigureHolder.h"

namespace zado::ui::wardrobe {

// The figure widget: a composed figure drawn from a cached bitmap, with the player's pet
// behind it. Event: "IsChangeSuitEvent" whenever the figure draws an item as the placeholder
// suit.
class RenWuUI : public shell::FigureView {
public:
    static constexpr const char* IS_CHANGE_SUIT_EVENT =
        killrw::RenWuXingXiangUI::IS_CHANGE_SUIT_EVENT;
    using Parts = entity::FigureParts;

    RenWuUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "RenWuUI"; }

    void asBitmap() { renWu_->setCacheAsBitmap(true); }
    void createRenWu(const std::string& cdnUrl, const Parts& parts) override;
    double getRenWuWidth() const { return renWu_->getRenWuWidth(); }
    double getRenWuHeight() const { return renWu_->getRenWuHeight(); }

    // The pet, behind the figure.
    PetFigureHolder& pet() { return *petHolder_; }
    const PetFigureHolder& pet() const { return *petHolder_; }

    const killrw::RenWuPane& renWuPane() const { return *renWu_; }
    // The descriptor composed last.
    const Parts& parts() const { return parts_; }

private:
    std::shared_ptr<PetFigureHolder> petHolder_;
    std::shared_ptr<killrw::RenWuPane> renWu_;
    Parts parts_{};
    platform::Subscription changeSuit_;
};

}  // namespace zado::ui::wardrobe
