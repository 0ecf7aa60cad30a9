#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// The modal box that asks the player to agree or refuse: a kick request ("kick") or a marriage
// proposal ("propose"). It reports nothing and never closes itself; its owner listens to the
// two buttons.
class PlayerRequestForm : public platform::Sprite {
public:
    static constexpr const char* kKick = "kick";
    static constexpr const char* kPropose = "propose";
    static constexpr const char* kProposeQuestion = " 已经向您求婚，你是否愿意接受？";

    explicit PlayerRequestForm(std::string formType);
    std::string className() const override { return "PlayerRequestForm"; }

    // Masks banned words; a proposal asks about the name, a kick request shows the text on one
    // run without line feeds.
    void setLabelText(const std::string& labelText);
    std::string labelText() const { return label_->text(); }
    void setKickUserId(std::string id) { kickUserId_ = std::move(id); }
    const std::string& getKickUserId() const { return kickUserId_; }
    void setProposeUsername(std::string name) { proposeUsername_ = std::move(name); }
    const std::string& getProposeUsername() const { return proposeUsername_; }
    std::shared_ptr<platform::DisplayObject> getAgreeBtn() const { return agree_; }
    std::shared_ptr<platform::DisplayObject> getNoAgreeBtn() const { return refuse_; }
    void showAgreeBtn() { addChild(agree_); }
    void showRefuseBtn() { addChild(refuse_); }

private:
    std::string formType_;
    std::string kickUserId_;
    std::string proposeUsername_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::DisplayObject> agree_;
    std::shared_ptr<platform::DisplayObject> refuse_;
    std::shared_ptr<platform::TextField> label_;
};

}  // namespace zado::ui::table
