/*
 * Stands between the game server and the table screen. The constructor builds the screen and wires
 * its controls; startGame resets the table's state and routes the server's message kinds to the
 * parts. A routed message first passes admit, which keeps it and stops repeats, and then reaches
 * one part's handler. Taps go to the parts or to short methods here. The parts share the table,
 * player, screen and clocks through context_, and the engine's own writes go through
 * sendXmlToServer, where at most one can wait. leaveTable removes the routes, so table messages
 * act again only after another startGame.
 */
#include "zado/userplayer/GameLogicEngine.h"

#include <array>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/log/Log.h"
#include "zado/socketdata/PopUpText.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/sound/NwSoundHelper.h"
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
constexpr socketdata::FieldName kLeavingUserId = "userId";
constexpr socketdata::FieldName kLeavingUserName = "userName";
constexpr socketdata::FieldName kArrivingUserName = "c1";

// Halfway through a night of the voice variant.
constexpr std::string_view kNightCue = "XunMengChaRen";

// A screen that fails to build leaves the engine without one.
std::shared_ptr<ui::table::TableScreen> buildTableScreen(
    const TableServices& services, std::shared_ptr<killrw::RenWuUtil> renWuUtil,
    const util::TableVariant::Traits& variant) {
    // Having no builder is a quiet case: the engine gets no screen and nothing is logged, unlike a
    // builder that throws.
    if (!services.tableScreen) {
        return nullptr;
    }
    try {
        return services.tableScreen(std::move(renWuUtil), variant);
    } catch (const std::exception& error) {
        ZADO_LOG(Warning, "table engine: the table screen failed: " << error.what());
        return nullptr;
    }
}

}  // namespace

// The array is static, so the returned span stays valid after the call. A kind listed with
// noEffect still passes through admit, which keeps the message and uses up its id.
std::span<const TableRow<GameLogicEngine>> GameLogicEngine::rows() {
    using E = GameLogicEngine;
    // The kinds whose handlers have not come yet have no effect beyond their filter id.
    static const TableRow<E> table[] = {
        {"PlayerOutTable", &E::playerOutTableToClient},
        {"PlayerOutTableGoToDaoJuShangCheng", &E::playerOutTableGoToDaoJuShangChengToClient},
        {"ServerEnterTableMsg", &E::playerEnterTableMsg},
        {"ServerPlayerAgreeStart", &E::noEffect},
        {"SPPic", &E::noEffect},
        {"PublicNotice", &E::noEffect},
    };
    return table;
}

// Members are built in the order the header declares them, not in the order written here:
// services_ must come before context_, whose screen builder reads it, and speakers_ before
// chatRules_. The callbacks given to context_ hold this and are meant for later: endOwnSpeech, for
// one, reaches speech_, which does not exist yet while context_ is being built.
GameLogicEngine::GameLogicEngine(platform::EventLoop& loop, socketdata::MessageRoutes& routes,
                                 std::shared_ptr<socketdata::MessageSink> gameSocket,
                                 TableServices services, const util::TableVariant::Traits& variant,
                                 std::shared_ptr<killrw::RenWuUtil> renWuUtil)
    : loop_(loop),
      routes_(routes),
      gameSocket_(std::move(gameSocket)),
      services_(std::move(services)),
      context_(loop_, variant, buildTableScreen(services_, std::move(renWuUtil), variant),
               {.send = [this](const std::string& xml) { sendXmlToServer(xml); },
                .prompt = [this](const std::string& text) { setMessage(text); },
                .cue = [this](const std::string& cue) { playCue(cue); }},
               {.endOwnSpeech = [this] { clickJieShuFaYanPic(false); },
                .queueNightCue = [this] { playCue(std::string(kNightCue)); }}),
      gameRound_(context_,
                 {.showFaYanAndPaiMaiBtn = [this] { showFaYanAndPaiMaiBtn(); },
                  .refreshSeats =
                      [this] {
                          // This is the same request for the table's players that startGame sends
                          // on entry, so a refresh is answered like an entry.
                          sendXmlToServer(socketdata::SendXmlHelper::buildGetTableMessagePlayerXml(
                              context_.tableIdText(), std::to_string(context_.myUid())));
                      }}),
      chatRules_(context_, speakers_,
                 [this](const std::string& kickUserName) { kickPlayerByUserName(kickUserName); }) {
    setName("gameLogicEngine");
    // The text tables play their background tracks until the menu turns them off.
    startGameBGMusicFlg_ = !variant.voiceRoom;
    // Both are needed, the factory and a voice variant; otherwise no voice room is set here and
    // one can still come through setVoiceRoom.
    if (services_.voiceRoom && variant.voiceRoom) {
        context_.setVoice(
            services_.voiceRoom({loop_, context_.me(), context_.screenView(),
                                 [this](const std::string& text) { setMessage(text); }}));
    }
    soundTimeHelper_.cleanSoundList();
    // Without a screen nothing is wired and the engine has no child. wireTableScreen catches its
    // own failures, so a screen whose wiring stopped half-way is still placed and shown.
    if (const auto& pane = context_.screenView()) {
        wireTableScreen();
        pane->setPosition(0, 0);
        addChild(pane);
    }
}

