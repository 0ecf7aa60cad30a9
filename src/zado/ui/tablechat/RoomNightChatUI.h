#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zado/ui/tablechat/InputBarHost.h"
#include "zado/ui/tablechat/TeamChatContentText.h"

namespace zado::ui::tablechat {

// The night team panel along the foot of the table: a team log and its own input bar. By day
// it is off the screen, but its log keeps taking the team's lines.
class RoomNightChatUI : public InputBarHost {
public:
    static constexpr std::string_view kShowQuickChatUIEvent = "ShowQuickChatUIEvent";
    static constexpr double kLogX = 20;
    static constexpr double kLogY = 55;
    static constexpr double kLogWidth = 680;
    static constexpr double kLogHeight = 135;
    static constexpr double kBarY = 192;

    RoomNightChatUI();
    std::string className() const override { return "RoomNightChatUI"; }

    void addTeamChatText(std::string_view html) { log_->setChatText(html); }
    void addSystemTeamChatText(const std::optional<std::string>& text);
    void addChaShaTeamChatText(std::string_view text);
    void initChatText(std::string_view html) { log_->initChatText(html); }

    const TeamChatContentText& log() const { return *log_; }

private:
    std::shared_ptr<TeamChatContentText> log_;
};

}  // namespace zado::ui::tablechat
