#include "zado/ui/table/GamePaneParts.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

using shell::DialogParts;

}  // namespace

GamePaneParts::GamePaneParts(platform::Sprite& screen)
    : screen_(screen), voice_(util::ApplicationConst::ENTER_ZADO_TYPE == "yuyin") {
    background_->setName("GameRoomBGUI");
    background_->setBG(0);
    DialogParts::centreOnDesignArea(*background_);
    roleIcon_->setName("ShenFenUI");
    roleIcon_->setPosition(10, 1005);
    roleIcon_->setVisible(false);
    roleName_->setName("RoomShenFenTextUI");
    roleName_->setPosition(58, 1007);
    roleStrip_->setName("ShenFenPaiUI");
    roleStrip_->setPosition(170, 1172);
    micPanel_->setName("GameSetForm");
    micPanel_->setPosition(0, 1065);
    const bool android = util::ApplicationConst::CLIENTTYPE == "android";
    speakerName_->setName("GameSayUserNameUI");
    speakerName_->setPosition(45, android ? 1196 : 1198);
    queueLine_->setName("GamePaiMaiNameUI");
    queueLine_->setPosition(32, android ? 1240 : 1242);
    queueLine_->setMouseEnabled(false);
    menu_->setName("GameBtnMenuUI");
    menu_->setPosition(5, voice_ ? 1045 : 505);
    kick_->setName("FZKickDiaUI");
    for (const auto& box : {kickRequest_, proposal_}) {
        DialogParts::centreOnDesignArea(*box);
    }
    chat_ = std::make_unique<TableChatHost>(screen_, [this] { raiseOwnRole(); });
    listen();
}

void GamePaneParts::listen() {
    raiseOnScreen(*kick_, FZKickDiaUI::kOwnerKickEvent);
    raiseOnScreen(*kick_, FZKickDiaUI::kPropKickEvent);
    raiseOnScreen(*kick_, FZKickDiaUI::kVoteKickEvent);
    raiseOnScreen(*menu_, GameBtnMenuUI::kCloseMusicEvent);
    raiseOnScreen(*menu_, GameBtnMenuUI::kOpenMusicEvent);
    subscriptions_.push_back(
        menu_->addEventListener(GameBtnMenuUI::kPangGuanZheEvent, [this] { showPangGuanZhe(); }));
    subscriptions_.push_back(
        menu_->addEventListener(GameBtnMenuUI::kPaiMaiInfoEvent, [this] { showPaiMaiInfo(); }));
    subscriptions_.push_back(menu_->addEventListener(GameBtnMenuUI::kCloseEvent,
                                                     [this] { menu_->closeGameBtnMenuUI(); }));
    subscriptions_.push_back(proposal_->getAgreeBtn()->onTap([this] {
        DialogParts::detach(*proposal_);
        screen_.dispatchEvent(kAgreeMarryEvent);
    }));
    subscriptions_.push_back(
        proposal_->getNoAgreeBtn()->onTap([this] { DialogParts::detach(*proposal_); }));
}

void GamePaneParts::raiseOnScreen(platform::EventDispatcher& source, const char* event) {
    subscriptions_.push_back(source.addEventListener(event, [this, event] {
        try {
            screen_.dispatchEvent(event);
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "table screen event " << event << ": " << error.what());
        }
    }));
}

void GamePaneParts::place() {
    screen_.addChildAt(background_, 0);
    chat_->placeHints();
    chat_->placeBottomLog();
    if (voice_) {
        screen_.addChild(micPanel_);
        screen_.addChild(speakerName_);
        screen_.addChild(queueLine_);
    } else {
        screen_.addChild(queueLine_);
        screen_.addChild(roleStrip_);
        chat_->placeTextBand();
    }
    chat_->placeRoomChat();
    screen_.addChild(roleIcon_);
    screen_.addChild(roleName_);
}

void GamePaneParts::setGameRoomBG(int flg) {
    menu_->closeGameBtnMenuUI();
    background_->setBG(flg);
    chat_->switchDayNight(flg);
}

