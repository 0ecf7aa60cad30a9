#include "zado/userplayer/ChoiceSeat.h"

#include "platform/loop/EventLoop.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/userplayer/TableEntryCheck.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/GradeCount.h"

namespace zado::userplayer {

namespace {

using ui::shell::BottomFunctionUI;

}  // namespace

void ChoiceSeat::initGameGpuUI() {
    if (gameGpuUI == nullptr) {
        gameGpuUI = std::make_shared<ui::lobby::GameGpuUI>();
    }
}

ChoiceSeat::ChoiceSeat() {
    setName("choiceSeat");
}

void ChoiceSeat::setChoiceSeat(std::shared_ptr<entity::UserEntity> userEntity,
                               std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
    userEntity_ = std::move(userEntity);
    renWuUtil_ = std::move(renWuUtil);
    common::PublicCommonEntity::setMyUserEntity(userEntity_);
    initGameGpuUI();
}

void ChoiceSeat::startChoiceSeat() {
    bottomFunctionUI_ = std::make_shared<BottomFunctionUI>();
    bottomFunctionUI_->placeOnBottomEdge();
    addChild(bottomFunctionUI_);
    discoverTab_ = bottomFunctionUI_->addEventListener(BottomFunctionUI::CLICK_DISCOVER_NORMAL,
                                                       [this] { clickDiscoverNormal(); });
    lobbyTab_ = bottomFunctionUI_->addEventListener(BottomFunctionUI::CLICK_LOBBY_NORMAL,
                                                    [this] { clickBottomFunction(HALL_PAGE); });
    personalTab_ = bottomFunctionUI_->addEventListener(
        BottomFunctionUI::CLICK_PERSONAL_NORMAL, [this] { clickBottomFunction(PERSONAL_PAGE); });
    if (userEntity_) {
        userEntity_->setWangSu0(static_cast<double>(platform::EventLoop::current().nowMs()));
    }
}

void ChoiceSeat::setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) {
    gameSocket_ = std::move(gameSocket);
}

void ChoiceSeat::clickBottomFunction(const std::string& page) {
    shownPage_ = page;
}

void ChoiceSeat::initChoiceSeat() {
    common::PublicCommonUICollection::setSysMessage("正在获取游戏数据...");
    if (userEntity_) {
        sendXmlToServer(
            socketdata::SendXmlHelper::buildGetChairStatusDataXml(userEntity_->getUid()));
    }
}

void ChoiceSeat::showBottomFunctionUI() {
    if (!bottomFunctionUI_) {
        return;
    }
    bottomFunctionUI_->showPersonalOrBackBtnNormal();
    bottomFunctionUI_->setVisible(true);
    bottomFunctionUI_->clickLobbyNormal();
}

void ChoiceSeat::showGameRoomInfo(const ui::shell::EventInfoObject& request) {
    checkTable(request, &TableEntryCheck::voiceRoom);
}

void ChoiceSeat::showTextGameRoomInfo(const ui::shell::EventInfoObject& request) {
    checkTable(request, &TableEntryCheck::textRoom);
}

void ChoiceSeat::checkTable(const ui::shell::EventInfoObject& request,
                            TableEntryCheck::Result (*check)(const TableEntryCheck::Table&)) {
    if (request.tableId == -1 || !userEntity_) {
        return;
    }
    enterRoomInfo.clear();
    const auto result =
        check({request.tableId, request.quYu, util::GradeCount::getGrade(userEntity_->getScore()),
               userEntity_->getRequestURL(), userEntity_->getGameroomid()});
    if (const auto* refusal = std::get_if<TableEntryCheck::Refusal>(&result)) {
        common::PublicCommonUICollection::setPrompt(refusal->prompt);
        return;
    }
    enterRoomInfo = std::get<TableEntryCheck::Question>(result).text;
    dispatchEvent(SHOW_ENTER_GAME_ROOM_INFO);
}

void ChoiceSeat::enterGameRoom(const ui::shell::EventInfoObject& request) {
    if (request.tableId == -1 || !userEntity_) {
        return;
    }
    sendXmlToServer(socketdata::SendXmlHelper::buildUserSelectGameTableXml(
        userEntity_->getUid(), std::to_string(request.tableId), "", "enter"));
}

void ChoiceSeat::showGameOverMsgDiaUI(const std::string& text) {
    if (!msgDiaUI_) {
        msgDiaUI_ = std::make_shared<ui::shell::MsgDiaUI>();
        ui::shell::DialogParts::centreOnDesignArea(*msgDiaUI_);
    }
    removeChild(msgDiaUI_.get());
    msgDiaUI_->setUIText(text);
    addChild(msgDiaUI_);
}

void ChoiceSeat::clickSelectGameEvent() {
    if (bottomFunctionUI_) {
        bottomFunctionUI_->setVisible(false);
    }
    shownPage_.clear();
    sound::NwSoundHelper::stopAllSound();
    dispatchEvent(util::DefinitionEventName::BACKGAMELOBBY);
}

void ChoiceSeat::sendXmlToServer(const std::string& xml) {
    if (gameSocket_) {
        gameSocket_->sendXmlToServer(xml);
    }
}

}  // namespace zado::userplayer
