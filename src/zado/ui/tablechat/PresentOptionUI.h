#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/PresentItemsEntity.h"
#include "zado/ui/tablechat/LineTextUI.h"
#include "zado/ui/tablechat/LoaderPresentUI.h"
#include "zado/ui/tablechat/PictureTabRow.h"
#include "zado/ui/tablechat/PresentItemForm.h"
#include "zado/ui/tablechat/ViewPresentAccepterUI.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::tablechat {

// The gift picker over a backdrop: the web service's gift catalogue (asked for until a reply
// has come, then kept) in category tabs over a grid, the chosen gift's values and preview, the
// sender and the recipient, and the recipient list. It takes no decisions: the engine wires its
// give button and answers its events. The recipient button raises "showAccepterMenu", a row
// picked in the recipient list "clickViewPresentAccepterCellUI", and the close button
// "RemovePresentOptionEvent", after which the picker takes itself off.
class PresentOptionUI : public platform::Sprite {
public:
    static constexpr std::string_view kShowAccepterMenu = "showAccepterMenu";
    static constexpr std::string_view kClickViewPresentAccepterCellUI =
        ViewPresentAccepterUI::kClickViewPresentAccepterCellUI;
    static constexpr std::string_view kRemovePresentOptionEvent = "RemovePresentOptionEvent";
    static constexpr std::string_view kPresentPath = "/web/ZadoGame/GetZadoGamePresent.do";
    // Categories 1 to 4 always show; the stamp tab (5) only for a red-diamond player.
    static constexpr int kTypes = 5;
    static constexpr int kStampType = 5;

    PresentOptionUI(web::WebRequestPoster& poster, platform::EventLoop& loop);
    std::string className() const override { return "PresentOptionUI"; }

    void setHong(int hong) { hong_ = hong; }
    void setCDNUrl(std::string url) { cdnUrl_ = std::move(url); }
    // A new opening: no gift chosen, texts and preview cleared, recipient list closed, the
    // first tab's look.
    void initUI();
    void initTypeBtnPic();
    // The seat is a 0-based index as decimal text; the seat and the masked name become the
    // recipient list's choice.
    void setDefaultAccepterText(const std::string& name, const std::string& seat);
    // Shows the name as the recipient; the list's choice stays.
    void setAccepterText(const std::string& name, const std::string& seat);
    void setPresentSendUserNameTextUI(const std::string& name);
    bool getLoadFlg() const { return loadFlg_; }
    // Shows the category shown last again, as a tap on its tab would.
    void simulateClickBtn();
    void sendXMLToServer(const std::string& webUrl);
    void removeAllCellUI() { form_->removeAllCellUI(); }
    int getPresentId() const { return presentId_; }
    const std::string& getPresentMovieAfterPlayOpt() const { return presentMovieafterplayopt_; }
    // A direct child, so the engine reaches the picker as the button's parent.
    const std::shared_ptr<platform::DisplayObject>& getPresentZengSongBtn() const {
        return zengSongBtn_;
    }

    void showViewPresentAccepterUI(const std::vector<std::string>& list);
    void removeViewPresentAccepterUI();
    const std::string& getSelName() const { return accepterList_->getSelName(); }
    const std::string& getSelNumber() const { return accepterList_->getSelNumber(); }
    int getFlg() const { return flg_; }

    int nowType() const { return nowType_; }
    const std::optional<std::vector<entity::PresentItemsEntity>>& presentList() const {
        return presentList_;
    }
    const PictureTabRow& tabs() const { return *tabs_; }
    const PresentItemForm& form() const { return *form_; }
    const LoaderPresentUI& preview() const { return *preview_; }
    const ViewPresentAccepterUI& accepterList() const { return *accepterList_; }
    const platform::TextField& accepterText() const { return *accepterText_; }
    const platform::TextField& senderText() const { return *senderText_; }
    // The four values of the chosen gift: cost, fame, charm and beans gained.
    const platform::TextField& valueText(std::string_view name) const;

private:
    void clickType(int type);
    void clickCell();
    void catalogueArrived(const std::string& reply);
    void showValues(const entity::PresentItemsEntity& present);
    void clearValues();
    std::shared_ptr<platform::DisplayObject> place(const std::string& symbol, double x, double y);

    web::WebRequestPoster& poster_;
    std::shared_ptr<platform::DisplayObjectContainer> background_;
    std::vector<std::shared_ptr<platform::TextField>> values_;
    std::shared_ptr<platform::DisplayObject> accepterBtn_;
    std::shared_ptr<AccepterTextUI> accepterText_ = std::make_shared<AccepterTextUI>();
    std::shared_ptr<PresentSendUserNameTextUI> senderText_ =
        std::make_shared<PresentSendUserNameTextUI>();
    std::shared_ptr<LoaderPresentUI> preview_;
    std::shared_ptr<PictureTabRow> tabs_;
    std::shared_ptr<PresentItemForm> form_;
    std::shared_ptr<platform::DisplayObject> zengSongBtn_;
    std::shared_ptr<platform::DisplayObject> closeBtn_;
    std::shared_ptr<ViewPresentAccepterUI> accepterList_;
    std::vector<platform::Subscription> subscriptions_;

    std::optional<std::vector<entity::PresentItemsEntity>> presentList_;
    bool loadFlg_ = false;
    int nowType_ = 1;
    int preType_ = 0;
    int hong_ = 0;
    int presentId_ = 0;
    std::string presentMovieafterplayopt_ = entity::PresentItemsEntity::DEFAULT_AFTER_PLAY;
    std::string cdnUrl_;
    int flg_ = 0;
    // Replies that come after the picker is gone are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace zado::ui::tablechat
