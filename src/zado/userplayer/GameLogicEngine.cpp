#include "zado/userplayer/GameLogicEngine.h"

#include <array>
#include <exception>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/Timer.h"
#include "zado/common/PublicCommonUICollection.h"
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
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;
using Events = ui::table::TableScreen::Events;

// The fields of both leaving messages and of the arrival.
constexpr std::size_t kLeavingUserId = 2;
constexpr std::size_t kLeavingUserName = 3;
constexpr std::size_t kArrivingUserName = 2;

// Halfway through a night of the voice variant.
constexpr std::string_view kNightCue = "XunMengChaRen";

// A screen that fails to build leaves the engine without one. The room-chat logs show through
// the GPU chat holder of the table's GPU layer, when there is one.
std::shared_ptr<ui::table::TableScreen> buildGamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                                      web::WebRequestPoster* poster) {
    try {
        const auto& gpuUI = ChoiceSeat::gameGpuUI;
        return std::make_shared<ui::table::GamePane>(
            std::move(renWuUtil), gpuUI ? gpuUI->getGameChatPane() : nullptr, poster);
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
        {"ServerGameOver", &E::playerGameOverMessToClient},
        {"ServerChat", &E::serverChat},
        {"ServerSyncId", &E::playerSyncIdToClient},
        {"ServerNoStartGameFaYan", &E::playerNoStartGameFaYanToClient},
        {"ServerSayNameAndPaiMai", &E::playerSayNameAndPaiMaiToClient},
        {"ServerOverSay", &E::playerOverSayToClient},
        {"ServerFaGuanMess", &E::playerFaGuanSayToClient},
        {"ServerGameStart", &E::playerGameStartToClient},
        {"ServerTeamChat", &E::serverTeamChat},
        {"ServerHeiTianSync", &E::heiTianSyncToPlayer},
        {"ServerZevEduPiao", &E::zevEduPiaoToClient},
        {"ServerYanRenPiao", &E::yanRenPiaoToClient},
        {"ServerChaRenChairCard", &E::chaRenChairCardToClient},
        {"ServerYiYan", &E::yiYanToClient},
        {"ServerBaiTianFaYan", &E::baiTianFaYanToClient},
        {"ServerTouPiaoTimeSync", &E::touPiaoTimeToPlayer},
        {"ServerSayUserId", &E::sayUserIdToPlayer},
        {"ServerBaoFeiSyncId", &E::sayBaoFeiSyncIdToPlayer},
        {"ServerBiaoQingMessage", &E::biaoQingToPlayer},
        {"ServerMoFaUserMoney", &E::moFaUserMoneyToPlayer},
        {"ServerPresent", &E::presentToPlayer},
        {"ServerRequestKick", &E::requestKickToPlayer},
        {"SSayPic", &E::sayPlayerPic},
        {"SPPic", &E::noEffect},
        {"ServerEnterTableMsg", &E::playerEnterTableMsg},
        {"PlayerOutTableGoToDaoJuShangCheng", &E::playerOutTableGoToDaoJuShangChengToClient},
        {"ServerGameResultMess", &E::gameResultMessToPlayer},
        {"ServerNoStartGamePaiMaiName", &E::gamePaiMaiNameToPlayer},
        {"PlayerAgreeStartGameMessage", &E::playerAgreeStartGameMessage},
        {"PublicNotice", &E::noEffect},
        {"UserPropose", &E::userPropose},
        {"UserMarrySuccess", &E::userMarrySuccess},
        {"ShowPlayerShenFenInfo", &E::showPlayerShenFenInfo},
        {"ServerPKChairId", &E::serverPKChairIdToClient},
        {"SendPangGuanZheInfo", &E::serverSendPangGuanZheInfoClient},
        {"ServerPkInfo", &E::pkInfoToClient},
        {"InjectInfo", &E::getServerInjectInfo},
        {"JingShaMinCountMess", &E::jingShaMinCountMessageToClient},
        {"BackWanJiaGameState", &E::setGameStateMessageToClient},
        {"ServerGameState", &E::serverGameStateToClient},
        {"ServerBaiTianGongGongFaYan", &E::baiTianGongGongFaYanToClient},
        {"ServerNoPkUserNoFaYan", &E::noPkUserNoFaYanToClient},
        {"ServerChangWaiFaYan", &E::changWaiFaYanToClient},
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
                                 std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                 web::WebRequestPoster* poster)
    : GameLogicEngine(std::move(gameSocket), buildGamePane(std::move(renWuUtil), poster)) {}

GameLogicEngine::GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                                 std::shared_ptr<ui::table::TableScreen> tableScreen)
    : gameSocket_(std::move(gameSocket)),
      gamePane_(std::move(tableScreen)),
      phaseClocks_(userTableEntity_, gamePane_,
                   {.endOwnSpeech = [this] { clickJieShuFaYanPic(false); },
                    .queueNightCue = [this] { playCue(std::string(kNightCue)); }}),
      seats_(userTableEntity_, gameSyncEntity_, myUserEntity_, gamePane_,
             [this](const std::string& xml) { sendXmlToServer(xml); }),
      speakers_(
          userTableEntity_, myUserEntity_, gamePane_, phaseClocks_,
          [this](const std::string& xml) { sendXmlToServer(xml); }, &GameLogicEngine::setMessage),
      teamBadge_(userTableEntity_, RequiredScreen(gamePane_)),
      judge_(userTableEntity_, RequiredScreen(gamePane_), teamBadge_,
             [this](const std::string& cue) { playCue(cue); }),
      gameRound_(userTableEntity_, myUserEntity_, RequiredScreen(gamePane_), phaseClocks_,
                 {.showFaYanAndPaiMaiBtn = [this] { showFaYanAndPaiMaiBtn(); },
                  .refreshSeats =
                      [this] {
                          sendXmlToServer(socketdata::SendXmlHelper::buildGetTableMessagePlayerXml(
                              std::to_string(userTableEntity_.getTableId()),
                              std::to_string(myUserEntity_ ? myUserEntity_->getUid() : 0)));
                      }}),
      chatDisplay_(userTableEntity_, myUserEntity_, RequiredScreen(gamePane_), teamBadge_),
      chatRules_(
          userTableEntity_, myUserEntity_, RequiredScreen(gamePane_), phaseClocks_, speakers_,
          [this](const std::string& xml) { sendXmlToServer(xml); }, &GameLogicEngine::setMessage,
          [this](const std::string& kickUserName) { kickPlayerByUserName(kickUserName); }),
      speech_(
          userTableEntity_, gameSyncEntity_, myUserEntity_, gamePane_, phaseClocks_, voiceRoom_,
          [this](const std::string& xml) { sendXmlToServer(xml); },
          [this](const std::string& cue) { playCue(cue); }, &GameLogicEngine::setMessage),
      night_(userTableEntity_, gameSyncEntity_, myUserEntity_, gamePane_, phaseClocks_, teamBadge_),
      votes_(userTableEntity_, gameSyncEntity_, myUserEntity_, gamePane_, phaseClocks_,
             [this](const std::string& cue) { playCue(cue); }),
      seatActions_(
          userTableEntity_, gameSyncEntity_, myUserEntity_, gamePane_,
          [this](const std::string& xml) { sendXmlToServer(xml); }, &GameLogicEngine::setMessage),
      kickMenu_(userTableEntity_, myUserEntity_, gamePane_),
      requests_(
          userTableEntity_, myUserEntity_, gamePane_,
          [this](const std::string& xml) { sendXmlToServer(xml); }, &GameLogicEngine::setMessage) {
    setName("gameLogicEngine");
    // The text tables play their background tracks until the menu turns them off.
    const auto& variant = util::TableVariant::current();
    startGameBGMusicFlg_ = !variant.voiceRoom;
    if (platform::VoiceDevices* devices = RtmpVoiceRoom::voiceDevices();
        devices && variant.voiceRoom) {
        voiceRoom_ = std::make_shared<RtmpVoiceRoom>(
            RtmpVoiceRoom::Context{myUserEntity_, gamePane_, &GameLogicEngine::setMessage},
            devices);
    }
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
        controls_ = std::make_unique<TableControls>(pane);
        auto& controls = *controls_;
        const std::string& client = util::ApplicationConst::CLIENTTYPE;
        const bool mobile = client == "mobile";
        const auto& variant = util::TableVariant::current();

        controls.onTap(pane.getTuiChuGameBtn(), "clickTuiChuGameBtn",
                       [this] { clickTuiChuGameBtn(); });
        controls.onTap(pane.getXiaoLaBaBtn(), "clickXiaoLaBaBtn", [this] { clickXiaoLaBaBtn(); });
        if (mobile) {
            controls.onTap(pane.getNightXiaoLaBaBtn(), "clickNightXiaoLaBaBtn",
                           [this] { clickNightXiaoLaBaBtn(); });
        }
        if (mobile && variant.bottomBarSpeaker) {
            controls.onTap(pane.getRoomLabaBtn(), "clickRoomLabaBtn",
                           [this] { clickRoomLabaBtn(); });
        }
        if (client == "android") {
            controls.onTap(pane.getDaLaBaBtn(), "clickDaLaBaBtn", [this] { clickDaLaBaBtn(); });
        }
        // Ending the own speech and leaving the queue are one handler.
        controls.onTap(pane.getJieShuFaYanPic(), "clickJieShuFaYanPic",
                       [this] { clickJieShuFaYanPic(true); });
        controls.onTap(pane.getJieShuPaiMaiBtnPic(), "clickJieShuFaYanPic",
                       [this] { clickJieShuFaYanPic(true); });

        controls.onEvent(Events::kMessageConfirmed, [this] { clickMsgQDBtnPic(); });
        controls.onEvent(Events::kSmallSpeakerConfirmed,
                         [this] { speakers_.clickDiaXiaoLaBaBtnPic(); });
        controls.onEvent(util::DefinitionEventName::CLICKSITDOWN,
                         [this] { seats_.clickSitDown(); });
        controls.onEvent(Events::kStartGameTapped, [this] { seats_.clickStartGameBtn(); });
        controls.onEvent(Events::kMusicOffTapped, [this] { clickCloseMusicBtn(); });
        controls.onEvent(Events::kMusicOnTapped, [this] { clickOpenMusicBtn(); });

        if (variant.musicAtStart) {
            clickOpenMusicBtn();
        }
        wireChatControls(controls);
        wireRequests(controls);
        // Speaking turns, the kick entries and the seats' role buttons.
        controls.onTap(pane.getPaiMaiFaYanPic(), "clickPaiMaiFaYanPic",
                       [this] { clickPaiMaiFaYanPic(); });
        controls.onTap(pane.getFangZhuKickPic(), "clickFangZhuKickPic",
                       [this] { kickMenu_.clickFangZhuKickPic(); });
        controls.onTap(pane.getKickPlayerPic(), "clickKickPlayerPic",
                       [this] { kickMenu_.clickKickPlayerPic(); });
        controls.onCommonClick(pane.getRefreshBtn(), "clickRefreshBtn",
                               [this] { speech_.clickRefreshBtn(); });
        controls.onEvent(Events::kZadoTapped, [this] { seatActions_.clickZevEduPic(); });
        controls.onEvent(Events::kCheckTapped, [this] { seatActions_.clickYanRenPic(); });
        controls.onEvent(Events::kBombTapped, [this] { seatActions_.clickZhaZhenPic(); });
        controls.onEvent(Events::kSnipeTapped, [this] { seatActions_.clickAnShaPic(); });
        controls.onEvent(Events::kVoteTapped, [this] { seatActions_.clickTouPiaoPic(); });
        controls.onEvent(Events::kSelfExposureTapped,
                         [this] { seatActions_.clickLeftBaoFeiPic(); });
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: wiring the table screen failed: " << error.what());
    }
}

