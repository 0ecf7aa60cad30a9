/*
 * Owns the menu, role, chat and dialog views that a table screen hosts, and decides where each
 * lies in that screen's child list. Most show methods fill a view first and then place it, either
 * on top of everything or on a dialog layer whose open members are remembered. Taps and events
 * from these views are either handled here or raised again on the screen for the engine. The views
 * are kept and reused, so whether one is open is judged by its parent being the screen, not by a
 * flag.
 */
#include "zado/ui/table/GamePaneParts.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {
namespace {

using shell::DialogParts;

}  // namespace

GamePaneParts::GamePaneParts(platform::Sprite& screen, const util::TableVariant::Traits& variant,
                             std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                             platform::EventLoop& loop)
    : screen_(screen),
      background_(std::make_shared<GameRoomBGUI>(variant)),
      menu_(std::make_shared<GameBtnMenuUI>(variant)),
      kick_(std::make_shared<FZKickDiaUI>(loop)),
      queueList_(std::make_shared<PaiMaiInfoUI>(loop)),
      spectatorList_(std::make_shared<GamePangGuanZheUI>(loop)),
      gameOver_(std::make_shared<GameOverMsgDiaUI>(loop)),
      profile_(std::make_shared<XingXiangDialogUI>(loop)) {
    background_->setName("GameRoomBGUI");
    background_->setBG(0);
    roleIcon_->setName("ShenFenUI");
    // Hidden until showShenFen has given it a card. That method sets the card before it makes the
    // icon visible, so an icon without a role does not appear.
    roleIcon_->setVisible(false);
    roleName_->setName("RoomShenFenTextUI");
    roleStrip_->setName("ShenFenPaiUI");
    micPanel_->setName("GameSetForm");
    menu_->setName("GameBtnMenuUI");
    kick_->setName("FZKickDiaUI");
    // Built in the body, after the role views have been named, because its callback runs
    // raiseOwnRole, which places those views. The callback captures this, so the chat host must
    // not outlive the object.
    chat_ = std::make_unique<TableChatHost>(
        screen_, variant, std::move(chatPane), [this] { raiseOwnRole(); }, loop);
    listen();
}

// Five events are passed on to the screen under their own names; the lists, the menu's closing and
// the proposal's answers are dealt with here. The callbacks capture this, so their subscriptions
// are stored in the object itself.
void GamePaneParts::listen() {
    using Events = TableScreen::Events;
    raiseOnScreen(*kick_, Events::kOwnerKickConfirmed);
    raiseOnScreen(*kick_, Events::kPropKickConfirmed);
    raiseOnScreen(*kick_, Events::kVoteKickConfirmed);
    raiseOnScreen(*menu_, Events::kMusicOffTapped);
    raiseOnScreen(*menu_, Events::kMusicOnTapped);
    subscriptions_.push_back(
        menu_->addEventListener(GameBtnMenuUI::kPangGuanZheEvent, [this] { showPangGuanZhe(); }));
    subscriptions_.push_back(
        menu_->addEventListener(GameBtnMenuUI::kPaiMaiInfoEvent, [this] { showPaiMaiInfo(); }));
    subscriptions_.push_back(menu_->addEventListener(GameBtnMenuUI::kCloseEvent,
                                                     [this] { menu_->closeGameBtnMenuUI(); }));
    subscriptions_.push_back(proposal_->getAgreeBtn()->onTap([this] {
        // Detached before the event is raised: a listener that opens a new proposal at once reuses
        // this form, and detaching afterwards would take the new one away.
        DialogParts::detach(*proposal_);
        screen_.dispatchEvent(Events::kMarriageAgreed);
    }));
    subscriptions_.push_back(
        proposal_->getNoAgreeBtn()->onTap([this] { DialogParts::detach(*proposal_); }));
}

// The callback keeps the name as a string_view, so the characters must outlive the subscription.
// Named constants do; a temporary string would not.
void GamePaneParts::raiseOnScreen(platform::EventDispatcher& source, std::string_view event) {
    subscriptions_.push_back(source.addEventListener(event, [this, event] {
        // A standard exception from a listener on the screen ends here with a log entry, so it
        // does not travel back into the dialog or menu that raised the event.
        try {
            screen_.dispatchEvent(event);
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "table screen event " << event << ": " << error.what());
        }
    }));
}

void GamePaneParts::setGameRoomBG(int flg) {
    // The menu is closed before the change, and the same flag then goes to background and chat,
    // which keeps the two in step.
    menu_->closeGameBtnMenuUI();
    background_->setBG(flg);
    chat_->switchDayNight(flg);
}

void GamePaneParts::toggleMenu() {
    // The parent tells whether the menu is open. A separate flag would go stale, since several
    // other methods here close the menu too.
    if (menu_->parent() == &screen_) {
        menu_->closeGameBtnMenuUI();
    } else {
        TableViews::putOnTop(screen_, menu_);
    }
}

void GamePaneParts::raiseOwnRole() {
    TableViews::putOnTop(screen_, roleIcon_);
    TableViews::putOnTop(screen_, roleName_);
    // The night panel raises the role over the seats; the open dialogs stay above it.
    for (const auto& dialog : openLayerDialogs()) {
        TableViews::putOnTop(screen_, dialog);
    }
}

std::vector<std::shared_ptr<platform::DisplayObject>> GamePaneParts::openLayerDialogs() {
    std::vector<std::shared_ptr<platform::DisplayObject>> open;
    // Collects and tidies in one pass: a dialog that is gone or no longer on the screen is
    // dropped, the others are returned in the order they were opened. The list holds weak
    // pointers, so it keeps no dialog alive.
    std::erase_if(layerDialogs_, [&](const std::weak_ptr<platform::DisplayObject>& kept) {
        auto dialog = kept.lock();
        if (dialog == nullptr || dialog->parent() != &screen_) {
            return true;
        }
        open.push_back(std::move(dialog));
        return false;
    });
    return open;
}

