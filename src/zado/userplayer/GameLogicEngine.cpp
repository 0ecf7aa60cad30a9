#include "zado/userplayer/GameLogicEngine.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Timer.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/LobbyNotices.h"
#include "zado/socketdata/PopUpText.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ChatUtil.h"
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

// Halfway through a night of the voice variant.
constexpr std::string_view kNightCue = "XunMengChaRen";

// A screen that fails to build leaves the engine without one.
std::shared_ptr<ui::table::TableScreen> buildGamePane(
    std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
    try {
        return std::make_shared<ui::table::GamePane>(std::move(renWuUtil));
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: the table screen failed: " << error.what());
        return nullptr;
    }
}

}  // namespace

std::span<const std::string_view> GameLogicEngine::tableKinds() {
    return kTableKinds;
}

GameLogicEngine::GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                                 std::shared_ptr<killrw::RenWuUtil> renWuUtil)
    : GameLogicEngine(std::move(gameSocket), buildGamePane(std::move(renWuUtil))) {}

GameLogicEngine::GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                                 std::shared_ptr<ui::table::TableScreen> tableScreen)
    : gameSocket_(std::move(gameSocket)),
      gamePane_(std::move(tableScreen)),
      phaseClocks_(userTableEntity_, gamePane_,
                   {.endOwnSpeech = [this] { clickJieShuFaYanPic(false); },
                    .queueNightCue =
                        [this] {
                            soundTimeHelper_.addSound(std::string(kNightCue));
                            soundTimeHelper_.playSound(startGameBGMusicFlg_);
                        }}) {
    setName("gameLogicEngine");
    soundTimeHelper_.cleanSoundList();
    if (gamePane_) {
        gamePane_->setPosition(0, 0);
        addChild(gamePane_);
    }
}

ui::table::TableScreen& GameLogicEngine::gamePane() const {
    if (!gamePane_) {
        throw std::logic_error("the table screen was not built");
    }
    return *gamePane_;
}

void GameLogicEngine::startGame(const std::string& tableId, const std::string& gameRoomIdStr,
                                std::shared_ptr<entity::UserEntity> myUserEntity) {
    // A write still waiting from the previous table must not reach this one.
    intervalId_.reset();
    if (const auto& holder = ChoiceSeat::gameGpuUI) {
        holder->addShape();
    }
    myUserEntity_ = std::move(myUserEntity);
    const int id = util::NumberText::leadingInt(tableId);
    userTableEntity_.initTableEntity();
    userTableEntity_.setTableId(id);
    phaseClocks_.stopAllTimer();
    auto& screen = gamePane();
    screen.setCDNUrl(myUserEntity_->getCDNUrl());
    screen.setGameRoomTextUI(tableId, gameRoomIdStr, myUserEntity_->getRequestURL(),
                             myUserEntity_->getGameroomid());
    screen.initNewGameUI(id);
    screen.initAllText(myUserEntity_->getRequestURL());
    if (util::ApplicationConst::ENTER_ZADO_TYPE == "text") {
        screen.showShenFenPaiTextUIByTableId(id);
    }
    inGame_ = true;
    sendXmlToServer(socketdata::SendXmlHelper::buildGetTableMessagePlayerXml(
        std::to_string(id), std::to_string(myUserEntity_->getUid())));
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
    leaveTable();
    sound::NwSoundHelper::stopAllSound();
    dispatchEvent(util::DefinitionEventName::BACKCHOICETABLE);
}

void GameLogicEngine::playerOutTableGoToDaoJuShangChengToClient(const ParsedMessage& message) {
    if (!isOwn(message)) {
        return;
    }
    myUserEntity_->setTableId(userTableEntity_.getTableId());
    leaveTable();
}

void GameLogicEngine::leaveTable() {
    phaseClocks_.stopAllTimer();
    inGame_ = false;
    gamePane().removePlayerBigImages();
    gamePane().showVideoBGPic();
}

