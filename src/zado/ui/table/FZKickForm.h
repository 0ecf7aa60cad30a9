#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/shell/ScrollBarTool.h"
#include "zado/ui/table/FZKickListUI.h"

namespace zado::ui::table {

// The kick list in its scroll box of 624 x 600.
class FZKickForm : public platform::Sprite {
public:
    static constexpr double kWidth = 624;
    static constexpr double kHeight = 600;

    explicit FZKickForm(platform::EventLoop& loop);
    std::string className() const override { return "FZKickForm"; }

    void setFZKickList(const std::vector<std::string>& dataList, const std::string& panGuanName) {
        list_->setFZKickList(dataList, panGuanName);
    }
    // Rebuilds the list, scrolls to the top and has the box measure the new height.
    void show();
    const std::string& getFZKickSelectName() const { return list_->getSelectName(); }
    const FZKickListUI& list() const { return *list_; }

private:
    std::shared_ptr<FZKickListUI> list_ = std::make_shared<FZKickListUI>();
    std::shared_ptr<shell::ScrollBarTool> scroll_;
};

}  // namespace zado::ui::table
