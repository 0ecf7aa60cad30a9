#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/TongJiBanLvTextUI.h"
#include "zado/ui/lobby/TongJiGradeUI.h"
#include "zado/ui/lobby/TongJiRecord.h"
#include "zado/ui/lobby/TongJiTextUI.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::lobby {

// The personal record's view over its own backdrop: the grade block, the partner line with the
// divorce button, nine values in a column (wins, win rate, losses, loss rate, score, games
// played, gold beans, charm, fame) and under them the wins and losses as detective, undercover
// killer and civilian. It raises "CloseMyRecordEvent" when its close button is tapped and
// "ClickTongJiLiHunBtn" when the player confirms the divorce.
class ShuJuTongJiPane : public platform::Sprite {
public:
    static constexpr const char* kLiHunQuestion = "您确定要离婚吗？";
    static constexpr const char* kNoPartnerText = "暂无";

    enum Value {
        kWin,
        kWinning,
        kLose,
        kLosing,
        kScore,
        kGameNumber,
        kMoney,
        kCharm,
        kKnown,
        kPoliceWin,
        kPoliceLose,
        kKillWin,
        kKillLose,
        kPeopleWin,
        kPeopleLose,
        kValueCount
    };

    ShuJuTongJiPane();
    std::string className() const override { return "ShuJuTongJiPane"; }

    void setAllData(const TongJiRecord& record);
    // A task reward's new counts: wins, charm, fame, both rates and the score; the grade and
    // the rest stay.
    void updateData(std::string_view win, std::string_view lose, std::string_view known,
                    std::string_view charm);
    // The partner line of a player without partner: "暂无", no badge, no divorce button.
    void showNoPartner();

    std::string valueText(Value value) const { return values_[value]->text(); }
    std::string banLvText() const { return banLvText_->text(); }
    std::string gradeName() const { return gradeUI_->gradeName(); }
    const platform::DisplayObject& banLvBadge() const { return *banLvBadge_; }
    const platform::DisplayObject& liHunBtn() const { return *liHunBtn_; }
    // The divorce question, once the divorce button has been tapped.
    const std::shared_ptr<shell::ConfirmForm>& confirmForm() const { return confirmForm_; }

private:
    void placeValues();
    void setValue(Value value, std::string_view text);
    void showConfirmForm();
    void confirmLiHun();

    std::shared_ptr<shell::TransparentShelterUI> shelter_ =
        std::make_shared<shell::TransparentShelterUI>();
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> closeBtn_;
    std::shared_ptr<TongJiGradeUI> gradeUI_ = std::make_shared<TongJiGradeUI>();
    std::shared_ptr<platform::DisplayObject> banLvBadge_;
    std::shared_ptr<TongJiBanLvTextUI> banLvText_ = std::make_shared<TongJiBanLvTextUI>();
    std::shared_ptr<platform::DisplayObject> liHunBtn_;
    std::array<std::shared_ptr<TongJiTextUI>, kValueCount> values_;
    std::shared_ptr<shell::ConfirmForm> confirmForm_;
    platform::Subscription closeTap_;
    platform::Subscription liHunTap_;
    platform::Subscription agreeTap_;
};

}  // namespace zado::ui::lobby
