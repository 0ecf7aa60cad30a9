#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/ui/lobby/BuiltOnFirstUse.h"
#include "zado/ui/lobby/GpuViewHolder.h"
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/ui/lobby/YouXiDaTingUI.h"
#include "zado/ui/shell/ConfirmForm.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::lobby {

// The lobby's content area under the controller's tab bar. It owns the three tab screens (the
// hall "3", the discover screen "4", the personal panel "5") and the overlays laid over them
// (prop shop, wardrobe and personal record over one shelter; the leaderboards without it; the
// shop, the wardrobe, the leaderboards and the community screens made when first needed),
// shows one tab at a time, forwards the player's values to the personal panel and relays its
// screens' actions to the controller as plain events on itself: "clickDaoJuShangChengBtn",
// "clickWoDeXingXiangBtn", "clickWoDeTongJiBtn", "QuickEnterGameEvent" (a table was found),
// "EnterGame", "clickShopUICloseBtn", "PropBuySuccess" (with getPropFlg() holding the card's
// flag), "clickMyFigureUICloseBtn", "ZadoGameLiHunSuccess",
// "ClickSelectGameEvent", "ClickPaiHangBtnEvent" and the discover screen's community events
// "clickFamilyBtn", "clickFriendCenterBtn", "clickShiTuXinXiBtn" and "clickHunYinDianTangBtn".
class GameChoiceTableScrollPane : public platform::Sprite {
public:
    static inline const std::string HALL_TAB = "3";
    static inline const std::string DISCOVER_TAB = "4";
    static inline const std::string PERSONAL_TAB = "5";
    static inline const std::string ALL_OVERLAYS = "all";
    static constexpr double kShelterAlpha = 0.5;
    static inline const std::string FIND_ROOM_NULL_PROMPT = "无法进入此房间";
    static inline const std::string CHANGE_SUIT_PROMPT =
        "该物品正在进行优化，穿戴时自动替换为其他物品，优化结束后，物品将恢复正常使用。原物品时效延"
        "长30天，为您带来不便，敬请谅解";

