#include "zado/userplayer/GameLogicEngine.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Timer.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/LobbyNotices.h"
#include "zado/socketdata/PopUpText.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/table/GamePane.h"
#include "zado/userplayer/ChoiceSeat.h"
#include "zado/userplayer/RtmpVoiceRoom.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

// The fields of both leaving messages and of the arrival.
constexpr std::size_t kLeavingUserId = 2;
constexpr std::size_t kLeavingUserName = 3;
constexpr std::size_t kArrivingUserName = 2;

bool voiceVariant() {
    return util::ApplicationConst::ENTER_ZADO_TYPE == "yuyin";
}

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

const std::vector<GameLogicEngine::Row>& GameLogicEngine::rows() {
    using E = GameLogicEngine;
    // The kinds whose handlers have not come yet have no effect beyond their filter id.
    static const std::vector<Row> table = {
        {"PlayerOutTable", &E::playerOutTableToClient},
        {"TPlayerInfo", &E::tablePlayerInfomationToClient},
        {"STPlayerInfo", &E::tablePlayerInfomationToClient},
        {"ServerPlayerAgreeStart", &E::noEffect},
        {"ServerGameOver", &E::noEffect},
        {"ServerChat", &E::noEffect},
        {"ServerSyncId", &E::noEffect},
        {"ServerNoStartGameFaYan", &E::noEffect},
        {"ServerSayNameAndPaiMai", &E::noEffect},
        {"ServerOverSay", &E::noEffect},
        {"ServerFaGuanMess", &E::noEffect},
        {"ServerGameStart", &E::noEffect},
        {"ServerTeamChat", &E::noEffect},
        {"ServerHeiTianSync", &E::noEffect},
        {"ServerZevEduPiao", &E::noEffect},
        {"ServerYanRenPiao", &E::noEffect},
        {"ServerChaRenChairCard", &E::noEffect},
        {"ServerYiYan", &E::noEffect},
        {"ServerBaiTianFaYan", &E::noEffect},
        {"ServerTouPiaoTimeSync", &E::noEffect},
        {"ServerSayUserId", &E::noEffect},
        {"ServerBaoFeiSyncId", &E::noEffect},
        {"ServerBiaoQingMessage", &E::noEffect},
        {"ServerMoFaUserMoney", &E::noEffect},
        {"ServerPresent", &E::noEffect},
        {"ServerRequestKick", &E::noEffect},
        {"SSayPic", &E::noEffect},
        {"SPPic", &E::noEffect},
        {"ServerEnterTableMsg", &E::playerEnterTableMsg},
        {"PlayerOutTableGoToDaoJuShangCheng", &E::playerOutTableGoToDaoJuShangChengToClient},
        {"ServerGameResultMess", &E::noEffect},
        {"ServerNoStartGamePaiMaiName", &E::noEffect},
        {"PlayerAgreeStartGameMessage", &E::playerAgreeStartGameMessage},
        {"PublicNotice", &E::noEffect},
        {"UserPropose", &E::noEffect},
        {"UserMarrySuccess", &E::noEffect},
        {"ShowPlayerShenFenInfo", &E::noEffect},
        {"ServerPKChairId", &E::noEffect},
        {"SendPangGuanZheInfo", &E::serverSendPangGuanZheInfoClient},
        {"ServerPkInfo", &E::noEffect},
        {"InjectInfo", &E::noEffect},
        {"JingShaMinCountMess", &E::noEffect},
        {"BackWanJiaGameState", &E::noEffect},
        {"ServerGameState", &E::noEffect},
        {"ServerBaiTianGongGongFaYan", &E::noEffect},
        {"ServerNoPkUserNoFaYan", &E::noEffect},
        {"ServerChangWaiFaYan", &E::noEffect},
    };
    return table;
}

GameLogicEngine::Handler GameLogicEngine::handlerOf(std::string_view kind) {
    static const auto byKind = [] {
        std::unordered_map<std::string_view, Handler> index;
        for (const Row& row : rows()) {
            index.emplace(row.kind, row.handler);
        }
        return index;
    }();
    const auto found = byKind.find(kind);
    return found == byKind.end() ? nullptr : found->second;
}

