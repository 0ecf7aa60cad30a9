#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/ui/table/RoomChatSlide.h"
#include "zado/ui/table/RoomChatSwipe.h"
#include "zado/ui/tablechat/InputTextBtnUI.h"
#include "zado/ui/tablechat/PlayerGameChatContentText.h"
#include "zado/ui/tablechat/QuickChatUI.h"
#include "zado/ui/tablechat/RoomChatUI.h"
#include "zado/ui/tablechat/RoomNightChatUI.h"
#include "zado/ui/tablechat/TableChatUI.h"
#include "zado/ui/tablechat/TeamChatContentText.h"
#include "zado/ui/tablechat/TextChatTypeTipUI.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {

// The chat side of the table screen: the bottom logs and tabs, the sliding room-chat panel with
// its swipe and hints, the night panel, the chat overlay, the quick phrases and the bottom
// input bar of the text variant. It puts lines into the logs, reads and clears the inputs and
// raises the table screen's quick-phrase event on it. The variant and the client type are read
// when it is built.
class TableChatHost {
public:
    using Control = std::shared_ptr<platform::DisplayObject>;
    using InputField = std::shared_ptr<platform::TextField>;

    static constexpr double kHintX = 575;
    static constexpr double kHintY = 1012;
    static constexpr double kNightPanelY = 995;

    // The room-chat panel's logs show through the GPU chat holder (none in tests);
    // raiseOwnRole puts the own role icon and name back on top (above the night panel).
    TableChatHost(platform::Sprite& screen, const util::TableVariant::Traits& variant,
                  std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                  std::function<void()> raiseOwnRole, platform::EventLoop& loop);
    ~TableChatHost();
    TableChatHost(const TableChatHost&) = delete;
    TableChatHost& operator=(const TableChatHost&) = delete;

    // Places the hints, the bottom log (and in the text variant its tabs and the bottom input
    // bar), then the room-chat panel and its mask, each on top of what the screen holds.
    void placeHints();
    void placeBottomLog();
    void placeTextBand();
    void placeRoomChat();

    // Lines.
    void addChatText(const std::string& html);
    void addTeamChatText(const std::string& html);
    void addSystemTeamChatText(const std::string& text);
    void addChaShaTeamChatText(const std::string& text);
    void addFaGuanChatText(const std::string& text);
    void addLaBaMsgText(const std::string& html) { roomChat_->addLaBaMsgText(html); }
    void addNoReadTeamChatCount();
    void initChatText(const std::string& requestURL, int tableId);
    void initTeamChatCountUI();

    // Inputs and chat kind.
    std::string getChatText() const;
    std::string getTextRoomChat() const;
    int getChatType() const { return tableChat_->getChatType(); }
    void setChatType(int chatType) { tableChat_->setChatType(chatType); }
    void initInputChatText();

    // Tabs.
    void showLiShiJiLu(int chatType) { roomChat_->showLiShiJiLu(chatType); }
    void showTeamMsg(int chatType) { roomChat_->showTeamMsg(chatType); }
    void showLaBaMsg() { roomChat_->showLaBaMsg(); }
    void showYouXiJinChengMsg() { roomChat_->showYouXiJinChengMsg(); }
    void clickLiShiJiLuBtn();
    void clickTeamMsgBtn();

    // Day (0) and night (1): the quick phrases close, the night panel comes or goes and, in
    // the text variant by day, the history tab is chosen.
    void switchDayNight(int flg);
    void showAllChatInfo() { slide_->request(); }
    void showHuadongTipMC();
    void showTeamMsgTipMC();
    void showQuickChatUI(double y);

