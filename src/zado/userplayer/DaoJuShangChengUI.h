#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/GameItemsEntity.h"
#include "zado/entity/ItemEntity.h"
#include "zado/entity/PropItemsEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"
#include "zado/ui/shop/ShopScreen.h"
#include "zado/userplayer/CategoryRow.h"
#include "zado/userplayer/ShopRequests.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::userplayer {

// The prop shop: asks the web service for the catalogue one page of a category at a time,
// shows the page filtered by category and browsing gender on its screen, tries tapped outfit
// items on a working copy of the figure shown on the lobby's borrowed figure panel, and buys
// items, gives them to other players and buys and uses prop cards. Each confirm sends at most
// one request: while a buy, give or card request is in flight its confirm does nothing, so two
// taps never charge twice. The lobby builds one and opens it again and again; each opening
// starts from the player's record on the recommended category.
// Events: "clickShopUICloseBtn" when the screen's close control is tapped; "PropBuySuccess"
// when a prop card was used, while getPropFlg() holds the card's result flag.
class DaoJuShangChengUI : public platform::Sprite {
public:
    static inline const std::string& PROP_BUY_SUCCESS = util::DefinitionEventName::PROPBUYSUCCESS;
    static inline const std::string TUIJIAN = "tuijian";
    static inline const std::string DAOJU = "daoju";
    static inline const std::string LOADING = "正在获取列表.....";
    static inline const std::string LOAD_FAILED = "加载列表错误!";
    static inline const std::string FIRST_PAGE_PROMPT = "已经是第一页了!";
    static inline const std::string LAST_PAGE_PROMPT = "已经是最后一页了!";
    static inline const std::string NO_SUCH_PAGE_PROMPT = "此页不存在。";
    static inline const std::string TRY_ON_GENDER_PROMPT = "该物品与您的性别不符!  ";
    static inline const std::string BUY_GENDER_PROMPT = "该物品与您的性别不符！";
    static inline const std::string NOT_FOR_SALE = "该商品无法购买。";
    static inline const std::string BUYING = "正在购买，请稍后。";
    static inline const std::string BOUGHT = "购买成功。您可以在“我的形象”中使用该物品。";
    static inline const std::string BUY_FAILED = "购买异常，请重新尝试。";
    static inline const std::string NO_RECEIVER = "请输入接收者名称!";
    static inline const std::string GIVING = "正在赠送，请稍候。";
    static inline const std::string GIVE_FAILED = "赠送异常，请重新尝试。";
    static inline const std::string NO_NEW_NAME = "请输入新的用户名!";
    static inline const std::string BANNED_NAME = "用户名中包含敏感字符，请重新输入!";
    static inline const std::string BUYING_CARD = "正在购买道具，请稍候。";
    static inline const std::string CARD_FAILED = "购买道具异常，请重新尝试。";
    static inline const std::string NOT_ENOUGH_BEANS = "您的金豆不足！";
    // Any reply text holding this is shown as NOT_ENOUGH_BEANS.
    static inline const std::string NOT_ENOUGH_MARK = "余额不足";
    // The option sent for a card sold without price options: its gold price.
    static constexpr int kCardWithoutOptions = 1;

    // The poster outlives the shop; the factory builds its one screen.
    DaoJuShangChengUI(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                      const ui::shop::ShopScreenFactory& screens, web::WebRequestPoster& poster);
    ~DaoJuShangChengUI() override;
    std::string className() const override { return "DaoJuShangChengUI"; }

    // Opens the shop for the player: gender and working copy from the record, the lobby's
    // figure panel borrowed, and the recommended category's first page asked for.
    void initDaoJuShangCheng(std::shared_ptr<entity::UserEntity> myUserEntity);
    void setMoneyText(double money);
    void setSilverText(double silver);
    // A room was chosen or forgotten: the purchases from now on carry its variant's game word.
    void setVariant(const util::TableVariant::Traits& variant) { variant_ = variant; }

