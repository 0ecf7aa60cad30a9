/*
 * Runs the lobby by adding views to this sprite and removing them as the player moves between hall
 * and table. Control arrives by calls from the shell, by events of the lobby shell, tab bar and
 * table engine, and by server messages handed on by the routes. startChoiceSeat builds the
 * screens, initChoiceSeat then takes the routes and asks for the catalogue, and
 * initGameLogicEngine must have run before a seat message can open a table. Table strings gather
 * in one map until the closing message shows the list. Listeners and timers are held as
 * subscription members.
 */
#include "zado/userplayer/ChoiceSeat.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

#include "common/util/StaticGpuPaneContainer.h"
#include "platform/log/Log.h"
#include "zado/common/PublicCommonEntity.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/socketdata/TableStatus.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/userplayer/GameLogicEngine.h"
#include "zado/userplayer/TableEntryCheck.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/GradeCount.h"
#include "zado/util/StaticReset.h"

namespace zado::userplayer {

namespace {

using common::PublicCommonUICollection;
using socketdata::ParsedMessage;
using ui::shell::BottomFunctionUI;

// A table string's key in the catalogue.
std::string chairStatusKey(long long tableId) {
    // Table 7 becomes "chairStatus7", the key form in which the lobby shell receives the map.
    return "chairStatus" + std::to_string(tableId);
}

}  // namespace

// The lambdas read the members when called, because record, shell and engine are still null here
// and the engine is replaced at each login. accountNotices_ also takes feedback_, which is
// declared before it and therefore already bound.
ChoiceSeat::ChoiceSeat(platform::EventLoop& loop, roles::ShellFeedback& feedback,
                       socketdata::MessageRoutes& routes, LobbyShellFactory lobbyShells,
                       TableServices tables)
    : loop_(loop),
      feedback_(feedback),
      routes_(routes),
      lobbyShells_(std::move(lobbyShells)),
      tables_(std::move(tables)),
      accountNotices_({[this] { return userEntity_.get(); }, [this] { return lobbyShell_.get(); },
                       [this] { return static_cast<TableNotices*>(gameLogicEngine_.get()); }},
                      feedback_) {
    setName("choiceSeat");
}

ChoiceSeat::~ChoiceSeat() = default;

// Call this before startChoiceSeat: the shell is given the record and the catalogue holder while
// it is built, and a later call here does not pass new ones on to it.
void ChoiceSeat::setChoiceSeat(std::shared_ptr<entity::UserEntity> userEntity,
                               std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
    userEntity_ = std::move(userEntity);
    renWuUtil_ = std::move(renWuUtil);
    common::PublicCommonEntity::setMyUserEntity(userEntity_);
}

// Changes roomVariant_ only. Tables start with variant_, which initGameLogicEngine sets, so
// choosing another room leaves the existing engine's variant alone.
void ChoiceSeat::setVariant(const util::TableVariant::Traits& variant) {
    roomVariant_ = variant;
    if (lobbyShell_) {
        lobbyShell_->setVariant(variant);
    }
    if (bottomFunctionUI_) {
        bottomFunctionUI_->setVariant(variant);
    }
}

void ChoiceSeat::startChoiceSeat() {
    buildLobbyShell();
    bottomFunctionUI_ = std::make_shared<BottomFunctionUI>(roomVariant_);
    bottomFunctionUI_->placeOnBottomEdge();
    addChild(bottomFunctionUI_);
    discoverTab_ = bottomFunctionUI_->addEventListener(BottomFunctionUI::CLICK_DISCOVER_NORMAL,
                                                       [this] { clickDiscoverNormal(); });
    lobbyTab_ = bottomFunctionUI_->addEventListener(BottomFunctionUI::CLICK_LOBBY_NORMAL,
                                                    [this] { clickLobbyNormal(); });
    personalTab_ = bottomFunctionUI_->addEventListener(
        BottomFunctionUI::CLICK_PERSONAL_NORMAL, [this] { clickBottomFunction(PERSONAL_PAGE); });
    if (userEntity_) {
        // The probe starts from the loop's clock in milliseconds, so a latency can only be taken
        // against a reading of that same clock.
        userEntity_->setWangSu0(static_cast<double>(loop_.nowMs()));
    }
}

// A missing factory or a null shell leaves the lobby without a shell and is no failure; a shell
// without a view, or an exception from any step, ends the lobby.
void ChoiceSeat::buildLobbyShell() {
    if (!lobbyShells_) {
        return;
    }
    try {
        auto shell = lobbyShells_(renWuUtil_);
        if (!shell) {
            return;
        }
        if (!shell->view()) {
            throw std::runtime_error("the lobby shell has no view");
        }
        const auto view = shell->view();
        view->setPosition(0, 0);
        shell->setMyUserEntity(userEntity_);
        shell->setVariant(roomVariant_);
        addChild(view);
        quickEnter_ = view->addEventListener(util::DefinitionEventName::QuickEnterGameEvent,
                                             [this] { quickEnterGameEvent(); });
        divorce_ = view->addEventListener(util::DefinitionEventName::KILLGAMELIHUNSUCCESS,
                                          [this] { updateUserBanLv(); });
        selectGame_ = view->addEventListener(ui::lobby::LobbyShell::Events::kSelectGame,
                                             [this] { clickSelectGameEvent(); });
        // The member is set last, so the other methods, which test it for null, find a shell only
        // after all the steps above have succeeded.
        lobbyShell_ = std::move(shell);
    } catch (const std::exception& error) {
        ZADO_LOG(Warning, "lobby: the lobby shell could not be built: " << error.what());
        // initChoiceSeat reads this flag and then skips the catalogue request, since the lobby is
        // already ending.
        lobbyShellFailed_ = true;
        // A blank lobby would hold the player; the caller's steps run to their end first.
        failLobbyLater();
    }
}

void ChoiceSeat::failLobbyLater() {
    lobbyFailure_ = loop_.callLater(0, [this] {
        // Otherwise the catalogue timeout could still run out and report the failure a second
        // time.
        catalogueWatch_.reset();
        // The shell may drop this controller: nothing of it is touched after.
        dispatchEvent(LOBBY_DATA_FAILED);
    });
}

// buildLobbyShell does not hand the socket over, so the shell gets it only from a call made after
// it was built. An engine takes the socket at construction and is not updated here.
void ChoiceSeat::setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) {
    gameSocket_ = std::move(gameSocket);
    if (lobbyShell_) {
        lobbyShell_->setGameSocket(gameSocket_);
    }
}