    // The panel built here becomes the shared figure panel. The hall takes its table model and
    // GPU blocker from the GPU view holder.
    GameChoiceTableScrollPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                              std::shared_ptr<GpuViewHolder> gameGpuUI, LobbyScreenMakers makers,
                              platform::EventLoop& loop);
    std::string className() const override { return "GameChoiceTableScrollPane"; }

    void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket);
    void setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity);
    void setInitFlag(bool flag) { initFlag_ = flag; }
    bool getInitFlag() const { return initFlag_; }

    // The player's values: to the panel, and the beans to the shop and the wardrobe as well.
    void setLobbyUserName(const std::string& userName);
    void setLobbyGrade(double score);
    void setMoneyText(double money);
    void setSilverText(double silver);
    void setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag);
    void setRenWu(const std::string& cdnUrl, const wardrobe::RenWuUI::Parts& parts);
    // Places and loads the pet by the body model; an empty pet string removes it.
    void showPetFigure(int yuanXingId, const std::string& cdnUrl, const std::string& petFigureStr);
    void showDialogPic(const std::string& url);

    // "3", "4" or "5"; any other text leaves the shell empty.
    void showFunctionUI(const std::string& type);
    // Gives the figure widget that the shop or the wardrobe borrowed back to the personal panel.
    void showLobbyRenWuInfoUI();
    void showDiscoverUI();
    void removeDiscoverUI();
    void showDaoJuShangCheng(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    void removeDaoJuShangChengUI();
    void showWoDeXingXiang(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    void removeWoDeXingXiangUI();
    void showWoDeTongJi(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    void updateWoDeTongJi(const std::string& win, const std::string& lose, const std::string& known,
                          const std::string& charm);
    void showPaiHangBang(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    // The family screen: initFamilyInfo hands it the record and the game socket, which also
    // refreshes its data while it is not shown; showFamilyBtn does that and adds it on top.
    void showFamilyBtn(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    void initFamilyInfo(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    // The two forums: each starts again at its first page and is added on top.
    void showZadoAllPost(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    void showZadoAllTeacherPost(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    // The wedding hall: starts again at its first page and is added on top.
    void showHunYinDianTang(const std::shared_ptr<entity::UserEntity>& myUserEntity);
    // With "all": the shelter, the hall and every overlay; any other type removes nothing.
    void removeAllXuanZeUI(const std::string& type = ALL_OVERLAYS);
    void setMessage(std::string_view mess);

    void setGameAllTableMessageInfo(int tableCount,
                                    const GameLobbyTableInfoRealListUI::ChairStatusData& data,
                                    const std::string& requestURL);
    void setTableChoiceMessageInfo(int tableId, std::string_view tableChoiceMessage);
    // Hands the overlays that ask the web service by variant the room's variant.
    void setVariant(const util::TableVariant::Traits& variant);
    int getSelTableId() const { return youXiDaTingUI_->getSelTableId(); }
    int getQuYu() const { return youXiDaTingUI_->getQuYu(); }
    std::string getPasswdUidAndRenShu(int tableId) const {
        return youXiDaTingUI_->getPasswdUidAndRenShu(tableId);
    }

    void showConfirmForm(std::string_view labelText);
    void removeConfirmForm();
    const std::shared_ptr<platform::DisplayObject>& getConfirmAgreeBtn() const {
        return confirmForm_->getAgreeBtn();
    }

    const std::string& woDeXingxiangFlg() const { return woDeXingxiangFlg_; }
    // The flag of the prop card that took effect last, as the shop told it then.
    const std::string& getPropFlg() const { return propFlg_; }
    bool showShelterFlg() const { return showShelterFlg_; }
    const std::shared_ptr<LobbyRenWuInfoUI>& lobbyRenWuInfoUI() const { return lobbyRenWuInfoUI_; }
    const std::shared_ptr<YouXiDaTingUI>& youXiDaTingUI() const { return youXiDaTingUI_; }
    const std::shared_ptr<shell::TransparentShelterUI>& shelter() const { return shelter_; }
    // The shop and the wardrobe, made now if they were not yet.
    const LobbyScreenMakers::BeanOverlay& shop() { return shop_.get(); }
    const LobbyScreenMakers::BeanOverlay& wardrobe() { return wardrobe_.get(); }
    const LobbyScreenMakers::RecordOverlay& record() const { return record_; }
    const LobbyScreenMakers::View& discover() const { return discover_; }

private:
    // Raises the event on the shell whenever the source raises it.
    void relay(const LobbyScreenMakers::View& source, const std::string& event);
    void listen(const LobbyScreenMakers::View& source, const std::string& event,
                std::function<void()> handler);
    void addShelter();
    void removeShelter();
    // Adds the view on top; nothing for an empty slot.
    void addOnTop(const LobbyScreenMakers::View& view);
    // Removes the view when it is a child of the shell.
    void removeIfShown(const LobbyScreenMakers::View& view);
    template <typename Overlay>
    void removeIfShownWhenBuilt(BuiltOnFirstUse<Overlay>& overlay) {
        if (const auto* built = overlay.ifBuilt()) {
            removeIfShown(built->view);
        }
    }
    // What an overlay made late hears at once: its place, its events and the values handed to
    // the shell before.
    void wireShop(LobbyScreenMakers::BeanOverlay& shop);
    void wireWardrobe(LobbyScreenMakers::BeanOverlay& wardrobe);
    void wireLeaderboards(LobbyScreenMakers::Overlay& board);
    BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay>::Wiring communityWiring();
    void handBeans(const LobbyScreenMakers::BeanOverlay& overlay) const;
    void handVariant(const LobbyScreenMakers::SetVariant& setVariant) const;
    void quickEnterGame();
    void changeSuit();
    void closeWardrobe();
    void showCommunity(BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay>& overlay,
                       const std::shared_ptr<entity::UserEntity>& myUserEntity);

    bool initFlag_ = false;
    bool showShelterFlg_ = false;
    std::string woDeXingxiangFlg_ = "0";
    std::string propFlg_;
    std::shared_ptr<entity::UserEntity> myUserEntity_;
    std::shared_ptr<shell::TransparentShelterUI> shelter_;
    std::shared_ptr<LobbyRenWuInfoUI> lobbyRenWuInfoUI_;
    std::shared_ptr<YouXiDaTingUI> youXiDaTingUI_;
    BuiltOnFirstUse<LobbyScreenMakers::BeanOverlay> shop_;
    LobbyScreenMakers::View discover_;
    BuiltOnFirstUse<LobbyScreenMakers::Overlay> leaderboards_;
    BuiltOnFirstUse<LobbyScreenMakers::BeanOverlay> wardrobe_;
    LobbyScreenMakers::RecordOverlay record_;
    BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay> family_;
    BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay> zadoAllPost_;
    BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay> zadoAllTeacherPost_;
    BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay> hunLiDianTangUI_;
    // The last beans and room variant handed to the shell, for the overlays made later.
    std::optional<double> money_;
    std::optional<double> silver_;
    const util::TableVariant::Traits* variant_ = nullptr;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    std::shared_ptr<shell::ConfirmForm> confirmForm_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::lobby