    // The current page filtered by the current category and the browsing gender.
    std::vector<ui::shop::ShopGoods> getAllTypeWuPin() const;
    const entity::GameItemsEntity* getGameItemsEntityById(int id) const;
    const entity::PropItemsEntity* getPropItemsEntityById(int id) const;
    // Tries the item on the working copy and shows the result on the lobby's figure panel.
    void changeItemByEntity(const entity::GameItemsEntity& item);
    const std::string& getPropFlg() const { return propFlg_; }

    const std::string& itemtype() const { return itemtype_; }
    int yuanXing() const { return yuanXing_; }
    int pageNum() const { return pageNum_; }
    int totalPage() const { return totalPage_; }
    const entity::ItemEntity& itemEntity() const { return itemEntity_; }
    const std::shared_ptr<ui::shop::ShopScreen>& screen() const { return screen_; }

private:
    // A purchase kind whose confirm waits while its request is in flight.
    enum class Order { kBuy, kGive, kCard, kCount };

    void listenToScreen();
    void chooseCategory(const CategoryRow& row);
    void openRecommended();
    void switchGender();
    void sendXMLToServerRead();
    void catalogueArrived(const std::string& reply);
    void showWuPinList();
    void clickLButton();
    void clickRButton();
    void clickGoButton();
    void clickWuPinPic();
    void showShuoMing();
    void hideShuoMing();

    void clickGouMaiBtn();
    void clickQueDingBtn();
    void saveWuPinComplete(const std::string& reply);
    void clickZengSongBtn();
    void clickZengSongQueDingBtn();
    void zengSongWuPinComplete(const std::string& reply);
    void clickBuyPropBtn();
    void clickPropBuyQDBtnPic();
    void sendBuyPropXMLToServer(int cardId);
    void sendBuyPropXMLToServerComplete(const std::string& reply);

    // Posts the order unless one of its kind is in flight; the kind is free again when the
    // reply or the failure arrives.
    void send(Order order, ShopRequest request, std::function<void(const std::string&)> onReply,
              std::string failurePrompt);
    bool inFlight(Order order) const;
    // The record, the lobby's panel and the shop's counter take the balances the reply has.
    void applyMoney(const std::optional<std::string>& money);
    void applySilver(const std::optional<std::string>& silver);
    void applyBalance(const std::optional<std::string>& text,
                      void (entity::UserEntity::*toRecord)(double),
                      void (ui::lobby::LobbyRenWuInfoUI::*toPanel)(double),
                      void (ui::shop::ShopScreen::*toCounter)(double));
    // The reply's message, with any insufficient-balance text in the shop's own words.
    static std::string shownMessage(const std::string& mess);
    const entity::GameItemsEntity* itemInCell(int index) const;
    std::shared_ptr<ui::lobby::LobbyRenWuInfoUI> lobbyPanel() const;
    const std::string& cdnUrl() const;
    // Runs a handler's body; a failure is logged and dropped, leaving what was done before.
    static void guarded(const char* what, const std::function<void()>& body);

    web::WebRequestPoster& poster_;
    std::shared_ptr<ui::shop::ShopScreen> screen_;
    std::shared_ptr<entity::UserEntity> myUserEntity_;
    util::TableVariant::Traits variant_ = util::TableVariant::of("");
    std::weak_ptr<ui::lobby::LobbyRenWuInfoUI> lobbyRenWuInfoUI_;
    entity::ItemEntity itemEntity_;
    int yuanXing_ = 0;
    int totalPage_ = 1;
    int pageNum_ = 1;
    // The page the counter shows: the current one again after a failed page request.
    int shownPage_ = 1;
    int showCount_ = 8;
    std::string itemtype_ = TUIJIAN;
    std::vector<entity::GameItemsEntity> gameItemsList_;
    std::vector<entity::PropItemsEntity> propDataList_;
    // What the grid shows, pointing into the two lists.
    std::vector<ui::shop::ShopGoods> shown_;
    std::string propFlg_;
    // The card the card dialog shows, for its option.
    int shownCardType_ = 0;
    bool inFlight_[static_cast<int>(Order::kCount)] = {};
    // Gone with the shop, so that a reply arriving later is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::userplayer