void GamePaneParts::toggleMenu() {
    if (menu_->parent() == &screen_) {
        menu_->closeGameBtnMenuUI();
    } else {
        putOnTop(menu_);
    }
}

void GamePaneParts::raiseOwnRole() {
    putOnTop(roleIcon_);
    putOnTop(roleName_);
}

void GamePaneParts::showShenFen(const std::string& card) {
    roleIcon_->showShenFen(card);
    roleIcon_->setVisible(true);
    roleName_->setText(card);
}

void GamePaneParts::removeAllShenFen() {
    roleIcon_->removeAllShenFen();
    roleName_->setText("-1");
}

void GamePaneParts::clearSFNumText() {
    using Setter = void (ShenFenPaiUI::*)(const std::string&);
    for (const Setter set :
         {&ShenFenPaiUI::setSNumText, &ShenFenPaiUI::setJNumText, &ShenFenPaiUI::setMNumText,
          &ShenFenPaiUI::setYNumText, &ShenFenPaiUI::setJJNumText, &ShenFenPaiUI::setTSNumText,
          &ShenFenPaiUI::setEMNumText}) {
        ((*roleStrip_).*set)("");
    }
}

void GamePaneParts::setGamePaiMaiNameText(const std::string& names) {
    queueLine_->setUIText(names.empty() ? "" : "等待: " + names);
    queueList_->setGamePaiMaiList(names);
    if (queueList_->parent() == &screen_) {
        queueList_->showAllPaiMaiInfo();
    }
}

void GamePaneParts::putAboveSeats(const std::shared_ptr<platform::DisplayObject>& dialog) {
    DialogParts::detach(*dialog);
    screen_.addChildAt(dialog, std::min(kDialogPosition, screen_.numChildren()));
}

void GamePaneParts::putOnTop(const std::shared_ptr<platform::DisplayObject>& view) {
    DialogParts::detach(*view);
    screen_.addChild(view);
}

void GamePaneParts::showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                                    const std::string& userName, int win, int lose,
                                    const std::string& grade, const std::string& familyNickname,
                                    const std::string& spouseName) {
    profile_->showMessage(requestURL, url, uid, userName, win, lose, grade, familyNickname,
                          spouseName);
    putOnTop(profile_);
}

void GamePaneParts::showKickRequestForm(const std::string& kickUserId, const std::string& text) {
    DialogParts::detach(*kickRequest_);
    kickRequest_->setKickUserId(kickUserId);
    kickRequest_->setLabelText(text);
    kickRequest_->showAgreeBtn();
    kickRequest_->showRefuseBtn();
    putOnTop(kickRequest_);
}

void GamePaneParts::showUserProposeNotice(const std::string& userName) {
    DialogParts::detach(*proposal_);
    proposal_->setProposeUsername(userName);
    proposal_->setLabelText(userName);
    proposal_->showAgreeBtn();
    proposal_->showRefuseBtn();
    putOnTop(proposal_);
}

void GamePaneParts::setPangGuanZheList(const std::string& names) {
    spectatorList_->setPangGuanZheList(names);
    if (spectatorList_->parent() == &screen_) {
        spectatorList_->showAllPangGunZhe();
    }
}

void GamePaneParts::showPangGuanZhe() {
    menu_->closeGameBtnMenuUI();
    spectatorList_->showAllPangGunZhe();
    putAboveSeats(spectatorList_);
}

void GamePaneParts::showPaiMaiInfo() {
    menu_->closeGameBtnMenuUI();
    queueList_->showAllPaiMaiInfo();
    putAboveSeats(queueList_);
}

void GamePaneParts::showFZKickDiaUI(int mode) {
    menu_->closeGameBtnMenuUI();
    DialogParts::detach(*kick_);
    kick_->showBtn(mode);
    kick_->show();
    putAboveSeats(kick_);
}

void GamePaneParts::showGameOverMsgDiaUI(const std::string& html) {
    menu_->closeGameBtnMenuUI();
    gameOver_->setUIText(html);
    putOnTop(gameOver_);
}

}  // namespace zado::ui::table