void ChoiceSeat::clickBottomFunction(const std::string& page) {
    // The table list never shows over another tab; only the lobby tab brings it back.
    clearGpuLayer();
    shownPage_ = page;
    if (lobbyShell_) {
        lobbyShell_->showFunctionUI(page);
    }
}

// The order matters: clickBottomFunction clears the GPU layer, so the table list has to be put
// back after it.
void ChoiceSeat::clickLobbyNormal() {
    clickBottomFunction(HALL_PAGE);
    showGpuHolder();
}

// The routes are taken before the request goes out, so that the reply finds its handlers. They are
// taken even when the lobby has failed or has no record.
void ChoiceSeat::initChoiceSeat() {
    addRoutes();
    if (lobbyShellFailed_ || !userEntity_) {
        return;
    }
    feedback_.setSysMessage(LOADING_TEXT);
    sendXmlToServer(socketdata::SendXmlHelper::buildGetChairStatusDataXml(userEntity_->getUid()));
    // Stopped by the catalogue's closing message, by a seat message or by the failure event
    // itself.
    catalogueWatch_ = loop_.callLater(CATALOGUE_TIMEOUT_MS, [this] {
        ZADO_LOG(Warning,
                 "lobby: no complete table catalogue within " << CATALOGUE_TIMEOUT_MS << " ms");
        failLobbyLater();
    });
}

void ChoiceSeat::addRoutes() {
    // Filled rows mean the routes are already taken; adding them again on a second call would
    // register each handler twice.
    if (!routeRows_.empty()) {
        return;
    }
    const std::pair<std::string_view, Handler> lobbyRows[] = {
        {"FourChairStatusData", &ChoiceSeat::setFourchairStatusData},
        {"FourChairStatusDataOver", &ChoiceSeat::fourChairStatusDataOver},
        {"TableStatusDataToClient", &ChoiceSeat::tableChoiceMessageInfoToClient},
        {"TableIpFail", &ChoiceSeat::ipRestrictionFailToClient},
        {"UserMax", &ChoiceSeat::maxUserMessage},
        {"SitDownTable", &ChoiceSeat::sitDownTable},
    };
    for (const auto& [kind, handler] : lobbyRows) {
        // The init-capture copies the member pointer into the lambda, which outlives the local
        // table of rows.
        addRoute(kind, [this, handler = handler](const ParsedMessage& m) { (this->*handler)(m); });
    }
    for (const auto& [kind, handler] : AccountNotices::rows()) {
        addRoute(kind, [this, handler = handler](const ParsedMessage& m) {
            (accountNotices_.*handler)(m);
        });
    }
}

