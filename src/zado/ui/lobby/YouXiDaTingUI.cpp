/*
 * Runs the game hall: taps on arrows, titles and buttons lead to a new order of the table list, an
 * event or the find-room dialog. The constructor builds the parts and their listeners, but the
 * titles ignore taps until the first list has been built. A change of area ends in the same
 * ordering step as a tap on a title, which marks the title at once and orders the list a moment
 * later. The area shown also decides where quick enter looks and goes along when a found room is
 * entered.
 */
#include "zado/ui/lobby/YouXiDaTingUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/LobbyTableClasses.h"
#include "zado/ui/shell/EventInfoObject.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/NumberText.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::lobby {
namespace {

using platform::ArtLibrary;
using shell::ThreeStatusWithNoteCommonBtnUI;
using util::DefinitionEventName;

struct TitlePlace {
    double x;
    const std::string& item;
};
// The index ties a title to its place and its sort item, so titles_, titleTaps_ and this table
// must keep the same order.
const std::array<TitlePlace, 4>& titlePlaces() {
    static const std::array<TitlePlace, 4> kPlaces{{{80, YouXiDaTingUI::ROOM_NAME_ORDER},
                                                    {280, YouXiDaTingUI::PEOPLE_ORDER},
                                                    {390, YouXiDaTingUI::PROGRESS_ORDER},
                                                    {540, YouXiDaTingUI::GRADE_ORDER}}};
    return kPlaces;
}
constexpr double kTitleY = 205;
constexpr double kAreaSwitchX = 40;
constexpr double kAreaSwitchY = 70;
constexpr double kListX = 30;
constexpr double kListY = 265;
constexpr double kButtonY = 1035;
constexpr double kQuickEnterX = 72;
constexpr double kFindRoomX = 375;

// Each catalogue has its own conversion from room number to table id. The caller takes a result of
// 0 or less as no such table.
int tableIdOfRoomNumber(const util::TableVariant::Traits& variant, int roomNumber) {
    return variant.catalogue == util::TableVariant::Catalogue::Voice
               ? util::ZadoGameConst::getTableId(roomNumber)
               : util::ZadoTextGameConst::getTableId(roomNumber);
}

}  // namespace

YouXiDaTingUI::YouXiDaTingUI(std::shared_ptr<GpuViewHolder> gameGpuUI, platform::EventLoop& loop)
    : gameGpuUI_(std::move(gameGpuUI)), loop_(loop) {
    roomTableBtnUI_ = addChild(std::make_shared<RoomTableBtnUI>());
    roomTableBtnUI_->setPosition(kAreaSwitchX, kAreaSwitchY);
    leftArrow_ = roomTableBtnUI_->addEventListener(RoomTableBtnUI::CLICK_TABLE_LEFT_BTN,
                                                   [this] { clickTableLeftBtn(); });
    rightArrow_ = roomTableBtnUI_->addEventListener(RoomTableBtnUI::CLICK_TABLE_RIGHT_BTN,
                                                    [this] { clickTableRightBtn(); });

    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i] = addChild(std::make_shared<RoomListTitleUI>(static_cast<int>(i)));
        titles_[i]->setName("roomListTitle" + std::to_string(i));
        titles_[i]->setPosition(titlePlaces()[i].x, kTitleY);
        titleTaps_[i] = titles_[i]->onTap([this, i] {
            if (titlesActive_) {
                orderBy(titlePlaces()[i].item);
            }
        });
    }

    // The form shares the holder's table model, the same one whose variant confirmFindRoom reads.
    tableForm_ =
        addChild(std::make_shared<TableForm>(gameGpuUI_->getGameLobbyTableInfoRealListUI()));
    tableForm_->setPosition(kListX, kListY);

    quickEnterBtn_ = addChild(ThreeStatusWithNoteCommonBtnUI::fromSymbols(
        "LobbyQuickEnterBtnPic", "LobbyQuickEnterOverBtnPic"));
    quickEnterBtn_->setName("quickEnterBtn");
    quickEnterBtn_->setPosition(kQuickEnterX, kButtonY);
    quickEnter_ = quickEnterBtn_->addEventListener(
        DefinitionEventName::CommonBtnClickEvent,
        [this] { dispatchEvent(DefinitionEventName::QuickEnterGameEvent); });

    findRoomBtn_ = addChild(std::make_shared<ThreeStatusWithNoteCommonBtnUI>(
        ArtLibrary::create("FindRoomBtnNormalPic"), ArtLibrary::create("FindRoomBtnNormalPic"),
        ArtLibrary::create("FindRoomBtnPressedPic"), nullptr,
        ArtLibrary::create("FindRoomBtnDisablePic")));
    findRoomBtn_->setName("findRoomBtn");
    findRoomBtn_->setPosition(kFindRoomX, kButtonY);
    findRoom_ = findRoomBtn_->addEventListener(DefinitionEventName::CommonBtnClickEvent,
                                               [this] { openFindRoom(); });

    // The dialog is made once and kept off the display list; opening adds it and closing takes it
    // off, so these listeners serve every opening.
    findRoomUI_ = std::make_shared<FindRoomUI>();
    findRoomConfirm_ = findRoomUI_->addEventListener(FindRoomUI::CLICK_FIND_ROOM_BTN_EVENT,
                                                     [this] { confirmFindRoom(); });
    findRoomClose_ = findRoomUI_->addEventListener(FindRoomUI::CLICK_CLOSE_BTN_EVENT,
                                                   [this] { closeFindRoom(); });
}

