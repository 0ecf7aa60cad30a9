#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/table/ChatPopUI.h"
#include "zado/ui/tablechat/LoaderPresentUI.h"

namespace zado::ui::table {

// The overlay over one seat: its gift animation and its chat bubble, both able to reach into a
// neighbouring seat. Taps pass through it.
class RenWuPopUI : public platform::Sprite {
public:
    explicit RenWuPopUI(int seat);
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
    std::shared_ptr<tablechat::LoaderPresentUI> present_ =
        std::make_shared<tablechat::LoaderPresentUI>();
    std::shared_ptr<ChatPopUI> chatPop_ = std::make_shared<ChatPopUI>();
};

}  // namespace zado::ui::table