void ChoiceSeat::addRoute(std::string_view kind,
                          std::function<void(const ParsedMessage&)> handler) {
    routeRows_.push_back(
        routes_.add(std::string(kind), [handler = std::move(handler)](const ParsedMessage& m) {
            // A failure ends this message's handling only; what it changed stays changed.
            try {
                handler(m);
            } catch (const std::exception& error) {
                ZADO_LOG(Debug, "lobby: " << m.kind() << " failed: " << error.what());
            }
        }));
}

void ChoiceSeat::setFourchairStatusData(const ParsedMessage& message) {
    storeTableStrings(message, 4);
}

// The last strings are stored before the list is shown, because the shell is handed the whole map.
// The catch here is needed: the one in addRoute would merely log the error, leaving the lobby
// waiting with its timer already stopped. The loading text goes only when the list call has
// returned normally.
void ChoiceSeat::fourChairStatusDataOver(const ParsedMessage& message) {
    storeTableStrings(message, 3);
    catalogueWatch_.reset();
    try {
        showTableList(message);
    } catch (const std::exception& error) {
        ZADO_LOG(Warning, "lobby: the table list could not be built: " << error.what());
        failLobbyLater();
        return;
    }
    feedback_.removeSysMessage();
}

// Each group spans four ids: group 0 holds tables 1 to 4, group 2 holds 9 to 12, and group 2499
// ends at 10000, the highest id kept. With three strings, group 2 fills only 9 to 11.
void ChoiceSeat::storeTableStrings(const ParsedMessage& message, int strings) {
    // Wide enough that no group id of the server overflows.
    const long long firstTable = 4LL * message.wholeNumber("groupId") + 1;
    for (int k = 0; k < strings; ++k) {
        // Tables no room holds are never read; a server that sends them cannot grow the store.
        const long long tableId = firstTable + k;
        if (tableId < 1 || tableId > MAX_TABLE_ID) {
            continue;
        }
        const std::string name = "tableStr" + std::to_string(k);
        if (const auto kept =
                socketdata::TableStatus::keptPart(message.field(std::string_view(name)))) {
            allTableStatusData_[chairStatusKey(tableId)] = std::string(*kept);
        } else {
            ZADO_LOG(Debug, "lobby: table " << tableId << " has an overlong string, shown empty");
            // Erasing also drops a string kept from an earlier message, which would otherwise pass
            // for the table's present state.
            allTableStatusData_.erase(chairStatusKey(tableId));
        }
    }
}

// The init flag lets the list be built once per shell; a later closing message still updates the
// map but returns here. The flag is set after the build, so an exception leaves it unset.
void ChoiceSeat::showTableList(const ParsedMessage& message) {
    if (!lobbyShell_ || lobbyShell_->getInitFlag()) {
        return;
    }
    lobbyShell_->setGameAllTableMessageInfo(message.wholeNumber("count"), allTableStatusData_,
                                            userEntity_ ? userEntity_->getRequestURL() : "");
    lobbyShell_->setInitFlag(true);
    showGpuHolder();
}

void ChoiceSeat::clearGpuLayer() {
    if (const auto& root = ::common::util::StaticGpuPaneContainer::Gpu_Pane) {
        root->clearGpuUI();
    }
}

void ChoiceSeat::showGpuHolder() {
    if (const auto& root = ::common::util::StaticGpuPaneContainer::Gpu_Pane) {
        root->showGpuUI(gameGpuUI);
    }
    // The holder still shows the table's view after a game until the lobby's is put back.
    if (gameGpuUI) {
        gameGpuUI->showGameLobbyGpuUI();
    }
}

// Goes to the shell alone, so the map keeps the catalogue's strings. An overlong update is dropped
// whole and the shell is not called, whereas an overlong catalogue string empties its entry.
void ChoiceSeat::tableChoiceMessageInfoToClient(const ParsedMessage& message) {
    const auto kept = socketdata::TableStatus::keptPart(message.field("tableData"));
    if (!kept) {
        ZADO_LOG(Debug, "lobby: dropped a table update with an overlong string");
        return;
    }
    if (lobbyShell_) {
        lobbyShell_->setTableChoiceMessageInfo(message.wholeNumber("tableId"), std::string(*kept));
    }
}

