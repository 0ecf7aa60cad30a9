#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/table/FZKickNameTextUI.h"

namespace zado::ui::table {

// One candidate row of the kick list: its background (the normal look; absent when selected),
// its text, its fixed index and the user name exactly as it came.
class FZKickCellUI : public platform::Sprite {
public:
    explicit FZKickCellUI(int index);
    std::string className() const override { return "FZKickCellUI"; }

    void setFZCellTextUI(const std::string& familyNickname, const std::string& uname,
                         const std::string& seatLabel);
    void showNormal();
    void showSelected();
    bool isSelectedLook() const;
    int index() const { return index_; }
    const std::string& uname() const { return uname_; }
    const FZKickNameTextUI& nameText() const { return *nameText_; }

private:
    int index_;
    std::string uname_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<FZKickNameTextUI> nameText_ = std::make_shared<FZKickNameTextUI>();
};

}  // namespace zado::ui::table