void GameLogicEngine::wireChatControls(TableControls& controls) {
    auto& pane = *gamePane_;
    const auto tap = [this, &controls](const ui::table::TableScreen::Control& control,
                                       std::string_view what, auto action) {
        controls.onTap(control, what, [this, action] { (chatRules_.*action)(); });
    };
    const auto enter = [this, &controls](const ui::table::TableScreen::InputField& input,
                                         std::string_view what, auto action) {
        controls.onEnter(input, what, [this, action] { (chatRules_.*action)(); });
    };
    tap(pane.getTableChatBtn(), "clickChatSendBtn", &TableChatRules::clickChatSendBtn);
    enter(pane.getInputChat(), "playerTableChatContextEnter",
          &TableChatRules::playerTableChatContextEnter);
    if (util::ApplicationConst::CLIENTTYPE == "mobile") {
        tap(pane.getNightTableChatBtn(), "clickNightChatSendBtn",
            &TableChatRules::clickNightChatSendBtn);
        enter(pane.getNightInputChat(), "playerNightTableChatContextEnter",
              &TableChatRules::playerNightTableChatContextEnter);
        if (!util::TableVariant::current().voiceRoom) {
            tap(pane.getRoomChatBtn(), "clickRoomChatBtn", &TableChatRules::clickRoomChatBtn);
        }
    }
    tap(pane.getLiShiJiLuBtn(), "clickLiShiJiLuBtn", &TableChatRules::clickLiShiJiLuBtn);
    tap(pane.getTeamMsgBtn(), "clickTeamMsgBtn", &TableChatRules::clickTeamMsgBtn);
    tap(pane.getLaBaMsgBtnPic(), "clickLaBaMsgBtnPic", &TableChatRules::clickLaBaMsgBtnPic);
    tap(pane.getYouXiJinChengMsgBtn(), "clickYouXiJinChengMsgBtn",
        &TableChatRules::clickYouXiJinChengMsgBtn);
    controls.onEvent(Events::kQuickPhrasePicked, [this] { chatRules_.clickQuickChatCellEvent(); });
}

