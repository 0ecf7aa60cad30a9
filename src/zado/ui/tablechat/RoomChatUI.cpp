#include "zado/ui/tablechat/RoomChatUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/tablechat/ChatLineFormat.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kLogX = 12;
constexpr double kLogY = 70;
constexpr double kLogWidth = 696;
constexpr const char* kProgressHidden = "号玩家请发言";

struct TabLook {
    const char* button;
    const char* selected;
    double x;
};

constexpr std::array<TabLook, RoomChatUI::kTabCount> kTabs = {
    {{"LiShiJiLuBtnPic", "LiShiJiLuPic", 0},
     {"TeamMsgBtn", "TeamMsgSelBtn", 138},
     {"YouXiJinChengMsgBtn", "YouXiJinChengMsgSelBtn", 276},
     {"LaBaMsgBtnPic", "LaBaMsgSelBtnPic", 414}}};

}  // namespace

RoomChatUI::RoomChatUI() {
    setName("RoomChatUI");
    shell::NamedSymbol::place(*this, "ChatBGPic")->setMouseEnabled(false);
    const double logHeight = kHeight - kLogY - inputBar_->barHeight() - 10;
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        logs_[i] = std::make_shared<ChatContentText>();
        logs_[i]->setName(std::string("roomChatLog") + std::to_string(i));
        logs_[i]->setPosition(kLogX, kLogY);
        logs_[i]->setTextWidthAndHeight(kLogWidth, logHeight);
        logs_[i]->setMouseEnabled(false);
        logs_[i]->setMouseChildren(false);
        tabs_[i] = std::make_unique<ChatTabButton>(*tabBar_, kTabs[i].button, kTabs[i].selected,
                                                   kTabs[i].x, 0);
    }
    tabBar_->setName("TipUI");
    tabBar_->setPosition(12, 13);
    badge_->setPosition(244, 0);
    addChild(tabBar_);
    select(kHistory);
    inputBar_->setY(kHeight - inputBar_->barHeight());
    subscriptions_.push_back(inputBar_->addEventListener(
        InputTextBtnUI::kShowQuickChatEvent, [this] { dispatchEvent(kShowQuickChatEvent); }));
    if (util::ApplicationConst::CLIENTTYPE != "mobile") {
        subscriptions_.push_back(
            inputBar_->addEventListener(InputTextBtnUI::kClickTextBtnEvent, [this] {
                removeInputTextBtn();
                dispatchEvent(kShowTableChatEvent);
            }));
    }
    showInputTextBtn();
}

void RoomChatUI::removeInputTextBtn() {
    shell::DialogParts::detach(*inputBar_);
}

void RoomChatUI::select(Tab tab) {
    selected_ = tab;
    for (std::size_t i = 0; i < logs_.size(); ++i) {
        shell::DialogParts::detach(*logs_[i]);
        tabs_[i]->select(i == tab);
    }
    addChildAt(logs_[tab], 1);
    if (tab == kTeam) {
        badge_->reset();
    }
    if (badge_->count() > 0) {
        tabBar_->addChild(badge_);
    } else {
        shell::DialogParts::detach(*badge_);
    }
}

void RoomChatUI::showLiShiJiLu(int) {
    select(kHistory);
    dispatchEvent(kShowLiShiJiLuEvent);
}

void RoomChatUI::showTeamMsg(int) {
    select(kTeam);
    dispatchEvent(kShowTeamMsgEvent);
}

void RoomChatUI::showYouXiJinChengMsg() {
    select(kProgress);
}

void RoomChatUI::showLaBaMsg() {
    select(kSpeaker);
    dispatchEvent(kShowLaBaMsgEvent);
}

void RoomChatUI::addFaGuanChatText(const std::string& text) {
    const std::string line = ChatLineFormat::judgeLine(text);
    logs_[kHistory]->setChatText(line);
    const bool defaultColour = ChatLineFormat::judgeColor(text) == ChatLineFormat::kDefaultColor;
    if (!(defaultColour && text.find(kProgressHidden) != std::string::npos)) {
        logs_[kProgress]->setChatText(line);
    }
}

void RoomChatUI::addSystemTeamChatText(const std::string& text) {
    logs_[kTeam]->setChatText(ChatLineFormat::judgeLine(text));
}

void RoomChatUI::addChaShaTeamChatText(const std::string& text) {
    logs_[kTeam]->setChatText(ChatLineFormat::chaShaLine(text));
}

void RoomChatUI::initChatText(const std::string&) {
    const std::string tableBanner = ChatLineFormat::tableBanner(true);
    logs_[kHistory]->showBanner(tableBanner);
    logs_[kProgress]->showBanner(tableBanner);
    logs_[kTeam]->showBanner(ChatLineFormat::teamBanner(tableId_));
    logs_[kSpeaker]->showBanner("");
}

void RoomChatUI::initTeamChatCountUI() {
    badge_->reset();
    shell::DialogParts::detach(*badge_);
}

void RoomChatUI::addNoReadTeamChatCount() {
    if (selected_ == kTeam) {
        return;
    }
    badge_->addCount();
    tabBar_->addChild(badge_);
}

}  // namespace zado::ui::tablechat