void YouXiDaTingUI::setGameAllTableMessageInfo(
    int tableCount, const GameLobbyTableInfoRealListUI::ChairStatusData& data,
    const std::string& requestURL) {
    tableForm_->buildRoom(tableCount, data, requestURL);
    titlesActive_ = true;
    // Starting from the rest area makes the left arrow's step land on the game area, so the first
    // view is set up by the same path as a tap.
    quYu_ = LobbyTableClasses::kRestArea;
    clickTableLeftBtn();
}

void YouXiDaTingUI::setGameTableMessageInfo(int tableId, std::string_view tableChoiceMessage) {
    tableForm_->setGameTableMessageInfo(tableId, tableChoiceMessage);
}

int YouXiDaTingUI::getQuickEnterTableId(int grade) {
    // With an area below 0 the model is not asked and the table chosen earlier is returned, which
    // is -1 at first.
    if (quYu_ > -1) {
        selTableId_ = tableForm_->getQuickEnterTableId(grade, quYu_);
    }
    return selTableId_;
}

std::string YouXiDaTingUI::getPasswdUidAndRenShu(int tableId) const {
    return TableForm::getPasswdUidAndRenShu(tableId);
}

// Both arrows switch between the same two areas. They differ only if quYu_ is neither: left then
// shows the rest area, right the game area.
void YouXiDaTingUI::clickTableLeftBtn() {
    if (quYu_ == LobbyTableClasses::kRestArea) {
        switchArea(LobbyTableClasses::kGameArea, DEFAULT_ORDER);
    } else {
        switchArea(LobbyTableClasses::kRestArea, PROGRESS_ORDER);
    }
}

void YouXiDaTingUI::clickTableRightBtn() {
    if (quYu_ == LobbyTableClasses::kGameArea) {
        switchArea(LobbyTableClasses::kRestArea, PROGRESS_ORDER);
    } else {
        switchArea(LobbyTableClasses::kGameArea, DEFAULT_ORDER);
    }
}

void YouXiDaTingUI::switchArea(int quyu, const std::string& item) {
    roomTableBtnUI_->removeBtn();
    // Only the game tables carry room numbers to look for.
    if (quyu == LobbyTableClasses::kGameArea) {
        findRoomBtn_->showNomalBtn();
    } else {
        findRoomBtn_->showDisBtn();
    }
    quYu_ = quyu;
    roomTableBtnUI_->showRoomType(quyu);
    // Without this reset, showing an area whose item is already the current one would turn the
    // direction. If the game area was last ordered by progress ascending, the rest area would open
    // descending.
    sortFlg_ = RoomListTitleUI::kNoSort;
    orderBy(item);
}

void YouXiDaTingUI::orderBy(const std::string& item) {
    for (const auto& title : titles_) {
        title->showRoomLstTitleNoSortPic();
    }
    // Only repeated taps on one title turn the direction: the first tap on the people title sorts
    // ascending, the second descending, the third ascending again. Another title starts at
    // ascending.
    if (item != sortItem_) {
        sortFlg_ = RoomListTitleUI::kNoSort;
    }
    // The default order has no title of its own, so the first title carries its mark. It is still
    // a different item from the room name, so a tap on that title next sorts ascending.
    if (item == DEFAULT_ORDER) {
        titles_[0]->showRoomLstTitleAscPic();
        sortFlg_ = RoomListTitleUI::kAscending;
    } else {
        for (std::size_t i = 0; i < titles_.size(); ++i) {
            if (titlePlaces()[i].item != item) {
                continue;
            }
            if (sortFlg_ == RoomListTitleUI::kAscending) {
                titles_[i]->showRoomLstTitleDescPic();
                sortFlg_ = RoomListTitleUI::kDescending;
            } else {
                titles_[i]->showRoomLstTitleAscPic();
                sortFlg_ = RoomListTitleUI::kAscending;
            }
        }
    }
    sortItem_ = item;
    // The item, direction and area are read when the call runs, not when it is queued, so a change
    // made during the delay is the one the list is ordered by.
    orderLater_ = loop_.callLater(
        kDelayMs, [this] { tableForm_->showRoomOrderByItem(sortItem_, sortFlg_, quYu_); });
}

void YouXiDaTingUI::openFindRoom() {
    // A dialog or blocker still up from an earlier opening is taken down first, so each opening
    // starts from the same state.
    removeChild(findRoomUI_.get());
    gameGpuUI_->removeShape();
    addChild(findRoomUI_);
    // Put up a moment later, so the tap that opened the dialog is over before the blocker
    // takes the GPU layer's touches.
    blockerLater_ = loop_.callLater(kDelayMs, [this] { gameGpuUI_->addShape(); });
}

void YouXiDaTingUI::confirmFindRoom() {
    const int roomNumber = util::NumberText::leadingInt(findRoomUI_->getInputChatText());
    const int tableId =
        tableIdOfRoomNumber(gameGpuUI_->getGameLobbyTableInfoRealListUI()->variant(), roomNumber);
    // The dialog stays open after an unknown number, so the player can type another one.
    if (tableId <= 0) {
        dispatchEvent(FIND_ROOM_NULL_EVENT);
        return;
    }
    closeFindRoom();
    common::PublicCommonUICollection::setCommonAskFormInfo(shell::EventInfoObject{
        GameLobbyTableInfoRealListUI::ENTER_GAME_ROOM_EVENT, tableId, quYu_});
}

void YouXiDaTingUI::closeFindRoom() {
    removeChild(findRoomUI_.get());
    // The blocker goes a moment after the dialog, so it still covers the table list while the
    // closing tap ends. Opening and closing keep their delayed call in the same member, the newer
    // replacing the older.
    blockerLater_ = loop_.callLater(kDelayMs, [this] { gameGpuUI_->removeShape(); });
}

}  // namespace zado::ui::lobby