std::span<const std::string_view> GameLogicEngine::tableKinds() {
    static const auto kinds = [] {
        std::vector<std::string_view> names;
        for (const Row& row : rows()) {
            names.push_back(row.kind);
        }
        return names;
    }();
    return kinds;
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
                        }}),
      seats_(userTableEntity_, gameSyncEntity_, myUserEntity_, gamePane_,
             [this](const std::string& xml) { sendXmlToServer(xml); }),
      speakers_(
          userTableEntity_, myUserEntity_, gamePane_, phaseClocks_,
          [this](const std::string& xml) { sendXmlToServer(xml); }, &GameLogicEngine::setMessage),
      voiceRoom_(std::make_unique<RtmpVoiceRoom>(
          RtmpVoiceRoom::Context{userTableEntity_, myUserEntity_, gamePane_,
                                 &GameLogicEngine::setMessage},
          RtmpVoiceRoom::voiceDevices())) {
    setName("gameLogicEngine");
    soundTimeHelper_.cleanSoundList();
    if (gamePane_) {
        wireTableScreen();
        gamePane_->setPosition(0, 0);
        addChild(gamePane_);
    }
}

void GameLogicEngine::wireTableScreen() {
    // A failure here leaves the rest of the screen unwired, as nothing could be shown for it.
    try {
        auto& pane = *gamePane_;
        const auto tap = [this](const ui::table::TableScreen::Control& control, auto handler) {
            if (control) {
                wiring_.push_back(control->onTap([this, handler] { (this->*handler)(); }));
            }
        };
        const auto event = [this](std::string_view name, auto handler) {
            wiring_.push_back(gamePane_->addEventListener(name, [name, handler] {
                try {
                    handler();
                } catch (const std::exception& error) {
                    ZADO_LOG(Debug, "table engine: " << name << " failed: " << error.what());
                }
            }));
        };
        const std::string& client = util::ApplicationConst::CLIENTTYPE;
        tap(pane.getTuiChuGameBtn(), &GameLogicEngine::clickTuiChuGameBtn);
        tap(pane.getXiaoLaBaBtn(), &GameLogicEngine::clickXiaoLaBaBtn);
        if (voiceVariant()) {
            tap(pane.getRefreshBtn(), &GameLogicEngine::clickRefreshBtn);
        }
        if (client == "mobile") {
            tap(pane.getNightXiaoLaBaBtn(), &GameLogicEngine::clickNightXiaoLaBaBtn);
            if (util::ApplicationConst::ENTER_ZADO_TYPE == "text") {
                tap(pane.getRoomLabaBtn(), &GameLogicEngine::clickRoomLabaBtn);
            }
        }
        if (client == "android") {
            tap(pane.getDaLaBaBtn(), &GameLogicEngine::clickDaLaBaBtn);
        }
        event("clickMsgQDBtnPic", [this] { clickMsgQDBtnPic(); });
        event("clickDiaXiaoLaBaBtnPic", [this] { speakers_.clickDiaXiaoLaBaBtnPic(); });
        event(util::DefinitionEventName::CLICKSITDOWN, [this] { seats_.clickSitDown(); });
        event("ClickStartGameBtnEvent", [this] { seats_.clickStartGameBtn(); });
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: wiring the table screen failed: " << error.what());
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
    filterList_.clear();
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
    const Handler handler = handlerOf(message.kind());
    if (handler == nullptr) {
        return;
    }
    // The id is used up before the handler runs, so a handler failing half-way acts once too.
    const std::size_t filterAt =
        socketdata::XmlDataHelper::filterIdPosition(message.kind(), voiceVariant());
    if (filterAt != 0 && !filterList_.checkFilter(message.field(filterAt))) {
        return;
    }
    (this->*handler)(message);
}

void GameLogicEngine::noEffect(const ParsedMessage&) {}

void GameLogicEngine::tablePlayerInfomationToClient(const ParsedMessage& message) {
    seats_.applySnapshot(message);
}

void GameLogicEngine::playerAgreeStartGameMessage(const ParsedMessage& message) {
    seats_.playerAgreeStartGameMessage(message);
}

void GameLogicEngine::serverSendPangGuanZheInfoClient(const ParsedMessage& message) {
    seats_.serverSendPangGuanZheInfoClient(message);
}

void GameLogicEngine::playerEnterTableMsg(const ParsedMessage& message) {
    addPresenceLine(message.field(kArrivingUserName), "进入房间");
}

void GameLogicEngine::addPresenceLine(std::string_view userName, std::string_view action) {
    const std::string name =
        util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(userName));
    gamePane().addChatText("<p><font size=\"+1\" color=\"#00d8ff\">【信息】：" + name +
                           std::string(action) + "</font></p>");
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

bool GameLogicEngine::takeLeaving(const ParsedMessage& message, bool announce) {
    if (announce) {
        addPresenceLine(message.field(kLeavingUserName), "离开房间");
    }
    const bool own = isOwn(message);
    seats_.playerLeft(message, own);
    return own;
}

void GameLogicEngine::playerOutTableToClient(const ParsedMessage& message) {
    if (!takeLeaving(message, true)) {
        return;
    }
    leaveTable();
    sound::NwSoundHelper::stopAllSound();
    dispatchEvent(util::DefinitionEventName::BACKCHOICETABLE);
}

bool GameLogicEngine::seesShopLeaving() const {
    const int uid = myUserEntity_ ? myUserEntity_->getUid() : 0;
    return userTableEntity_.getGameStart() == 0 || userTableEntity_.getChairCard() == "0" ||
           !userTableEntity_.isWanJia(uid) || userTableEntity_.getSiWang() == 1;
}

void GameLogicEngine::playerOutTableGoToDaoJuShangChengToClient(const ParsedMessage& message) {
    if (!takeLeaving(message, seesShopLeaving())) {
        return;
    }
    myUserEntity_->setTableId(userTableEntity_.getTableId());
    leaveTable();
    dispatchEvent(util::DefinitionEventName::GOTODAOJUSHANGCHENG);
}

void GameLogicEngine::leaveTable() {
    phaseClocks_.stopAllTimer();
    inGame_ = false;
    closeNetConnect();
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
        voiceRoom_->closePublicVideo();
        auto& screen = gamePane();
        screen.removeTime();
        screen.removePlayerBigImages();
        screen.showVideoBGPic();
        screen.removeAllLaba();
        voiceRoom_->clearUserNetStream();
    }
}

