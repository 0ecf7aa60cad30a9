#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/table/ChatPopUI.h"
#include "zado/ui/tablechat/LoaderPresentUI.h"

namespace zado::ui::table {

// The overlay over one seat: its gift animation and its chat bubble, both able to reach into a
// neighbouring seat. Taps pass through it.
class RenWuPopUI : public platform::Sprite {
public:
    RenWuPopUI(int seat, platform::EventLoop& loop);
    std::string className() const override { return "RenWuPopUI"; }

    void showPresent(const std::string& cdnUrl, const std::string& presentId,
                     const std::string& afterPlayOption);
    void removePresent() { present_->removePresent(); }
    // Gives the line to the bubble and puts the bubble on top of the overlay.
    void setChairChatPopText(const std::string& text);

    int seat() const { return seat_; }
    const tablechat::LoaderPresentUI& present() const { return *present_; }
    const std::shared_ptr<ChatPopUI>& chatPop() const { return chatPop_; }

private:
    int seat_;
    std::shared_ptr<tablechat::LoaderPresentUI> present_;
    std::shared_ptr<ChatPopUI> chatPop_;
};

}  // namespace zado::ui::table
