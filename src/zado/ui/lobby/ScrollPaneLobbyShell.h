#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"
#include "zado/ui/lobby/GpuViewHolder.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::lobby {

// The lobby shell the controller drives, made of the real hall, personal panel, discover screen
// and leaderboards. Beside the controller's operations it answers the shell's overlay events
// itself: every overlay and the personal tab open with the panel refreshed from the record, and
// the shop and the wardrobe refresh it again when they close. Leaving for the room-type screen
// takes the discover screen and the overlays away here; the controller does the rest.
class ScrollPaneLobbyShell : public LobbyShell {
public:
    // The real discover screen and leaderboards, with the leaderboards asking through the
    // poster and reporting through the feedback (both outlive the makers) and drawing listed
    // players' figures from the catalogue. The shop, the wardrobe and the community screens are
    // left to the caller, which builds them on the services it holds.
    static LobbyScreenMakers screenMakers(web::WebRequestPoster& poster,
                                          roles::ShellFeedback& feedback,
                                          const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                                          platform::EventLoop& loop);

    ScrollPaneLobbyShell(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                         std::shared_ptr<GpuViewHolder> gameGpuUI, LobbyScreenMakers makers,
                         platform::EventLoop& loop);

    std::shared_ptr<platform::DisplayObject> view() override { return pane_; }
    void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) override;
    void setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity) override;
    void showFunctionUI(const std::string& type) override;
    void setLobbyGrade(int score) override { pane_->setLobbyGrade(score); }
    void setMoneyText(double money) override { pane_->setMoneyText(money); }
    void setSilverText(double silver) override { pane_->setSilverText(silver); }
    void updateWoDeTongJi(const std::string& win, const std::string& lose, const std::string& known,
                          const std::string& charm) override {
        pane_->updateWoDeTongJi(win, lose, known, charm);
    }
    void setMyRW(const entity::UserEntity& record) override;
    void showPetFigure(int yuanXingId, const std::string& cdnUrl,
                       const std::string& petFigureStr) override {
        pane_->showPetFigure(yuanXingId, cdnUrl, petFigureStr);
    }
    void showDialogPic(const std::string& url) override { pane_->showDialogPic(url); }
    void initFamilyInfo() override { pane_->initFamilyInfo(myUserEntity_); }
    bool getInitFlag() const override { return pane_->getInitFlag(); }
    void setInitFlag(bool flag) override { pane_->setInitFlag(flag); }
    void setGameAllTableMessageInfo(int tableCount, const ChairStatusData& chairStatusData,
                                    const std::string& requestURL) override;
    void setTableChoiceMessageInfo(int tableId, const std::string& tableChoiceMessage) override;
    int getSelTableId() const override { return pane_->getSelTableId(); }
    void setVariant(const util::TableVariant::Traits& variant) override {
        pane_->setVariant(variant);
    }

    const std::shared_ptr<GameChoiceTableScrollPane>& pane() const { return pane_; }

private:
    using Opening = void (GameChoiceTableScrollPane::*)(const std::shared_ptr<entity::UserEntity>&);

    // On the pane's event: the panel refreshed, then the step; a failure is dropped.
    void onEvent(const std::string& event, std::function<void()> step);
    void opensWithRecord(const std::string& event, Opening opening);
    void refreshPanel();
    void leaveLobby();

    std::shared_ptr<GameChoiceTableScrollPane> pane_;
    std::shared_ptr<entity::UserEntity> myUserEntity_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::lobby
