#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shop/RadioBtnCell.h"

namespace zado::ui::shop {

// A shop dialog's price options, one of which is chosen: rows added one by one, then shown
// top to bottom with the first chosen. The chosen option is -1 after a choice among no rows.
class RadioBtnUtil : public platform::Sprite {
public:
    static constexpr int kNone = -1;
    static constexpr double kIntervalSpace = 5;

    RadioBtnUtil();
    std::string className() const override { return "RadioBtnUtil"; }

    // Every row off and forgotten; the chosen option stays.
    void clearRadioBtn();
    // A row for the option, listened to but not shown yet.
    void addContent(int choseIndex, std::string_view text);
    int getAllRadioBtnCellList() const { return static_cast<int>(rows_.size()); }
    // The rows down the group, then the first one chosen.
    void showAllRadioBtn();
    // The tapped row's option chosen, or the first row's without one; -1 without rows.
    void choseOneRadioBtn(const RadioBtnCell* tapped = nullptr);
    int getChoseIndex() const { return choseIndex_; }
    const std::vector<std::shared_ptr<RadioBtnCell>>& rows() const { return rows_; }

private:
    int choseIndex_ = 0;
    std::vector<std::shared_ptr<RadioBtnCell>> rows_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::shop
