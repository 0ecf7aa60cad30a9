#pragma once

#include <array>
#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/LobbyGradeUI.h"
#include "zado/ui/lobby/LobbyMoneyUI.h"
#include "zado/ui/lobby/LobbyScoreUI.h"
#include "zado/ui/lobby/LobbySilverUI.h"
#include "zado/ui/lobby/LobbyUserNameUI.h"
#include "zado/ui/shell/LoaderBigImages.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/wardrobe/LobbyRenWuFigureUI.h"

namespace zado::ui::lobby {

// The lobby's personal tab: the player's dressed figure with the pet, name, grade title,
// score, gold and silver beans and photo, and the buttons that open the prop shop, the
// wardrobe and the personal record. The shop and the wardrobe borrow its figure widget while
// open and the panel takes it back afterwards. Events: "clickDaoJuShangChengBtn",
// "clickWoDeXingXiangBtn", "clickWoDeTongJiBtn" and "IsChangeSuitEvent" (relayed from the figure
// widget).
class LobbyRenWuInfoUI : public platform::Sprite {
public:
    static constexpr double kFigureX = 40;
    static constexpr double kFigureY = 143;

    LobbyRenWuInfoUI(std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "LobbyRenWuInfoUI"; }

    // Escaped first, then masked, so the masking sees the text as it is shown.
    void setLobbyUserName(const std::string& userName);
    // The grade title and the score always change together.
    void setLobbyGrade(double score);
    void setScore(double score);
    void setMoneyText(double money);
    void setSilverText(double silver);

    void setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag = 0);
    void removeRenWuBG();
    void setRenWu(const std::string& cdnUrl, const wardrobe::RenWuUI::Parts& parts);
    void setPetLocal(double lx = 0, double ly = 0);
    void setPetScale(double xValue = 1, double yValue = 1);
    void loadPetFigure(const std::string& cdnUrl, const std::string& petFigureStr, int motionType,
                       int motionNumber, int playType = 1);
    void removePetFigure();
    // The widget itself, wherever it is shown at the moment.
    const std::shared_ptr<wardrobe::LobbyRenWuFigureUI>& getRenWuFigureUI() const {
        return renWuFigureUI_;
    }
    // Puts the widget back where the panel built it, wherever it was borrowed to: at its place
    // among the panel's children, under the light, at (40, 143) and full scale.
    void takeBackRenWuFigureUI();
    void showDialogPic(const std::string& url);

    const LobbyUserNameUI& userNameUI() const { return *userName_; }
    const LobbyGradeUI& gradeUI() const { return *grade_; }
    const LobbyScoreUI& scoreUI() const { return *score_; }
    const LobbyMoneyUI& moneyUI() const { return *money_; }
    const LobbySilverUI& silverUI() const { return *silver_; }
    const shell::LoaderBigImages& photo() const { return *photo_; }

private:
    // Adds a button of the panel that raises eventName when tapped.
    void addButton(std::size_t slot, const char* name, const char* normal, const char* pressed,
                   double y, const std::string& eventName);

    std::shared_ptr<LobbyUserNameUI> userName_;
    std::shared_ptr<wardrobe::LobbyRenWuFigureUI> renWuFigureUI_;
    std::size_t renWuFigureIndex_ = 0;
    std::shared_ptr<shell::LoaderBigImages> photo_;
    std::shared_ptr<LobbyGradeUI> grade_;
    std::shared_ptr<LobbyScoreUI> score_;
    std::shared_ptr<LobbyMoneyUI> money_;
    std::shared_ptr<LobbySilverUI> silver_;
    std::array<platform::Subscription, 3> buttonTaps_;
    platform::Subscription changeSuit_;
};

}  // namespace zado::ui::lobby