GameLogicEngine::~GameLogicEngine() = default;

void GameLogicEngine::wireTableScreen() {
    // A failure here leaves the rest of the screen unwired, as nothing could be shown for it.
    try {
        auto& pane = context_.screen();
        controls_ = std::make_unique<TableControls>(pane);
        auto& controls = *controls_;
        const std::string& client = util::ApplicationConst::CLIENTTYPE;
        // CLIENTTYPE holds one value at a time, so the controls for "mobile" and the one for
        // "android" exclude each other; with a third value neither group is wired.
        const bool mobile = client == "mobile";
        // The wiring runs once, from the constructor, so the tests on the variant here and in the
        // two methods called below see the constructor's variant. The one startGame sets later
        // adds or removes no control.
        const auto& variant = context_.variant();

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

        // The constructor has already set the music flag from voiceRoom alone. This goes further
        // and takes the same way as a tap on the switch, so the flag, the track and the switch on
        // the screen start out in agreement. With musicAtStart false in a text room the flag is
        // on, but no track starts until a cue is played.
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
    auto& pane = context_.screen();
    // The action is a pointer to a TableChatRules method, called on chatRules_ when the tap comes.
    // The stored handler copies it and keeps no reference to controls, which is needed only while
    // wiring.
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
        if (!context_.variant().voiceRoom) {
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
    auto& pane = context_.screen();
    // This helper and the next capture local names by reference, so they may be used only during
    // this call. The handlers passed to them run after it has returned and therefore capture this
    // instead.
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
    // Each entry names its button by a pointer to the screen's getter, so a new emote needs an
    // entry and no wiring of its own. The handler keeps a reference to the entry, which must
    // therefore outlive the wiring; looping by value would leave it pointing at a copy that ends
    // with each round.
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
    if (context_.variant().voiceRoom) {
        tap(pane.getMaiXuBtn(), "queue list", [this] { context_.screen().clickPaiMaiInfoBtn(); });
    }
}

void GameLogicEngine::startGame(const std::string& tableId, const std::string& gameRoomIdStr,
                                std::shared_ptr<entity::UserEntity> myUserEntity,
                                const util::TableVariant::Traits& variant) {
    // A write still waiting from the previous table must not reach this one.
    intervalId_.reset();
    // Clearing the old routes first keeps a message from reaching a part twice when a table is
    // entered without a leaveTable in between.
    tableRoutes_.clear();
    // Taken before the variant, the player and the table are touched, because this is the call
    // that throws when there is no screen.
    auto& screen = context_.screen();
    context_.setVariant(variant);
    if (services_.showTableGpuLayer) {
        services_.showTableGpuLayer();
    }
    // Only the ids belong to one visit; lastMessages_ is not cleared and carries over from the
    // table before.
    filterList_.clear();
    // The player must be set before the request at the end, since sendXmlToServer reads the send
    // delay from it.
    context_.setMe(std::move(myUserEntity));
    const auto& me = context_.player();
    const int id = util::NumberText::leadingInt(tableId);
    auto& table = context_.table();
    table.initTableEntity();
    table.setTableId(id);
    // Clocks of an earlier table would otherwise run on into this one; they are stopped before the
    // screen is set up anew.
    context_.clocks().stopAllTimer();
    screen.setCDNUrl(me.getCDNUrl());
    screen.setGameRoomTextUI(tableId, gameRoomIdStr, me.getRequestURL(), me.getGameroomid());
    screen.initNewGameUI(id);
    screen.initAllText(me.getRequestURL());
    if (variant.ownerStarts) {
        screen.showShenFenPaiTextUIByTableId(id);
    }
    // A throw before this point leaves no routes, so a table set up half-way gets no messages. The
    // routes are added before the request goes out, so that the server's answer finds its
    // handlers.
    inGame_ = true;
    addTableRoutes();
    sendXmlToServer(socketdata::SendXmlHelper::buildGetTableMessagePlayerXml(
        std::to_string(id), std::to_string(me.getUid())));
}

// Reads the variant from context_, so startGame has to set it first. The catalogue decides where a
// kind carries its filter id, while the voice flag chooses which rows the chat display and the
// speech part offer.
void GameLogicEngine::addTableRoutes() {
    const auto& variant = context_.variant();
    const auto catalogue = variant.catalogue;
    addRoutes(*this, rows(), catalogue);
    addRoutes(seats_, TableSeats::rows(), catalogue);
    addRoutes(judge_, TableJudge::rows(), catalogue);
    addRoutes(gameRound_, TableGameRound::rows(), catalogue);
    addRoutes(chatDisplay_, TableChatDisplay::rows(variant.voiceRoom), catalogue);
    addRoutes(speech_, TableSpeech::rows(variant.voiceRoom), catalogue);
    addRoutes(night_, TableNight::rows(), catalogue);
    addRoutes(votes_, TableVotes::rows(), catalogue);
    addRoutes(gifts_, TableGifts::rows(), catalogue);
    addRoutes(emotes_, TableEmotes::rows(), catalogue);
    addRoutes(kicks_, TableKicks::rows(), catalogue);
    addRoutes(marriage_, TableMarriage::rows(), catalogue);
}

// The filter position is looked up once per row and stored with the handler, so an arriving
// message needs no lookup. The stored function refers to the part itself, which must outlive the
// route; tableRoutes_ is the last member and so is destroyed before the parts.
template <typename Part>
void GameLogicEngine::addRoutes(Part& part, std::span<const TableRow<Part>> rows,
                                util::TableVariant::Catalogue catalogue) {
    for (const TableRow<Part>& row : rows) {
        const std::size_t filterAt =
            socketdata::XmlDataHelper::filterIdPosition(row.kind, catalogue);
        tableRoutes_.push_back(routes_.add(
            std::string(row.kind),
            [this, &part, handler = row.handler, filterAt](const ParsedMessage& message) {
                // A failure ends this message's handling only; what it changed stays changed.
                try {
                    if (admit(message, filterAt)) {
                        (part.*handler)(message);
                    }
                } catch (const std::exception& error) {
                    ZADO_LOG(Debug,
                             "table engine: " << message.kind() << " failed: " << error.what());
                }
            }));
    }
}

// Repeats are kept among the last messages too, since the filter is asked only at the end.
// Position 0 stands for a kind without a filter id, which passes each time. With another position
// the field there is checked, and an empty or already used id returns false, so the handler does
// not run.
bool GameLogicEngine::admit(const ParsedMessage& message, std::size_t filterAt) {
    // With 64 messages kept, the 65th pushes out the first and goes to the back, so the count
    // stays at 64 and the order stays oldest first.
    if (lastMessages_.size() == kKeptMessages) {
        // The oldest message's room takes the new one, so a full memory allocates nothing.
        ParsedMessage recycled = std::move(lastMessages_.front());
        lastMessages_.pop_front();
        recycled = message;
        lastMessages_.push_back(std::move(recycled));
    } else {
        lastMessages_.push_back(message);
    }
    // The id is used up before the handler runs, so a handler failing half-way acts once too.
    return filterAt == 0 || filterList_.checkFilter(message.field(filterAt));
}

void GameLogicEngine::noEffect(const ParsedMessage&) {}

// The music switch is read at each cue, so turning it off takes effect from the next cue without
// touching those already queued.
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

// The failure stops here, so the chat command or dialog that asked for the kick carries on after
// it.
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

// An arrival only adds its line to the chat; the seats are not changed here.
void GameLogicEngine::playerEnterTableMsg(const ParsedMessage& message) {
    addPresenceLine(message.field(kArrivingUserName), "进入房间");
}

// The name passes through both chat helpers before it enters the markup, while the action is
// inserted as it stands, so callers pass fixed words. If the helpers leave the name Ann as it is,
// an arrival reads 【信息】：Ann进入房间.
void GameLogicEngine::addPresenceLine(std::string_view userName, std::string_view action) {
    constexpr std::string_view kOpen = "<p><font size=\"+1\" color=\"#00d8ff\">【信息】：";
    constexpr std::string_view kClose = "</font></p>";
    const std::string name =
        util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(userName));
    // Each leaving and arrival writes one: in one buffer.
    std::string line;
    line.reserve(kOpen.size() + name.size() + action.size() + kClose.size());
    line.append(kOpen).append(name).append(action).append(kClose);
    context_.screen().addChatText(line);
}

bool GameLogicEngine::isOwn(const ParsedMessage& message) const {
    // The ids compare as texts: "0012" is not the player 12.
    const auto& me = context_.me();
    // While no player is set, no leaving counts as the own one.
    return me && message.field(kLeavingUserId) == std::to_string(me->getUid());
}

// The first half of both leavings. The announce flag decides only about the chat line; playerLeft
// runs either way. The result tells the caller whether to go on with the player's own exit or to
// stop because somebody else left.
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
    // This handler is itself called from one of the routes that leaveTable clears, so the message
    // is not read after this point.
    leaveTable();
    sound::NwSoundHelper::stopAllSound();
    // Raised last, so a listener finds the clocks stopped, the routes gone and getInGame false.
    dispatchEvent(util::DefinitionEventName::BACKCHOICETABLE);
}