void GameLogicEngine::clickJieShuFaYanPic(bool fromControl) {
    const bool waiting = userTableEntity_.getGameStart() == 0;
    const bool speaking =
        myUserEntity_ && userTableEntity_.getSayUserId() == myUserEntity_->getUid();
    if (!speaking && !fromControl) {
        return;
    }
    if (speaking) {
        phaseClocks_.stopSayTimerHandler();
        userTableEntity_.setSayUserId(0);
    }
    if (waiting) {
        gamePane().showPaiMaiFaYanPic();
    }
    sendXmlToServer(socketdata::SendXmlHelper::buildClientJieShuFaYanXml(
        std::to_string(userTableEntity_.getTableId()),
        std::to_string(myUserEntity_ ? myUserEntity_->getUid() : 0),
        entity::GameSyncEntity::written(gameSyncEntity_.getJieShuFaYanSyncId())));
    if (speaking) {
        auto& screen = gamePane();
        screen.removeTime();
        screen.removePlayerBigImages();
        screen.showVideoBGPic();
        screen.removeAllLaba();
    }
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

void GameLogicEngine::tanChuMessToPlayer(const std::string&, const std::string& userId,
                                         const std::string& text, const std::string&) {
    using socketdata::PopUpText;
    if (!myUserEntity_ || util::NumberText::leadingInt(userId) != myUserEntity_->getUid()) {
        return;
    }
    auto& screen = gamePane();
    switch (PopUpText::classify(text)) {
        case PopUpText::Kind::CheckRecorded:
            screen.removeYanRenPicAndSelPic();
            break;
        case PopUpText::Kind::ZadoRecorded:
            screen.removeZevEduPicAndSelPic();
            screen.removeZiShaPicAndSelPic();
            break;
        case PopUpText::Kind::VoteRecorded:
            screen.removeTouPiaoPicAndSelPic();
            break;
        case PopUpText::Kind::ExposureRecorded:
            screen.removeBaoFeiPicAndSelPic();
            break;
        case PopUpText::Kind::SnipeRecorded:
            screen.removeAnShaPicAndSelPic();
            break;
        case PopUpText::Kind::InjectionRecorded:
            screen.removeZhaZhenPicAndSelPic();
            break;
        default:
            break;
    }
    if (const auto shown = PopUpText::shownText(text); !shown.empty()) {
        common::PublicCommonUICollection::setPrompt(shown);
    }
}

void GameLogicEngine::setLaBaMsg(const std::string& type, const std::string& text,
                                 const std::string& nickname) {
    // The line arrives escaped by the parser; the nickname does not.
    std::string html;
    if (type == "small") {
        html = "<font color=\"#fff95d\">" +
               socketdata::LobbyNotices::smallLoudspeaker(
                   text, util::ChatUtil::getChatStrToHtml(nickname)) +
               "</font>";
    } else if (type == "big") {
        html = "<font color=\"#ffff00\">大喇叭--【</font><font color=\"#28FF28\">" + text +
               "</font><font color=\"#ffff00\">】</font>";
    } else {
        return;
    }
    auto& screen = gamePane();
    screen.addChatText(html);
    screen.addLaBaMsgText(html);
}

void GameLogicEngine::addAnnouncementChat(const std::string& html) {
    gamePane().addChatText(html);
}

void GameLogicEngine::taskUserChangeToClient(int userId, int win, int charm) {
    for (int chairId = 0; chairId < entity::UserTableEntity::SEATS; ++chairId) {
        if (userTableEntity_.getUidByChairId(chairId) == userId && userId != 0) {
            userTableEntity_.setWinByChairId(chairId, win);
            userTableEntity_.setCharmByChairId(chairId, charm);
        }
    }
}

void GameLogicEngine::showGameOverMsgDiaUI(const std::string& html) {
    gamePane().showGameOverMsgDiaUI(html);
}

}  // namespace zado::userplayer
