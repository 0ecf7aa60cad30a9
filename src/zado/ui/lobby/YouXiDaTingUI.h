#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/FindRoomUI.h"
#include "zado/ui/lobby/GpuViewHolder.h"
#include "zado/ui/lobby/RoomListTitleUI.h"
#include "zado/ui/lobby/RoomTableBtnUI.h"
#include "zado/ui/lobby/TableForm.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

namespace zado::ui::lobby {

// The game hall, the lobby's hall tab: the area switch with its caption, four column titles
// that order the table list, quick enter and find room with its dialog, over the table list
// that the GPU layer draws. Events: "QuickEnterGameEvent" (every tap of quick enter) and
// "FindRoomNullEvent" (a typed room number names no table).
class YouXiDaTingUI : public platform::Sprite {
public:
    static constexpr const char* FIND_ROOM_NULL_EVENT = "FindRoomNullEvent";
    static inline const std::string DEFAULT_ORDER = "Default";
    static inline const std::string ROOM_NAME_ORDER = "FangJianMingCheng";
    static inline const std::string PEOPLE_ORDER = "RenShu";
    static inline const std::string PROGRESS_ORDER = "YouXiJinCheng";
    static inline const std::string GRADE_ORDER = "Grade";
    // The list is ordered, and the GPU blocker moved, a moment after the tap that asks for it.
    static constexpr int64_t kDelayMs = 10;

    // The table model and the GPU blocker come from the GPU view holder, which lives longer.
    YouXiDaTingUI(std::shared_ptr<GpuViewHolder> gameGpuUI, platform::EventLoop& loop);
    std::string className() const override { return "YouXiDaTingUI"; }

    // The first build of the list; then the hall opens on the game tables in the default order.
    void setGameAllTableMessageInfo(int tableCount,
                                    const GameLobbyTableInfoRealListUI::ChairStatusData& data,
                                    const std::string& requestURL);
    void setGameTableMessageInfo(int tableId, std::string_view tableChoiceMessage);
    // The first table of the area shown that suits the grade, kept as the chosen table; -1 when
    // none does.
    int getQuickEnterTableId(int grade);
    int getSelTableId() const { return selTableId_; }
    int getQuYu() const { return quYu_; }
    std::string getPasswdUidAndRenShu(int tableId) const;

    const std::string& sortItem() const { return sortItem_; }
    int sortFlg() const { return sortFlg_; }
    const RoomTableBtnUI& roomTableBtnUI() const { return *roomTableBtnUI_; }
    const RoomListTitleUI& title(std::size_t index) const { return *titles_.at(index); }
    const shell::ThreeStatusWithNoteCommonBtnUI& quickEnterBtn() const { return *quickEnterBtn_; }
    const shell::ThreeStatusWithNoteCommonBtnUI& findRoomBtn() const { return *findRoomBtn_; }
    const std::shared_ptr<FindRoomUI>& findRoomUI() const { return findRoomUI_; }

private:
    void clickTableLeftBtn();
    void clickTableRightBtn();
    // Shows area quyu, orders it by item and sets the find-room button for the area.
    void switchArea(int quyu, const std::string& item);
    void orderBy(const std::string& item);
    void openFindRoom();
    void confirmFindRoom();
    void closeFindRoom();

    std::shared_ptr<GpuViewHolder> gameGpuUI_;
    platform::EventLoop& loop_;
    std::shared_ptr<RoomTableBtnUI> roomTableBtnUI_;
    std::array<std::shared_ptr<RoomListTitleUI>, 4> titles_;
    std::shared_ptr<TableForm> tableForm_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> quickEnterBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> findRoomBtn_;
    std::shared_ptr<FindRoomUI> findRoomUI_;

    int quYu_ = 0;
    std::string sortItem_;
    int sortFlg_ = RoomListTitleUI::kNoSort;
    int selTableId_ = -1;
    bool titlesActive_ = false;

    std::array<platform::Subscription, 4> titleTaps_;
    platform::Subscription leftArrow_;
    platform::Subscription rightArrow_;
    platform::Subscription quickEnter_;
    platform::Subscription findRoom_;
    platform::Subscription findRoomConfirm_;
    platform::Subscription findRoomClose_;
    platform::Subscription orderLater_;
    platform::Subscription blockerLater_;
};

}  // namespace zado::ui::lobby
