#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyApplyEntity.h"
#include "zado/ui/community/FamilyTextValueUI.h"

namespace zado::ui::community {

// One applicant of the review window: a tick box, the name, the grade title and the score, and
// agree and refuse buttons that raise "ClickAgreeBtnEvent" and "ClickRefuseBtnEvent". The tick
// belongs to the row: filling it unticks it.
class ApplyUserInfoCellUI : public platform::Sprite {
public:
    static constexpr double kHeight = 24;

    ApplyUserInfoCellUI();
    std::string className() const override { return "ApplyUserInfoCellUI"; }

    void showApplyUserInfo(const entity::ZadoFamilyApplyEntity& record);
    void choseThis();
    void cancelThis();
    bool getChosenFlag() const { return chosenFlag_; }
    const entity::ZadoFamilyApplyEntity& getZadoFamilyApplyEntity() const { return record_; }
    std::string nameText() const { return name_->getValue(); }
    std::string gradeText() const { return grade_->getValue(); }
    std::string scoreText() const { return score_->getValue(); }

private:
    void showTick(bool ticked);

    bool chosenFlag_ = false;
    entity::ZadoFamilyApplyEntity record_;
    std::shared_ptr<platform::DisplayObject> box_;
    std::shared_ptr<platform::DisplayObject> tickedBox_;
    std::shared_ptr<FamilyVerifyApplyTextUI> name_;
    std::shared_ptr<FamilyVerifyApplyTextUI> grade_;
    std::shared_ptr<FamilyVerifyApplyTextUI> score_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::community
