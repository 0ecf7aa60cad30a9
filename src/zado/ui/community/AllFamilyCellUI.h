#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyEntity.h"
#include "zado/ui/community/FamilyListValueTextUI.h"

namespace zado::ui::community {

// One family of the list: rank, nickname, name, leader, member count and strength on the row
// frame, the top three ranks in their own style, and for a player without a family an apply or
// a cancel button by the family's apply flag ("0" apply, anything else cancel). The buttons
// raise "ClickApplyBtnEvent" and "ClickCancelBtnEvent". The row shares the record with the
// lists, so a flag it sets is seen everywhere.
class AllFamilyCellUI : public platform::Sprite {
public:
    static constexpr double kHeight = 24.5;
    static constexpr std::array<double, 6> kWidths = {42, 46, 82, 87, 40, 88};

    explicit AllFamilyCellUI(int index);
    std::string className() const override { return "AllFamilyCellUI"; }

    void showFamilyInfo(std::shared_ptr<entity::ZadoFamilyEntity> record, bool haveFamily);
    void showApplyOrRevokeBtn(const std::string& flag);
    int getIndex() const { return index_; }
    const std::shared_ptr<entity::ZadoFamilyEntity>& getZadoFamilyEntity() const { return record_; }
    const FamilyListValueTextUI& text(std::size_t column) const { return *texts_.at(column); }
    bool applyShown() const { return applyBtn_->visible(); }
    bool cancelShown() const { return cancelBtn_->visible(); }

private:
    int index_;
    std::shared_ptr<entity::ZadoFamilyEntity> record_;
    std::array<std::shared_ptr<FamilyListValueTextUI>, 6> texts_;
    std::shared_ptr<platform::DisplayObject> applyBtn_;
    std::shared_ptr<platform::DisplayObject> cancelBtn_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
