#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/ZadoFamilyEntity.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"
#include "zado/ui/community/FamilyNoticeTextUI.h"
#include "zado/ui/community/FamilyTextValueUI.h"
#include "zado/ui/community/MyFamilyTableForm.h"

namespace zado::ui::community {

// The my-family tab: the family's six info fields, the member table, the notice with its
// confirm and cancel, and the leader tools, review and quit buttons; for a player in no family,
// the no-family picture with its join button over all of them. The leader and the vice leader
// edit the notice: confirm and cancel are greyed until the player's first change. Raises
// "ModifyNoticeEvent", "ClickLeaderWayBtnEvent", "ClickRecruitMemberBtnEvent",
// "ClickQuitFamilyBtnEvent", "ClickFamilyMemberEvent" and "ClickNoFamilyJoinBtnEvent".
class MyFamilyUI : public platform::Sprite {
public:
    static constexpr double kTop = 38;

    explicit MyFamilyUI(platform::EventLoop& loop);
    std::string className() const override { return "MyFamilyUI"; }

    void showMyFamily(const std::vector<entity::ZadoFamilyMemberEntity>& members,
                      const entity::ZadoFamilyEntity& family, int position);
    // The no-family picture over the tab; everything beneath keeps what it showed.
    void showNoFamily();
    int getChoseIndex() const { return table_->getChoseIndex(); }
    platform::Point getTapPoint() const { return table_->detail()->getTapPoint(); }
    std::string getModifyNotice() const { return notice_->getValue(); }
    void modifyNoticeComplete();

    const std::shared_ptr<MyFamilyTableForm>& table() const { return table_; }
    const std::shared_ptr<FamilyNoticeTextUI>& notice() const { return notice_; }
    // The info fields in order: name, nickname, leader, member count, rank, strength.
    const std::array<std::shared_ptr<FamilyInfoTitleTextValueUI>, 6>& infoFields() const {
        return infoFields_;
    }
    bool isNoFamilyShown() const { return noFamilyPic_->visible(); }

private:
    using View = std::shared_ptr<platform::DisplayObject>;

    void addInfoFields();
    // The no-family picture and its join button, over an opaque panel.
    void showCover(bool shown);
    void addNoticeButtons();
    View addEventButton(const std::string& symbol, double x, double y, const std::string& event);
    // The idle state of an editable notice: greyed looks, watching for the first change.
    void noticeIdle();
    void noticeChanged();
    void noticeReadOnly();
    void confirmNotice();
    void cancelNotice();

    entity::ZadoFamilyEntity myFamilyEntity_;
    std::shared_ptr<MyFamilyTableForm> table_;
    std::array<std::shared_ptr<FamilyInfoTitleTextValueUI>, 6> infoFields_;
    std::shared_ptr<FamilyNoticeTextUI> notice_ = std::make_shared<FamilyNoticeTextUI>();
    View confirmBtn_;
    View confirmOff_;
    View cancelBtn_;
    View cancelOff_;
    View noFamilyBacking_;
    View noFamilyPic_;
    View noFamilyJoinBtn_;
    std::vector<platform::Subscription> taps_;
    platform::Subscription rowTap_;
    platform::Subscription noticeWatch_;
};

}  // namespace zado::ui::community
