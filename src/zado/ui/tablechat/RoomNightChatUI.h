/*
 * Declares a panel that owns its log and input bar for its whole life and shows or hides the bar
 * by attaching or detaching it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/InputTextBtnUI.h"
#include "zado/ui/tablechat/TeamChatContentText.h"

namespace zado::ui::tablechat {

// The night panel: a team log of 680 x 135 at (20, 55) and an input bar of its own at y 192.
class RoomNightChatUI : public platform::Sprite {
public:
    static constexpr const char* kShowTableChatEvent = "ShowTableChatUIEvent";
    static constexpr const char* kShowQuickChatEvent = "ShowQuickChatUIEvent";
    static constexpr double kBarTop = 192;

    RoomNightChatUI();
    std::string className() const override { return "RoomNightChatUI"; }

    // A plain flag for callers: setting it attaches and detaches nothing here.
    int getIsShow() const { return isShow_; }
    void setIsShow(int shown) { isShow_ = shown; }
    void showInputTextBtn() { addChild(inputBar_); }
    void removeInputTextBtn();
    // Asks the display tree itself, so the answer cannot drift from what is attached.
    bool inputBarShown() const { return inputBar_->parent() == this; }
    InputTextBtnUI& inputBar() { return *inputBar_; }
    const InputTextBtnUI& inputBar() const { return *inputBar_; }
    double getInputTextBtnHeight() const { return inputBar_->barHeight(); }

    // Passes the line on as it is, without ChatLineFormat, so the caller does the formatting.
    void addTeamChatText(const std::string& html) { log_->setChatText(html); }
    void addSystemTeamChatText(const std::string& text);
    void addChaShaTeamChatText(const std::string& text);
    void initChatText(const std::string& banner) { log_->initChatText(banner); }
    const TeamChatContentText& log() const { return *log_; }

private:
    int isShow_ = 0;
    std::shared_ptr<TeamChatContentText> log_ = std::make_shared<TeamChatContentText>();
    std::shared_ptr<InputTextBtnUI> inputBar_ = std::make_shared<InputTextBtnUI>(false);
    // Declared last and so destroyed first, before the bar on which these listeners are
    // registered.
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zado::ui::tablechat