void GameLogicEngine::wireRequests(TableControls& controls) {
    using util::DefinitionEventName;
    auto& pane = *gamePane_;
    const auto tap = [&](const ui::table::TableScreen::Control& control, std::string_view name,
                         std::function<void()> handler) {
        controls.onTap(control, name, std::move(handler));
    };
    const auto event = [&](std::string_view name, std::function<void()> handler) {
        controls.onEvent(name, std::move(handler));
    };
    tap(pane.getPresentBtnPic(), "gift button", [this] { gifts_.clickPresentBtn(); });
    tap(pane.getPresentZengSongBtn(), "give button", [this] { gifts_.clickPresentZengSongBtn(); });
    event(Events::kRecipientListAsked, [this] { gifts_.showViewPresentAccepterUI(); });
    event(Events::kRecipientChosen, [this] { gifts_.clickViewPresentAccepterCellUI(); });
    tap(pane.getMoFaPic(), "magic entry", [this] { emotes_.clickMoFaPic(); });
    tap(pane.getMagicBtn(), "magic button", [this] { emotes_.clickMoFaPic(); });
    for (const TableEmotes::Emote& emote : TableEmotes::emotes()) {
        tap((pane.*emote.button)(), emote.code, [this, &emote] { emotes_.clickEmote(emote); });
    }
    tap(pane.getKickAgreeBtn(), "kick agree", [this] { kicks_.clickKickAgreeBtn(); });
    tap(pane.getKickNOAgreeBtn(), "kick refuse", [this] { kicks_.clickKickNOAgreeBtn(); });
    event(Events::kMicSwitchConfirmed, [this] { kicks_.clickQieMaiPic(); });
    event(Events::kOwnerKickConfirmed, [this] { kicks_.clickFZKickQDBtnPic(); });
    event(Events::kPropKickConfirmed, [this] { kicks_.clickDFJKickQDBtnPic(); });
    event(Events::kVoteKickConfirmed, [this] { kicks_.clickTouPiaoKickQDBtnPic(); });
    event(DefinitionEventName::VIEWRENWU, [this] { profiles_.viewRenWu(); });
    event(Events::kMarriageAgreed, [this] { marriage_.clickAgreeMarry(); });
    if (util::TableVariant::current().voiceRoom) {
        tap(pane.getMaiXuBtn(), "queue list", [this] { gamePane().clickPaiMaiInfoBtn(); });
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
    // The blocker goes on first, so the table view shown above it stays touchable.
    if (const auto& holder = ChoiceSeat::gameGpuUI) {
        holder->addShape();
        holder->showGameLogicGpuUI();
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
    if (util::TableVariant::current().ownerStarts) {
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
    const std::size_t filterAt = socketdata::XmlDataHelper::filterIdPosition(
        message.kind(), util::TableVariant::current().catalogue);
    if (filterAt != 0 && !filterList_.checkFilter(message.field(filterAt))) {
        return;
    }
    (this->*handler)(message);
}

void GameLogicEngine::noEffect(const ParsedMessage&) {}

void GameLogicEngine::playerFaGuanSayToClient(const ParsedMessage& message) {
    judge_.playerFaGuanSayToClient(message);
}

void GameLogicEngine::jingShaMinCountMessageToClient(const ParsedMessage& message) {
    judge_.jingShaMinCountMessageToClient(message);
}

void GameLogicEngine::playerGameStartToClient(const ParsedMessage& message) {
    gameRound_.playerGameStartToClient(message);
}

void GameLogicEngine::playerGameOverMessToClient(const ParsedMessage& message) {
    gameRound_.playerGameOverMessToClient(message);
}

void GameLogicEngine::gameResultMessToPlayer(const ParsedMessage& message) {
    gameRound_.gameResultMessToPlayer(message);
}

void GameLogicEngine::showPlayerShenFenInfo(const ParsedMessage& message) {
    gameRound_.showPlayerShenFenInfo(message);
}

void GameLogicEngine::serverChat(const ParsedMessage& message) {
    if (util::TableVariant::current().voiceRoom) {
        chatDisplay_.playerSendChatMessageToAllPlayer(message);
    } else {
        chatDisplay_.textPlayerSendChatMessageToAllPlayer(message);
    }
}

void GameLogicEngine::serverTeamChat(const ParsedMessage& message) {
    if (util::TableVariant::current().voiceRoom) {
        chatDisplay_.playerSendTeamChatMessageToPlayer(message);
    } else {
        chatDisplay_.textPlayerSendTeamChatMessageToPlayer(message);
    }
}

void GameLogicEngine::playCue(const std::string& name) {
    soundTimeHelper_.addSound(name);
    soundTimeHelper_.playSound(startGameBGMusicFlg_);
}

void GameLogicEngine::showFaYanAndPaiMaiBtn() {
    speech_.showFaYanAndPaiMaiBtn();
}

void GameLogicEngine::clickPaiMaiFaYanPic() {
    speech_.clickPaiMaiFaYanPic();
}

void GameLogicEngine::clickJieShuFaYanPic(bool fromControl) {
    speech_.clickJieShuFaYanPic(fromControl);
}

void GameLogicEngine::playerSyncIdToClient(const ParsedMessage& message) {
    speech_.playerSyncIdToClient(message);
}

void GameLogicEngine::playerNoStartGameFaYanToClient(const ParsedMessage& message) {
    speech_.playerNoStartGameFaYanToClient(message);
}

void GameLogicEngine::playerSayNameAndPaiMaiToClient(const ParsedMessage& message) {
    speech_.playerSayNameAndPaiMaiToClient(message);
}

void GameLogicEngine::gamePaiMaiNameToPlayer(const ParsedMessage& message) {
    speech_.gamePaiMaiNameToPlayer(message);
}

void GameLogicEngine::playerOverSayToClient(const ParsedMessage& message) {
    speech_.playerOverSayToClient(message);
}

void GameLogicEngine::sayUserIdToPlayer(const ParsedMessage& message) {
    speech_.sayUserIdToPlayer(message);
}

void GameLogicEngine::sayPlayerPic(const ParsedMessage& message) {
    speech_.sayPlayerPic(message);
}

void GameLogicEngine::baiTianFaYanToClient(const ParsedMessage& message) {
    speech_.baiTianFaYanToClient(message);
}

void GameLogicEngine::yiYanToClient(const ParsedMessage& message) {
    if (util::TableVariant::current().voiceRoom) {
        speech_.yiYanToClient(message);
    } else {
        speech_.yiYanToTextClient(message);
    }
}

void GameLogicEngine::baiTianGongGongFaYanToClient(const ParsedMessage& message) {
    votes_.baiTianGongGongFaYanToClient(message);
}

void GameLogicEngine::noPkUserNoFaYanToClient(const ParsedMessage& message) {
    votes_.noPkUserNoFaYanToClient(message);
}

void GameLogicEngine::changWaiFaYanToClient(const ParsedMessage& message) {
    votes_.changWaiFaYanToClient(message);
}

void GameLogicEngine::heiTianSyncToPlayer(const ParsedMessage& message) {
    night_.heiTianSyncToPlayer(message);
}

void GameLogicEngine::zevEduPiaoToClient(const ParsedMessage& message) {
    night_.zevEduPiaoToClient(message);
}

void GameLogicEngine::yanRenPiaoToClient(const ParsedMessage& message) {
    night_.yanRenPiaoToClient(message);
}

void GameLogicEngine::chaRenChairCardToClient(const ParsedMessage& message) {
    night_.chaRenChairCardToClient(message);
}

void GameLogicEngine::sayBaoFeiSyncIdToPlayer(const ParsedMessage& message) {
    night_.sayBaoFeiSyncIdToPlayer(message);
}

void GameLogicEngine::serverGameStateToClient(const ParsedMessage& message) {
    night_.serverGameStateToClient(message);
}

void GameLogicEngine::getServerInjectInfo(const ParsedMessage& message) {
    night_.getServerInjectInfo(message);
}

void GameLogicEngine::touPiaoTimeToPlayer(const ParsedMessage& message) {
    votes_.touPiaoTimeToPlayer(message);
}

void GameLogicEngine::pkInfoToClient(const ParsedMessage& message) {
    votes_.pkInfoToClient(message);
}

void GameLogicEngine::serverPKChairIdToClient(const ParsedMessage& message) {
    votes_.serverPKChairIdToClient(message);
}

void GameLogicEngine::setGameStateMessageToClient(const ParsedMessage& message) {
    votes_.setGameStateMessageToClient(message);
}

void GameLogicEngine::presentToPlayer(const ParsedMessage& message) {
    gifts_.presentToPlayer(message);
}

void GameLogicEngine::biaoQingToPlayer(const ParsedMessage& message) {
    emotes_.biaoQingToPlayer(message);
}

void GameLogicEngine::moFaUserMoneyToPlayer(const ParsedMessage& message) {
    emotes_.moFaUserMoneyToPlayer(message);
}

void GameLogicEngine::requestKickToPlayer(const ParsedMessage& message) {
    kicks_.requestKickToPlayer(message);
}

void GameLogicEngine::userPropose(const ParsedMessage& message) {
    marriage_.userPropose(message);
}

void GameLogicEngine::userMarrySuccess(const ParsedMessage& message) {
    marriage_.userMarrySuccess(message);
}

void GameLogicEngine::kickPlayerByUserName(const std::string& kickUserName) {
    try {
        kicks_.kickPlayerByUserName(kickUserName);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: the kick by name failed: " << error.what());
    }
}

std::vector<std::string> GameLogicEngine::getAllPlayerInfoList() const {
    return gifts_.getAllPlayerInfoList();
}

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
    // The ids compare as texts: "0012" is not the player 12.
    return myUserEntity_ &&
           message.field(kLeavingUserId) == std::to_string(myUserEntity_->getUid());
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
    // Cues of this table must not go on announcing it in the lobby.
    soundTimeHelper_.stopQueue();
    inGame_ = false;
    closeNetConnect();
}

void GameLogicEngine::closeNetConnect() {
    try {
        if (voiceRoom_) {
            voiceRoom_->closeNetConnect();
        }
        phaseClocks_.stopSayTimerHandler();
        auto& screen = gamePane();
        screen.removePlayerBigImages();
        screen.showVideoBGPic();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: closing the voice room failed: " << error.what());
    }
}

void GameLogicEngine::clickOpenMusicBtn() {
    startGameBGMusicFlg_ = true;
    soundTimeHelper_.startPlayBGMusic();
    gamePane().showBgMusic(true);
}

void GameLogicEngine::clickCloseMusicBtn() {
    startGameBGMusicFlg_ = false;
    soundTimeHelper_.closePlayBGMusic();
    gamePane().showBgMusic(false);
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
    chatDisplay_.setLaBaMsg(type, text, nickname);
}

void GameLogicEngine::addAnnouncementChat(const std::string& html) {
    chatDisplay_.addAnnouncementChat(html);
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