// One true condition is enough. A leaving goes unannounced only when all four fail: with
// getGameStart 1, chair card "3", isWanJia true and getSiWang 0 the result is false, and
// takeLeaving updates the seats without a chat line.
bool GameLogicEngine::seesShopLeaving() const {
    const auto& table = context_.table();
    return table.getGameStart() == 0 || table.getChairCard() == "0" ||
           !table.isWanJia(context_.myUid()) || table.getSiWang() == 1;
}

void GameLogicEngine::playerOutTableGoToDaoJuShangChengToClient(const ParsedMessage& message) {
    // The argument is worked out before takeLeaving starts, so the choice rests on the table as it
    // was before playerLeft changes the seats.
    if (!takeLeaving(message, seesShopLeaving())) {
        return;
    }
    // The ordinary leaving does not do this. The id is stored before the event goes out, so its
    // listeners can already read from the player which table was left.
    context_.player().setTableId(context_.table().getTableId());
    leaveTable();
    dispatchEvent(util::DefinitionEventName::GOTODAOJUSHANGCHENG);
}

// The routes go first, so that no further table message acts on a table being closed.
// closeNetConnect comes last: it catches its own failures, and by then inGame_ is already false.
void GameLogicEngine::leaveTable() {
    tableRoutes_.clear();
    context_.clocks().stopAllTimer();
    // Cues of this table must not go on announcing it in the lobby.
    soundTimeHelper_.stopQueue();
    inGame_ = false;
    closeNetConnect();
}

