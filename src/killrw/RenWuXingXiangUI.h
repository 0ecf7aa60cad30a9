#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "killrw/LoadRenWuMCUI.h"
#include "killrw/RenWuPlan.h"
#include "killrw/RenWuUtil.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace killrw {

// The figure composer: the built-in body symbols of the body model and one holder per part,
// stacked in a fixed order. A composition loads its parts in parallel and shows them together
// once every load it started has answered, so a figure never shows half-dressed.
// Event: "IsChangeSuitEvent" during createRenWu when an item is drawn as the placeholder suit.
class RenWuXingXiangUI : public platform::Sprite {
public:
    static constexpr const char* IS_CHANGE_SUIT_EVENT = "IsChangeSuitEvent";

    // The holder must already hold the catalogue.
    RenWuXingXiangUI(const RenWuUtil& renWuUtil, std::function<void()> loadCompleteFunc,
                     platform::EventLoop& loop);
    std::string className() const override { return "RenWuXingXiangUI"; }

    // The content-server address and the descriptor less its background; returns at once.
    void createRenWu(const std::string& cdnUrl, const zado::entity::FigureParts& parts);
    double getRenWuWidth() const;
    double getRenWuHeight() const;

    bool isComplete() const { return complete_; }
    int startedLoads() const { return started_; }
    const LoadRenWuMCUI& holder(PartHolder which) const {
        return *holders_[static_cast<std::size_t>(which)];
    }

private:
    void answer();
    void complete();

    RenWuPlanner planner_;
    std::function<void()> loadCompleteFunc_;
    std::array<std::shared_ptr<platform::DisplayObject>, 2> downBody_;
    std::array<std::shared_ptr<platform::DisplayObject>, 2> upBody_;
    std::array<std::shared_ptr<platform::DisplayObject>, 2> head_;
    std::array<std::shared_ptr<LoadRenWuMCUI>, kPartHolderCount> holders_;
    std::string cdnUrl_;
    int yuanXing_ = 0;
    int started_ = 0;
    int answers_ = 0;
    bool complete_ = false;
};

}  // namespace killrw
