#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"
#include "zado/ui/community/DetailUI.h"
#include "zado/ui/shell/ScrollBarTool.h"

namespace zado::ui::community {

// The member table: the rows in a 300 x 190 scroll box, whose bar shows only when the rows are
// taller than the box. Passes a row tap on as "ClickFamilyMemberEvent".
class MyFamilyTableForm : public platform::Sprite {
public:
    static constexpr double kViewWidth = 300;
    static constexpr double kViewHeight = 190;

    explicit MyFamilyTableForm(platform::EventLoop& loop);
    std::string className() const override { return "MyFamilyTableForm"; }

    void showTable(const std::vector<entity::ZadoFamilyMemberEntity>& list);
    int getChoseIndex() const { return detail_->getChoseIndex(); }
    const std::shared_ptr<DetailUI>& detail() const { return detail_; }
    const std::shared_ptr<shell::ScrollBarTool>& scrollBox() const { return scrollBox_; }

private:
    std::shared_ptr<DetailUI> detail_ = std::make_shared<DetailUI>();
    std::shared_ptr<shell::ScrollBarTool> scrollBox_;
    platform::Subscription rowTap_;
};

}  // namespace zado::ui::community