// The steps share one try, so a failure skips the ones after it. Without a screen the voice room
// is closed and the speaking clock stopped before context_.screen() throws; the failure is logged
// and the caller goes on.
void GameLogicEngine::closeNetConnect() {
    try {
        if (const auto& voice = context_.voice()) {
            voice->closeNetConnect();
        }
        context_.clocks().stopSayTimerHandler();
        auto& screen = context_.screen();
        screen.removePlayerBigImages();
        screen.showVideoBGPic();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: closing the voice room failed: " << error.what());
    }
}

void GameLogicEngine::clickOpenMusicBtn() {
    // Set before the track and the screen, so later cues follow the player's choice even if one of
    // those steps throws.
    startGameBGMusicFlg_ = true;
    soundTimeHelper_.startPlayBGMusic();
    context_.screen().showBgMusic(true);
}

void GameLogicEngine::clickCloseMusicBtn() {
    startGameBGMusicFlg_ = false;
    soundTimeHelper_.closePlayBGMusic();
    context_.screen().showBgMusic(false);
}

void GameLogicEngine::setMessage(const std::string& text) const {
    // The prompt is optional; without one the text is dropped.
    if (services_.prompt) {
        services_.prompt(text);
    }
}

// Nothing is closed here. The routes have to stay until the server's "PlayerOutTable" arrives,
// whose handler then does the leaving.
void GameLogicEngine::clickTuiChuGameBtn() {
    sendXmlToServer(socketdata::SendXmlHelper::buildClientTuiChuXml(
        context_.tableIdText(), std::to_string(context_.myUid()),
        std::to_string(context_.table().getChairId()),
        entity::GameSyncEntity::written(context_.tokens().getTuiChuSyncId())));
}