void GameLogicEngine::clickRefreshBtn() {
    voiceRoom_->refresh();
}

void GameLogicEngine::closeNetConnect() {
    voiceRoom_->closeNetConnect();
}

void GameLogicEngine::setMessage(const std::string& text) {
    common::PublicCommonUICollection::setPrompt(text);
}

void GameLogicEngine::clickTuiChuGameBtn() {
    sendXmlToServer(socketdata::SendXmlHelper::buildClientTuiChuXml(
        std::to_string(userTableEntity_.getTableId()),
        std::to_string(myUserEntity_ ? myUserEntity_->getUid() : 0),
        std::to_string(userTableEntity_.getChairId()),
        entity::GameSyncEntity::written(gameSyncEntity_.getTuiChuSyncId())));
}

void GameLogicEngine::clickXiaoLaBaBtn() {
    speakers_.sendXiaoLaBaInfo(gamePane().getChatText());
}

void GameLogicEngine::clickNightXiaoLaBaBtn() {
    gamePane().setChatType(3);
    clickXiaoLaBaBtn();
}

void GameLogicEngine::clickRoomLabaBtn() {
    speakers_.sendXiaoLaBaInfo(gamePane().getTextRoomChat());
}

void GameLogicEngine::clickDaLaBaBtn() {
    speakers_.sendDaLaBaInfo(gamePane().getChatText());
}

void GameLogicEngine::clickMsgQDBtnPic() {
    speakers_.clickDiaDaLaBaBtnPic();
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
                                         const std::string& text, const std::string& filterId) {
    using socketdata::PopUpText;
    if (!filterList_.checkFilter(filterId)) {
        return;
    }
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