void ChoiceSeat::ipRestrictionFailToClient(const ParsedMessage&) {
    feedback_.removeSysMessage();
    feedback_.setMessage(SAME_IP_TEXT);
}

void ChoiceSeat::maxUserMessage(const ParsedMessage& message) {
    if (!inGame()) {
        // For this kind of message the field holds the prompt's text, shown as it stands.
        feedback_.setMessage(std::string(message.field("tableId")));
    }
}

// Swaps the lobby's views for the engine's. It needs an engine and a record, and a repeated seat
// message during a game is ignored.
void ChoiceSeat::sitDownTable(const ParsedMessage& message) {
    if (!gameLogicEngine_ || gameLogicEngine_->getInGame() || !userEntity_) {
        return;
    }
    // The player may be seated before the catalogue is complete; the timeout would then end the
    // lobby in the middle of a game.
    catalogueWatch_.reset();
    feedback_.removeSysMessage();
    if (lobbyShell_) {
        removeChild(lobbyShell_->view().get());
    }
    removeChild(bottomFunctionUI_.get());
    try {
        gameLogicEngine_->startGame(std::string(message.field("tableId")),
                                    std::string(message.field("gameRoomIdStr")), userEntity_,
                                    variant_);
    } catch (const std::exception& error) {
        // A table that cannot be shown would hold the player on an empty screen.
        ZADO_LOG(Warning, "lobby: the table could not be opened: " << error.what());
        // The lobby's views were removed above, so they have to be put back before the prompt. The
        // engine has not been added as a child at this point.
        backChoice();
        feedback_.setMessage(TABLE_FAILED_TEXT);
        return;
    }
    addChild(gameLogicEngine_);
    PublicCommonUICollection::setLaBaWidth(TABLE_LA_BA_WIDTH, false);
}

bool ChoiceSeat::inGame() const {
    return gameLogicEngine_ && gameLogicEngine_->getInGame();
}

void ChoiceSeat::initGameLogicEngine(const util::TableVariant::Traits& variant) {
    // Each login reply builds the engine anew; one of an earlier login leaves with its table.
    if (gameLogicEngine_ && gameLogicEngine_->parent() == this) {
        backChoice();
    }
    if (gameLogicEngine_ && gameLogicEngine_->getInGame()) {
        gameLogicEngine_->leaveTable();
    }
    // Drops the listeners on the old engine before those of the new one are added.
    backFromTable_.clear();
    variant_ = variant;
    gameLogicEngine_ = std::make_shared<GameLogicEngine>(loop_, routes_, gameSocket_, tables_,
                                                         variant_, renWuUtil_);
    gameLogicEngine_->setPosition(0, 0);
    backFromTable_.push_back(gameLogicEngine_->addEventListener(
        util::DefinitionEventName::BACKCHOICETABLE, [this] { backChoice(); }));
    // There is no shop yet: the player goes back to the lobby hall, from where the table can be
    // entered again.
    backFromTable_.push_back(gameLogicEngine_->addEventListener(
        util::DefinitionEventName::GOTODAOJUSHANGCHENG, [this] { backChoice(); }));
}

void ChoiceSeat::closeNetConnect() {
    if (gameLogicEngine_) {
        gameLogicEngine_->closeNetConnect();
    }
}

// The common way back for the engine's two leave events, a table that failed to open and a new
// login. The grade is set again from the score, which a game may have changed. The tab bar is
// added after the shell's view, as in startChoiceSeat.
void ChoiceSeat::backChoice() {
    removeChild(gameLogicEngine_.get());
    if (lobbyShell_) {
        if (userEntity_) {
            lobbyShell_->setLobbyGrade(userEntity_->getScore());
        }
        addChild(lobbyShell_->view());
    }
    showGpuHolder();
    if (bottomFunctionUI_) {
        addChild(bottomFunctionUI_);
    }
    PublicCommonUICollection::setLaBaWidth(LOBBY_LA_BA_WIDTH, true);
}

void ChoiceSeat::showBottomFunctionUI() {
    if (!bottomFunctionUI_) {
        return;
    }
    bottomFunctionUI_->showPersonalOrBackBtnNormal();
    // Undoes the hiding done by clickSelectGameEvent.
    bottomFunctionUI_->setVisible(true);
    bottomFunctionUI_->clickLobbyNormal();
}

void ChoiceSeat::showGameRoomInfo(const ui::shell::EventInfoObject& request) {
    checkTable(request, &TableEntryCheck::voiceRoom);
}

