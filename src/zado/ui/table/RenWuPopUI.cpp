/*
 * Layers a seat's gift animation and chat bubble. The animation is a child from construction on,
 * while the bubble joins only with its first line of text.
 */
#include "zado/ui/table/RenWuPopUI.h"

#include "zado/ui/table/TableViews.h"
#include "zado/ui/tablechat/AnimationAddress.h"

namespace zado::ui::table {
namespace {

constexpr double kPresentX = 10;
constexpr double kPresentY = -10;
constexpr double kPresentScaleX = 1.26;
constexpr double kPresentScaleY = 1.33;
constexpr double kBubbleX = 8;

}  // namespace

RenWuPopUI::RenWuPopUI(int seat, platform::EventLoop& loop)
    : seat_(seat),
      present_(std::make_shared<tablechat::LoaderPresentUI>(loop)),
      chatPop_(std::make_shared<ChatPopUI>(loop)) {
    present_->setPosition(kPresentX, kPresentY);
    present_->setScale(kPresentScaleX, kPresentScaleY);
    addChild(present_);
    // Only the position is set here; setChairChatPopText() puts the bubble on the overlay.
    chatPop_->setX(kBubbleX);
    TableViews::letTapsThrough(*this);
}

void RenWuPopUI::showPresent(const std::string& cdnUrl, const std::string& presentId,
                             const std::string& afterPlayOption) {
    // An id without an address starts nothing and leaves a running animation alone.
    if (const auto address = tablechat::AnimationAddress::present(cdnUrl, presentId)) {
        present_->showPresent(address->url, afterPlayOption, address->storeName);
    }
}

// Each new line raises the bubble again, so it covers the gift animation.
void RenWuPopUI::setChairChatPopText(const std::string& text) {
    chatPop_->setChatText(text);
    TableViews::putOnTop(*this, chatPop_);
}

}  // namespace zado::ui::table
