#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"
#include "zado/ui/community/FamilyMemberCellUI.h"

namespace zado::ui::community {

// The rows of the member table, 24 apart from the top, in list order. Row views are pooled: a
// shorter list takes the rows it does not need off and keeps them. A tap on a row keeps its
// index and the tap's point (in stage coordinates) and raises "ClickFamilyMemberEvent".
class DetailUI : public platform::Sprite {
public:
    DetailUI() { setName("detailUI"); }
    std::string className() const override { return "DetailUI"; }

    void showTable(const std::vector<entity::ZadoFamilyMemberEntity>& list);
    int getChoseIndex() const { return choseIndex_; }
    platform::Point getTapPoint() const { return tapPoint_; }
    std::size_t poolSize() const { return pool_.size(); }

private:
    void tapRow(const FamilyMemberCellUI& row, platform::Point stagePoint);

    std::vector<std::shared_ptr<FamilyMemberCellUI>> pool_;
    std::vector<platform::Subscription> taps_;
    int choseIndex_ = 0;
    platform::Point tapPoint_;
};

}  // namespace zado::ui::community
