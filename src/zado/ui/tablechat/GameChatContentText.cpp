#include "zado/ui/tablechat/GameChatContentText.h"

#include <utility>

#include "platform/display/TextFormat.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {

GameChatContentText::GameChatContentText(std::shared_ptr<lobby::GameChatGpuPane> chatPane)
    : chatPane_(std::move(chatPane)),
      location_(common::PublicCommonUICollection::GAME_CHAT_VIEW_LOCATION),
      text_(std::make_shared<platform::GpuHtmlText>(kWidth, kHeight)),
      x_(util::ZadoGameConst::SCREEN_TYPE == "ipad" ? kIpadX : kX) {
    platform::TextFormat base = text_->field().defaultTextFormat();
    base.size = kFontSize;
    base.color = 0xffffff;
    text_->field().setDefaultTextFormat(base);
    text_->setName("gameChatContentText");
    text_->setPosition(x_, kY);
    added_ = addEventListener(kAddedToStageEvent, [this] { showOnGpuLayer(); });
    removed_ = addEventListener(kRemovedFromStageEvent, [this] { frames_.reset(); });
}

void GameChatContentText::addHtmlText(const std::optional<ChatEntry>& entry) {
    if (!entry) {
        return;
    }
    if (count_ > kMaxEntries) {
        text_->setHtmlText("");
        count_ = 0;
    }
    text_->appendHtmlText(entry->chatContent);
    ++count_;
    lastEntry_ = *entry;
    scheduleScroll();
}

void GameChatContentText::clearChatContentText(std::string_view html) {
    text_->setHtmlText(html);
    count_ = html.empty() ? 0 : 1;
}

void GameChatContentText::showOnGpuLayer() {
    if (chatPane_) {
        chatPane_->showChatScrollText(text_);
    }
    followLocation();
    frames_ = platform::EventLoop::current().onFrame([this] { followLocation(); });
    scheduleScroll();
}

void GameChatContentText::scheduleScroll() {
    pendingScroll_ = platform::setTimeout(
        [this] { text_->setScrollPosition(text_->maxScrollPosition()); }, kScrollDelayMs);
}

void GameChatContentText::followLocation() {
    const auto location = location_.lock();
    const platform::Point origin = location ? location->localToGlobal({0, 0}) : platform::Point{};
    text_->setPosition(origin.x + x_, origin.y + kY);
}

}  // namespace zado::ui::tablechat
