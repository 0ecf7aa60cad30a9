#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/GeRenXingXiangEntity.h"
#include "zado/entity/ItemEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"
#include "zado/ui/wardrobe/WardrobeScreen.h"
#include "zado/userplayer/CategoryRow.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::userplayer {

// The wardrobe: asks the web service for the items the player owns, lists them by category
// eight at a time on its screen, tries tapped items on a working copy of the figure shown on
// the lobby's borrowed figure panel, and saves the copy to the web service and then to the game
// server. The lobby shell builds one and opens it again and again; each opening starts a new
// working copy from the player's record, so try-ons that were not saved are gone at closing.
// Event: "clickMyFigureUICloseBtn" when the screen's close control is tapped.
class WoDeXingXiangUI : public platform::Sprite {
public:
    static constexpr std::string_view kOwnedItemsPath = "/web/ZadoGame/WoDeXingXiang.do";
    static constexpr std::string_view kSavePath = "/web/ZadoGame/UpDateXingXiang.do";
    static inline const std::string GROUP = "wupin";
    static inline const std::string QUANBU = "quanbu";
    static inline const std::string FIRST_PAGE_PROMPT = "当前页面已经是第一页";
    static inline const std::string LAST_PAGE_PROMPT = "当前页面已经是最后一页";
    static inline const std::string NO_SUCH_PAGE_PROMPT = "此页不存在。";
    static inline const std::string SAVED_PROMPT = "保存形象成功!  ";

    // The poster outlives the wardrobe; the factory builds its one screen.
    WoDeXingXiangUI(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                    const ui::wardrobe::WardrobeScreenFactory& screens,
                    web::WebRequestPoster& poster);
    ~WoDeXingXiangUI() override;
    std::string className() const override { return "WoDeXingXiangUI"; }

    void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket);
    // Opens the wardrobe for the player: a new working copy from the record, the lobby's figure
    // panel borrowed, and the owned items asked for again.
    void initWoDeXingXiang(std::shared_ptr<entity::UserEntity> record);
    void setMoneyText(double money);
    void setSilverText(double silver);

    // The owned-items reply as items in reply order; none for a reply that does not read.
    static std::vector<entity::GeRenXingXiangEntity> getRespondXML(const std::string& reply);
    // The owned items of a category word, in reply order ("quanbu": every item that fits the
    // player's body model or both; "beijing": the backgrounds for both; any other item type:
    // its items for the player's body model only; any other word: none).
    std::vector<const entity::GeRenXingXiangEntity*> getAllWuPinByType(
        std::string_view category) const;
    // The first owned item of that id; none when there is none.
    const entity::GeRenXingXiangEntity* getGeRenXingXiangEntityById(int id) const;
    // Tries the item on the working copy and shows the result on the lobby's figure panel.
    void changeItemByEntity(const entity::GeRenXingXiangEntity& item);

    const std::string& category() const { return category_; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    const entity::ItemEntity& itemEntity() const { return itemEntity_; }
    const std::vector<entity::GeRenXingXiangEntity>& ownedItems() const { return ownedItems_; }
    const std::shared_ptr<ui::wardrobe::WardrobeScreen>& screen() const { return screen_; }

private:
    void listenToScreen();
    void showCategory(const CategoryRow& row);
    void showList();
    void previousPage();
    void nextPage();
    void goToPage();
    void clickWuPin();
    void save();
    void saved();
    void sendSaveNotice() const;
    std::shared_ptr<ui::lobby::LobbyRenWuInfoUI> lobbyPanel() const;
    const std::string& cdnUrl() const;
    // Runs a handler's body; a failure is logged and dropped, leaving what was done before.
    static void guarded(const char* what, const std::function<void()>& body);

    web::WebRequestPoster& poster_;
    std::shared_ptr<ui::wardrobe::WardrobeScreen> screen_;
    std::shared_ptr<entity::UserEntity> record_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    std::weak_ptr<ui::lobby::LobbyRenWuInfoUI> lobbyPanel_;
    int yuanXing_ = 0;
    std::string category_ = QUANBU;
    int page_ = 1;
    int pageCount_ = 1;
    entity::ItemEntity itemEntity_;
    std::vector<entity::GeRenXingXiangEntity> ownedItems_;
    // The current category's items, chosen once per category so that paging costs a page.
    std::vector<const entity::GeRenXingXiangEntity*> listed_;
    // Gone with the wardrobe, so that a reply arriving later is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::userplayer