void GamePaneParts::putOnDialogLayer(const std::shared_ptr<platform::DisplayObject>& dialog) {
    // Must come first. Off the screen, the dialog's old entry is dropped by openLayerDialogs, so
    // it is neither listed twice nor counted as lying below itself, and the indexes read
    // afterwards already allow for its removal.
    TableViews::takeOff(dialog);
    std::size_t place = kDialogPosition;
    std::vector<std::shared_ptr<platform::DisplayObject>> below{roleIcon_, roleName_};
    for (auto& open : openLayerDialogs()) {
        below.push_back(std::move(open));
    }
    // The place ends up one above the highest of these views, and never below kDialogPosition.
    // With the icon at 70, the name at 71 and an open dialog at 64, it becomes 72, provided
    // kDialogPosition is not higher. Views off the screen have no index to ask for and are
    // skipped.
    for (const auto& view : below) {
        if (view->parent() == &screen_) {
            place =
                std::max(place, static_cast<std::size_t>(screen_.getChildIndex(view.get())) + 1);
        }
    }
    TableViews::insertAt(screen_, dialog, place);
    layerDialogs_.push_back(dialog);
}

void GamePaneParts::showShenFen(const std::string& card) {
    roleIcon_->showShenFen(card);
    roleIcon_->setVisible(true);
    roleName_->setText(card);
}

void GamePaneParts::removeAllShenFen() {
    roleIcon_->removeAllShenFen();
    // Goes through the same call that receives the card in showShenFen, with "-1" standing for no
    // role.
    roleName_->setText("-1");
}

void GamePaneParts::clearSFNumText() {
    using Setter = void (ShenFenPaiUI::*)(const std::string&);
    // The setters share one signature, so a list of member pointers can blank them in a loop. A
    // count is cleared only if its setter is named here.
    for (const Setter set :
         {&ShenFenPaiUI::setSNumText, &ShenFenPaiUI::setJNumText, &ShenFenPaiUI::setMNumText,
          &ShenFenPaiUI::setYNumText, &ShenFenPaiUI::setJJNumText, &ShenFenPaiUI::setTSNumText,
          &ShenFenPaiUI::setEMNumText}) {
        ((*roleStrip_).*set)("");
    }
}

void GamePaneParts::setPaiMaiList(const std::string& names) {
    queueList_->setGamePaiMaiList(names);
    // The names are stored in either case, but drawn only while the list is open. A closed list is
    // drawn by showPaiMaiInfo when it opens; the spectator list works the same way.
    if (queueList_->parent() == &screen_) {
        queueList_->showAllPaiMaiInfo();
    }
}

void GamePaneParts::showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                                    const std::string& userName, int win, int lose,
                                    const std::string& grade, const std::string& familyNickname,
                                    const std::string& spouseName) {
    profile_->showMessage(requestURL, url, uid, userName, win, lose, grade, familyNickname,
                          spouseName);
    TableViews::putOnTop(screen_, profile_);
}

void GamePaneParts::showKickRequestForm(const std::string& kickUserId, const std::string& text) {
    // One form serves every request, so a second request replaces the id and text of one still
    // open, and only the latest can be answered.
    DialogParts::detach(*kickRequest_);
    kickRequest_->setKickUserId(kickUserId);
    kickRequest_->setLabelText(text);
    kickRequest_->showAgreeBtn();
    kickRequest_->showRefuseBtn();
    TableViews::putOnTop(screen_, kickRequest_);
}

void GamePaneParts::showUserProposeNotice(const std::string& userName) {
    DialogParts::detach(*proposal_);
    proposal_->setProposeUsername(userName);
    proposal_->setLabelText(userName);
    proposal_->showAgreeBtn();
    proposal_->showRefuseBtn();
    TableViews::putOnTop(screen_, proposal_);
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
    putOnDialogLayer(spectatorList_);
}

void GamePaneParts::showPaiMaiInfo() {
    menu_->closeGameBtnMenuUI();
    queueList_->showAllPaiMaiInfo();
    putOnDialogLayer(queueList_);
}

void GamePaneParts::showFZKickDiaUI(int mode) {
    menu_->closeGameBtnMenuUI();
    DialogParts::detach(*kick_);
    kick_->showBtn(mode);
    kick_->show();
    putOnDialogLayer(kick_);
}

void GamePaneParts::showGameOverMsgDiaUI(const std::string& html) {
    menu_->closeGameBtnMenuUI();
    // The shell's prompt lies above the whole table, so one still showing from the game (the
    // last vote's "投票成功") would cover the result that ends it and take the player's first
    // tap on its buttons.
    common::PublicCommonUICollection::removePrompt();
    gameOver_->setUIText(html);
    // Placed on top directly and not through putOnDialogLayer, so it is not among the dialogs that
    // raiseOwnRole puts back in order.
    TableViews::putOnTop(screen_, gameOver_);
}

void GamePaneParts::removeDialogs() {
    using View = std::shared_ptr<platform::DisplayObject>;
    // View(...) gives the four different pointer types one common type, which the braced list
    // needs. Entries left in layerDialogs_ do no harm, as the next openLayerDialogs drops whatever
    // is off the screen.
    for (const View& dialog :
         {View(gameOver_), View(spectatorList_), View(kick_), View(queueList_)}) {
        TableViews::takeOff(dialog);
    }
}

}  // namespace zado::ui::table
