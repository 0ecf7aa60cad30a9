#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/table/FZKickForm.h"

namespace zado::ui::table {

// The modal kick dialog: the candidates, one selection and the one confirm button of the mode
// (1 owner kick, 2 prop kick, 3 kick vote). It holds no rules: a confirm only reports, under
// the table screen's name for it.
class FZKickDiaUI : public platform::Sprite {
public:
    explicit FZKickDiaUI(platform::EventLoop& loop);
    std::string className() const override { return "FZKickDiaUI"; }

    void setFZKickList(const std::vector<std::string>& dataList, const std::string& panGuanName) {
        form_->setFZKickList(dataList, panGuanName);
    }
    // Shows the confirm button of the mode; any other mode shows none.
    void showBtn(int kickFlg);
    // Rows from the latest inputs, no selection, list at the top.
    void show() { form_->show(); }
    const std::string& getFZKickSelectName() const { return form_->getFZKickSelectName(); }
    const FZKickListUI& list() const { return form_->list(); }

private:
    enum Confirm { kOwner, kProp, kPropOver, kVote, kConfirmCount };

    void removeConfirmButtons();
    void showPropOver(bool over);

    std::shared_ptr<platform::DisplayObject> background_;
    std::array<std::shared_ptr<platform::DisplayObject>, kConfirmCount> confirms_;
    std::shared_ptr<FZKickForm> form_;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zado::ui::table