void GameLogicEngine::clickXiaoLaBaBtn() {
    speakers_.sendXiaoLaBaInfo(context_.screen().getChatText());
}

void GameLogicEngine::clickNightXiaoLaBaBtn() {
    // The night button sets the chat type first and is otherwise the ordinary speaker button,
    // reading the same chat text.
    context_.screen().setChatType(3);
    clickXiaoLaBaBtn();
}

void GameLogicEngine::clickRoomLabaBtn() {
    speakers_.sendXiaoLaBaInfo(context_.screen().getTextRoomChat());
}

void GameLogicEngine::clickDaLaBaBtn() {
    speakers_.sendDaLaBaInfo(context_.screen().getChatText());
}

void GameLogicEngine::clickMsgQDBtnPic() {
    speakers_.clickDiaDaLaBaBtnPic();
}

void GameLogicEngine::sendXmlToServer(const std::string& xml) {
    // Dropping the waiting write comes before every other test, so it is gone even when the new
    // one is sent at once or there is no socket. With a delay of 2, a write at 0 ms and another at
    // 500 ms send only the second, at 2500 ms.
    intervalId_.reset();
    if (!gameSocket_) {
        return;
    }
    // No player, a zero or a negative delay all mean sending at once.
    const int delaySeconds = context_.me() ? context_.me()->getDelaytime() : 0;
    if (delaySeconds <= 0) {
        gameSocket_->sendXmlToServer(xml);
        return;
    }
    // The cast comes before the multiplication, which would overflow a 32-bit int from 2147484
    // seconds on. The waiting call owns a share of the socket and a copy of the text, as the
    // caller's string may be gone by the time it runs.
    intervalId_ = loop_.callLater(static_cast<int64_t>(delaySeconds) * 1000,
                                  [socket = gameSocket_, xml] { socket->sendXmlToServer(xml); });
}

void GameLogicEngine::tanChuMessToPlayer(const std::string&, const std::string& userId,
                                         const std::string& text, const std::string& filterId) {
    using socketdata::PopUpText;
    // These notices share filterList_ with the routed table messages, so an id used by either is
    // spent for both. It is spent before the user is compared, even when the notice is for
    // somebody else. An empty id ends the call, whereas a routed kind without an id passes admit.
    if (!filterList_.checkFilter(filterId)) {
        return;
    }
    if (!context_.isMe(util::NumberText::leadingInt(userId))) {
        return;
    }
    auto& screen = context_.screen();
    // The text itself tells which action the server has recorded, and the controls for that action
    // are then taken off the screen. Other kinds of text change no control.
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
    // Asked apart from the kind above: a text can remove controls and also be shown, and an empty
    // result means there is nothing to prompt.
    if (const auto shown = PopUpText::shownText(text); !shown.empty()) {
        setMessage(std::string(shown));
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
        auto& table = context_.table();
        // User id 0 changes nothing, even at a seat whose stored id is 0. A user found at chair 2
        // has the win and charm values of chair 2 replaced; one who is not seated changes no
        // chair.
        if (table.getUidByChairId(chairId) == userId && userId != 0) {
            table.setWinByChairId(chairId, win);
            table.setCharmByChairId(chairId, charm);
        }
    }
}

void GameLogicEngine::showGameOverMsgDiaUI(const std::string& html) {
    context_.screen().showGameOverMsgDiaUI(html);
}

}  // namespace zado::userplayer
