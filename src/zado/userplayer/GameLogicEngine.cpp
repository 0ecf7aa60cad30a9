#include "zado/userplayer/GameLogicEngine.h"

#include <array>
#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Timer.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

constexpr std::array<std::string_view, 47> kTableKinds = {
    "PlayerOutTable",
    "TPlayerInfo",
    "STPlayerInfo",
    "ServerPlayerAgreeStart",
    "ServerGameOver",
    "ServerChat",
    "ServerSyncId",
    "ServerNoStartGameFaYan",
    "ServerSayNameAndPaiMai",
    "ServerOverSay",
    "ServerFaGuanMess",
    "ServerGameStart",
    "ServerTeamChat",
    "ServerHeiTianSync",
    "ServerZevEduPiao",
    "ServerYanRenPiao",
    "ServerChaRenChairCard",
    "ServerYiYan",
    "ServerBaiTianFaYan",
    "ServerTouPiaoTimeSync",
    "ServerSayUserId",
    "ServerBaoFeiSyncId",
    "ServerBiaoQingMessage",
    "ServerMoFaUserMoney",
    "ServerPresent",
    "ServerRequestKick",
    "SSayPic",
    "SPPic",
    "ServerEnterTableMsg",
    "PlayerOutTableGoToDaoJuShangCheng",
    "ServerGameResultMess",
    "ServerNoStartGamePaiMaiName",
    "PlayerAgreeStartGameMessage",
    "PublicNotice",
    "UserPropose",
    "UserMarrySuccess",
    "ShowPlayerShenFenInfo",
    "ServerPKChairId",
    "SendPangGuanZheInfo",
    "ServerPkInfo",
    "InjectInfo",
    "JingShaMinCountMess",
    "BackWanJiaGameState",
    "ServerGameState",
    "ServerBaiTianGongGongFaYan",
    "ServerNoPkUserNoFaYan",
    "ServerChangWaiFaYan",
};

// The field that names the player in both leaving messages.
constexpr std::size_t kLeavingUserId = 2;

}  // namespace

std::span<const std::string_view> GameLogicEngine::tableKinds() {
    return kTableKinds;
}

GameLogicEngine::GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                                 std::shared_ptr<killrw::RenWuUtil> renWuUtil)
    : gameSocket_(std::move(gameSocket)) {
    setName("gameLogicEngine");
    try {
        gamePane_ = std::make_shared<ui::table::GamePane>(std::move(renWuUtil));
        gamePane_->setPosition(0, 0);
        addChild(gamePane_);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: the table screen failed: " << error.what());
    }
}

void GameLogicEngine::startGame(const std::string& tableId, const std::string& gameRoomIdStr,
                                std::shared_ptr<entity::UserEntity> myUserEntity) {
    // A write still waiting from the previous table must not reach this one.
    intervalId_.reset();
    if (const auto& holder = ChoiceSeat::gameGpuUI) {
        holder->addShape();
    }
    myUserEntity_ = std::move(myUserEntity);
    tableId_ = util::NumberText::leadingInt(tableId);
    if (gamePane_) {
        gamePane_->setCDNUrl(myUserEntity_->getCDNUrl());
        gamePane_->setGameRoomTextUI(tableId, gameRoomIdStr, myUserEntity_->getRequestURL(),
                                     myUserEntity_->getGameroomid());
        gamePane_->initNewGameUI(tableId_);
    }
    inGame_ = true;
    sendXmlToServer(socketdata::SendXmlHelper::buildGetTableMessagePlayerXml(
        std::to_string(tableId_), std::to_string(myUserEntity_->getUid())));
}

void GameLogicEngine::gameDateHelper(const ParsedMessage& message) {
    try {
        dispatch(message);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: " << message.kind() << " failed: " << error.what());
    }
}

void GameLogicEngine::dispatch(const ParsedMessage& message) {
    keep(message);
    if (message.kind() == "PlayerOutTable") {
        playerOutTableToClient(message);
    } else if (message.kind() == "PlayerOutTableGoToDaoJuShangCheng") {
        playerOutTableGoToDaoJuShangChengToClient(message);
    }
}

void GameLogicEngine::keep(const ParsedMessage& message) {
    if (lastMessages_.size() == kKeptMessages) {
        lastMessages_.pop_front();
    }
    lastMessages_.push_back(message);
}

bool GameLogicEngine::isOwn(const ParsedMessage& message) const {
    return myUserEntity_ && message.wholeNumber(kLeavingUserId) == myUserEntity_->getUid();
}

void GameLogicEngine::playerOutTableToClient(const ParsedMessage& message) {
    if (!isOwn(message)) {
        return;
    }
    inGame_ = false;
    sound::NwSoundHelper::stopAllSound();
    dispatchEvent(util::DefinitionEventName::BACKCHOICETABLE);
}

void GameLogicEngine::playerOutTableGoToDaoJuShangChengToClient(const ParsedMessage& message) {
    if (!isOwn(message)) {
        return;
    }
    myUserEntity_->setTableId(tableId_);
    inGame_ = false;
}

void GameLogicEngine::sendXmlToServer(const std::string& xml) {
    intervalId_.reset();
    if (!gameSocket_) {
        return;
    }
    const int delaySeconds = myUserEntity_ ? myUserEntity_->getDelaytime() : 0;
    if (delaySeconds <= 0) {
        gameSocket_->sendXmlToServer(xml);
        return;
    }
    intervalId_ =
        platform::setTimeout([socket = gameSocket_, xml] { socket->sendXmlToServer(xml); },
                             static_cast<int64_t>(delaySeconds) * 1000);
}

}  // namespace zado::userplayer
