#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/table/FZKickDiaUI.h"
#include "zado/ui/table/GameBtnMenuUI.h"
#include "zado/ui/table/GameOverMsgDiaUI.h"
#include "zado/ui/table/GamePangGuanZheUI.h"
#include "zado/ui/table/GameRoomBGUI.h"
#include "zado/ui/table/GameSetForm.h"
#include "zado/ui/table/PaiMaiInfoUI.h"
#include "zado/ui/table/PlayerRequestForm.h"
#include "zado/ui/table/RoomShenFenTextUI.h"
#include "zado/ui/table/ShenFenPaiUI.h"
#include "zado/ui/table/ShenFenUI.h"
#include "zado/ui/table/TableChatHost.h"
#include "zado/ui/table/XingXiangDialogUI.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {

// The parts of the table screen that it hosts beside its seats and game controls: the chat
// side, the background, the role strip, the menu and the request, list, kick, game-over and
// profile dialogs. Each is built once with the screen, which places them among its own views;
// the screen forwards the operations that belong to them. Dialogs open above the seats and
// re-raise their events on the screen.
class GamePaneParts {
public:
    // The lowest place of the dialog layer among the screen's children: above the seats.
    static constexpr std::size_t kDialogPosition = 60;

    // The room-chat panel's logs show through the GPU chat holder (none in tests).
    GamePaneParts(platform::Sprite& screen, const util::TableVariant::Traits& variant,
                  std::shared_ptr<lobby::GameChatGpuPane> chatPane, platform::EventLoop& loop);
    GamePaneParts(const GamePaneParts&) = delete;
    GamePaneParts& operator=(const GamePaneParts&) = delete;

    // Day (0) and night (1): quick phrases closed, menu off, background and night panel
    // switched, and by day in the text variant the history tab.
    void setGameRoomBG(int flg);
    void toggleMenu();

    void showShenFen(const std::string& card);
    void removeAllShenFen();
    void showShenFenPaiTextUIByTableId(int tableId) { roleStrip_->showTextUIByTableId(tableId); }
    void clearSFNumText();
    // The queue list follows the names while it is open.
    void setPaiMaiList(const std::string& names);

    void showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                         const std::string& userName, int win, int lose, const std::string& grade,
                         const std::string& familyNickname, const std::string& spouseName);
    void showKickRequestForm(const std::string& kickUserId, const std::string& text);
    void showUserProposeNotice(const std::string& userName);
    void setPangGuanZheList(const std::string& names);
    void showPangGuanZhe();
    void showPaiMaiInfo();
    void showFZKickDiaUI(int mode);
    void showGameOverMsgDiaUI(const std::string& html);
    // Takes off every dialog of these parts.
    void removeDialogs();
    // Opens the dialog on the dialog layer: just above the own role's icon and name, and above
    // the layer's dialogs still open, so the one opened last lies on top.
    void putOnDialogLayer(const std::shared_ptr<platform::DisplayObject>& dialog);

    TableChatHost& chat() { return *chat_; }
    const TableChatHost& chat() const { return *chat_; }
    const std::shared_ptr<GameBtnMenuUI>& menu() const { return menu_; }
    const std::shared_ptr<ShenFenPaiUI>& roleStrip() const { return roleStrip_; }
    const std::shared_ptr<GameSetForm>& micPanel() const { return micPanel_; }
    const std::shared_ptr<GameRoomBGUI>& background() const { return background_; }
    const std::shared_ptr<ShenFenUI>& roleIcon() const { return roleIcon_; }
    const std::shared_ptr<RoomShenFenTextUI>& roleName() const { return roleName_; }
    const std::shared_ptr<FZKickDiaUI>& kickDialog() const { return kick_; }
    const std::shared_ptr<PlayerRequestForm>& kickRequest() const { return kickRequest_; }
    const std::shared_ptr<PlayerRequestForm>& proposal() const { return proposal_; }
    const std::shared_ptr<PaiMaiInfoUI>& queueList() const { return queueList_; }
    const std::shared_ptr<GamePangGuanZheUI>& spectatorList() const { return spectatorList_; }
    const std::shared_ptr<GameOverMsgDiaUI>& gameOver() const { return gameOver_; }
    const std::shared_ptr<XingXiangDialogUI>& profile() const { return profile_; }

private:
    void listen();
    void raiseOnScreen(platform::EventDispatcher& source, std::string_view event);
    void raiseOwnRole();
    // The layer's dialogs still on the screen, the one opened last at the end.
    std::vector<std::shared_ptr<platform::DisplayObject>> openLayerDialogs();

    platform::Sprite& screen_;
    std::shared_ptr<GameRoomBGUI> background_;
    std::shared_ptr<ShenFenUI> roleIcon_ = std::make_shared<ShenFenUI>();
    std::shared_ptr<RoomShenFenTextUI> roleName_ = std::make_shared<RoomShenFenTextUI>();
    std::shared_ptr<ShenFenPaiUI> roleStrip_ = std::make_shared<ShenFenPaiUI>();
    std::shared_ptr<GameSetForm> micPanel_ = std::make_shared<GameSetForm>();
    std::shared_ptr<GameBtnMenuUI> menu_;
    std::shared_ptr<FZKickDiaUI> kick_;
    std::shared_ptr<PlayerRequestForm> kickRequest_ =
        std::make_shared<PlayerRequestForm>(PlayerRequestForm::kKick);
    std::shared_ptr<PlayerRequestForm> proposal_ =
        std::make_shared<PlayerRequestForm>(PlayerRequestForm::kPropose);
    std::shared_ptr<PaiMaiInfoUI> queueList_;
    std::shared_ptr<GamePangGuanZheUI> spectatorList_;
    std::shared_ptr<GameOverMsgDiaUI> gameOver_;
    std::shared_ptr<XingXiangDialogUI> profile_;
    std::vector<std::weak_ptr<platform::DisplayObject>> layerDialogs_;
    std::unique_ptr<TableChatHost> chat_;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zado::ui::table
