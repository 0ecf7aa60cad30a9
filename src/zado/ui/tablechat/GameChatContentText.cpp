/*
 * Keeps a chat log in a GPU text that the chat pane displays, and scrolls it to the end once a
 * burst of lines is over. Entries are appended whether or not the view is on the stage; being
 * added to the stage hands the text to the pane and schedules a scroll for the lines already
 * there.
 */
#include "zado/ui/tablechat/GameChatContentText.h"

#include <utility>

#include "platform/display/TextFormat.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {

GameChatContentText::GameChatContentText(std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                                         platform::EventLoop& loop)
    : loop_(loop),
      chatPane_(std::move(chatPane)),
      location_(common::PublicCommonUICollection::GAME_CHAT_VIEW_LOCATION),
      text_(std::make_shared<platform::GpuHtmlText>(kWidth, kHeight)) {
    platform::TextFormat base = text_->field().defaultTextFormat();
    base.size = kFontSize;
    base.color = 0xffffff;
    text_->field().setDefaultTextFormat(base);
    text_->setName("gameChatContentText");
    // The text stands inside the chat view, clipped and covered as the view is.
    text_->setPosition(util::ZadoGameConst::SCREEN_TYPE == "ipad" ? kIpadX : kX, kY);
    text_->setPlacementAnchor(location_);
    added_ = addEventListener(kAddedToStageEvent, [this] { showOnGpuLayer(); });
}

void GameChatContentText::addHtmlText(const std::optional<ChatEntry>& entry) {
    if (entry) {
        addHtmlText(*entry, platform::ParsedHtml(entry->chatContent));
    }
}

void GameChatContentText::addHtmlText(const ChatEntry& entry, const platform::ParsedHtml& html) {
    // Checked before the append, so the line that finds the log over the limit empties it, banner
    // included, and becomes the first entry of the new one.
    if (count_ > kMaxEntries) {
        text_->setHtmlText("");
        count_ = 0;
    }
    text_->appendHtmlText(html);
    ++count_;
    lastEntry_ = entry;
    scheduleScroll();
}

void GameChatContentText::clearChatContentText(std::string_view html) {
    text_->setHtmlText(html);
    // A banner counts as one entry towards the limit.
    count_ = html.empty() ? 0 : 1;
}

void GameChatContentText::showOnGpuLayer() {
    if (chatPane_) {
        chatPane_->showChatScrollText(text_);
    }
    scheduleScroll();
}

void GameChatContentText::scheduleScroll() {
    // Lines come in bursts: one timer waits for the burst's end instead of a new timer a line.
    scrollDueMs_ = loop_.nowMs() + kScrollDelayMs;
    if (!pendingScroll_.active()) {
        scrollWhenDue();
    }
}

void GameChatContentText::scrollWhenDue() {
    pendingScroll_ = loop_.callAt(scrollDueMs_, [this] {
        pendingScroll_.reset();
        // Lines that came after the timer was set have moved the due time. With a delay of d and
        // lines at 0 and d/2, the timer fires at d, finds 1.5d due, waits again and scrolls at
        // 1.5d.
        if (scrollDueMs_ > loop_.nowMs()) {
            scrollWhenDue();
            return;
        }
        text_->setScrollPosition(text_->maxScrollPosition());
    });
}

}  // namespace zado::ui::tablechat