    // Controls the engine listens on.
    Control getTableChatBtn() const;
    InputField getInputChat() const;
    Control getXiaoLaBaBtn() const;
    Control getNightTableChatBtn() const { return night_->getTableChatBtn(); }
    InputField getNightInputChat() const { return night_->getInputChat(); }
    Control getNightXiaoLaBaBtn() const { return night_->getXiaoLaBaBtn(); }
    Control getRoomChatBtn() const;
    Control getRoomLabaBtn() const;
    Control getDaLaBaBtn() const { return tableChat_->getDaLaBaBtn(); }
    Control getLiShiJiLuBtn() const { return roomChat_->getLiShiJiLuBtn(); }
    Control getLaBaMsgBtnPic() const { return roomChat_->getLaBaMsgBtnPic(); }
    Control getTeamMsgBtn() const { return roomChat_->getTeamMsgBtn(); }
    Control getYouXiJinChengMsgBtn() const { return roomChat_->getYouXiJinChengMsgBtn(); }

    // The views, for the screen's layout and for tests.
    const tablechat::RoomChatUI& roomChat() const { return *roomChat_; }
    tablechat::RoomChatUI& roomChat() { return *roomChat_; }
    const tablechat::RoomNightChatUI& night() const { return *night_; }
    tablechat::RoomNightChatUI& night() { return *night_; }
    const std::shared_ptr<tablechat::RoomNightChatUI>& nightPanel() const { return night_; }
    tablechat::TableChatUI& tableChat() { return *tableChat_; }
    const tablechat::QuickChatUI& quickChat() const { return *quickChat_; }
    const tablechat::PlayerGameChatContentText& bottomLog() const { return *bottomLog_; }
    const tablechat::TeamChatContentText* bottomTeamLog() const { return teamLog_.get(); }
    const tablechat::TextChatTypeTipUI* bottomTabs() const { return tipUI_.get(); }
    tablechat::InputTextBtnUI* bottomInputBar() const { return inputBar_.get(); }
    const platform::DisplayObject& huadongTip() const { return *huadongTip_; }
    const platform::DisplayObject& teamMsgTip() const { return *teamMsgTip_; }
    bool isMove() const { return slide_->isMove(); }
    bool quickChatIsShow() const { return quickChatIsShow_; }
    bool isClickInputTextBtn() const { return isClickInputTextBtn_; }
    bool isNight() const { return isnight_ == 1; }

private:
    bool voice() const { return voice_; }
    bool mobile() const { return mobile_; }
    void listen();
    void onOpeningStarts();
    void onOpened();
    void onClosed();
    void showTableChatUI();
    void removeTableChatEvent();
    void removeQuickChatUI();
    void clickQuickChatCellEvent();
    void clickInputTextBtn();
    void showTeamChatInfo();
    void setRoomNightChatUI(int flg);
    void removeTipContent();
    // Text variant: the bottom tabs and the log at position 1 follow history or team.
    void showBottomTab(bool team);

    platform::Sprite& screen_;
    std::function<void()> raiseOwnRole_;
    bool voice_;
    bool mobile_;
    int isnight_ = 0;
    bool isClickInputTextBtn_ = false;
    bool quickChatIsShow_ = false;

    std::shared_ptr<platform::Sprite> cornerHints_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::DisplayObject> huadongTip_;
    std::shared_ptr<platform::DisplayObject> teamMsgTip_;
    std::shared_ptr<tablechat::PlayerGameChatContentText> bottomLog_;
    std::shared_ptr<tablechat::TextChatTypeTipUI> tipUI_;
    std::shared_ptr<tablechat::TeamChatContentText> teamLog_;
    std::shared_ptr<tablechat::InputTextBtnUI> inputBar_;
    std::shared_ptr<tablechat::RoomChatUI> roomChat_;
    std::shared_ptr<shell::TransparentShelterUI> roomChatMask_ =
        std::make_shared<shell::TransparentShelterUI>();
    std::shared_ptr<tablechat::RoomNightChatUI> night_ =
        std::make_shared<tablechat::RoomNightChatUI>();
    std::shared_ptr<tablechat::QuickChatUI> quickChat_ = std::make_shared<tablechat::QuickChatUI>();
    std::shared_ptr<tablechat::TableChatUI> tableChat_ = std::make_shared<tablechat::TableChatUI>();
    std::unique_ptr<RoomChatSlide> slide_;
    std::unique_ptr<RoomChatSwipe> swipe_;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zado::ui::table