void ChoiceSeat::showTextGameRoomInfo(const ui::shell::EventInfoObject& request) {
    checkTable(request, &TableEntryCheck::textRoom);
}

// The function pointer picks the voice or the text rules; the rest is common to both. A table id
// of -1 means that no table is chosen.
void ChoiceSeat::checkTable(const ui::shell::EventInfoObject& request,
                            TableEntryCheck::Result (*check)(const TableEntryCheck::Table&)) {
    if (request.tableId == -1 || !userEntity_) {
        return;
    }
    // Cleared first, so that after a refusal no question about an earlier table remains.
    enterRoomInfo.clear();
    const auto result =
        check({request.tableId, request.quYu, util::GradeCount::getGrade(userEntity_->getScore()),
               userEntity_->getRequestURL(), userEntity_->getGameroomid()});
    if (const auto* refusal = std::get_if<TableEntryCheck::Refusal>(&result)) {
        feedback_.setMessage(refusal->prompt);
        return;
    }
    // The text must be in place before the event, whose listeners are told by it that the question
    // is ready.
    enterRoomInfo = std::get<TableEntryCheck::Question>(result).text;
    dispatchEvent(SHOW_ENTER_GAME_ROOM_INFO);
}

void ChoiceSeat::enterGameRoom(const ui::shell::EventInfoObject& request) {
    sendSeatRequest(request.tableId);
}

void ChoiceSeat::quickEnterGameEvent() {
    if (lobbyShell_) {
        // Quick entry asks for the shell's selected table directly, without the grade check or the
        // question.
        sendSeatRequest(lobbyShell_->getSelTableId());
    }
}

// Only asks: the table opens when the server's seat message reaches sitDownTable.
void ChoiceSeat::sendSeatRequest(int tableId) {
    if (tableId == -1 || !userEntity_) {
        return;
    }
    sendXmlToServer(socketdata::SendXmlHelper::buildUserSelectGameTableXml(
        userEntity_->getUid(), std::to_string(tableId), "", "enter"));
}

void ChoiceSeat::showGameOverMsgDiaUI(const std::string& text) {
    // The table's dialog serves only a record that keeps a table for the way back; even then
    // it shows only where the table screen is shown, as the road to the shop leads back to the
    // lobby here.
    const bool keepsTable = userEntity_ && userEntity_->getTableId() != -1;
    if (keepsTable && gameLogicEngine_ && gameLogicEngine_->parent() == this) {
        gameLogicEngine_->showGameOverMsgDiaUI(text);
        return;
    }
    // Built on first need and then reused. The shield is constructed from the dialog and declared
    // after it, so it is destroyed first.
    if (!msgDiaUI_) {
        msgDiaUI_ = std::make_shared<ui::shell::MsgDiaUI>();
        ui::shell::DialogParts::centreOnDesignArea(*msgDiaUI_);
        msgDiaShield_.emplace(*msgDiaUI_, loop_);
    }
    // Taking the dialog out and adding it again makes it the newest child, after any views added
    // since it was last shown.
    removeChild(msgDiaUI_.get());
    msgDiaUI_->setUIText(text);
    addChild(msgDiaUI_);
}

void ChoiceSeat::setMyRW() {
    if (lobbyShell_ && userEntity_) {
        lobbyShell_->setMyRW(*userEntity_);
    }
}

void ChoiceSeat::showDialogPic() {
    accountNotices_.showDialogPic();
}

void ChoiceSeat::updateUserBanLv() {
    if (userEntity_) {
        sendXmlToServer(socketdata::SendXmlHelper::buildUpdateUserBanLvXml(userEntity_->getUid()));
    }
}

void ChoiceSeat::clickSelectGameEvent() {
    if (bottomFunctionUI_) {
        bottomFunctionUI_->setVisible(false);
    }
    shownPage_.clear();
    clearGpuLayer();
    sound::NwSoundHelper::stopAllSound();
    // Dispatched last, so that the bar, page, GPU layer and sound are already reset when the
    // listeners run.
    dispatchEvent(util::DefinitionEventName::BACKGAMELOBBY);
}

// Without a socket the request is dropped silently, so callers need no check of their own.
void ChoiceSeat::sendXmlToServer(const std::string& xml) {
    if (gameSocket_) {
        gameSocket_->sendXmlToServer(xml);
    }
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kGpuHolderReset{&ChoiceSeat::reset};

}  // namespace zado::userplayer
