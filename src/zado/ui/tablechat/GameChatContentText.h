#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/GpuHtmlText.h"
#include "platform/display/ParsedHtml.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/tablechat/ChatEntry.h"

namespace zado::ui::tablechat {

// A table chat log whose text lives on the GPU layer. The view itself is an empty placeholder
// in the display tree: when it is put on the screen, its text becomes the one the GPU chat
// holder shows, drawn where the registered chat view stands and moving with it. It keeps at
// most 101 entries and stays scrolled to the newest.
class GameChatContentText : public platform::Sprite {
public:
    static constexpr double kWidth = 690;
    // The room chat panel (851 high) holds its input bar (91 high) along its foot: a log 85
    // down ends on the bar's top edge, or its newest lines, where it stays scrolled, would lie
    // over the bar and past the panel.
    static constexpr double kHeight = 851 - 91 - 85;
    static constexpr double kX = 20;
    static constexpr double kIpadX = -60;
    static constexpr double kY = 85;
    static constexpr double kFontSize = 26;
    static constexpr std::size_t kMaxEntries = 100;
    static constexpr int kScrollDelayMs = 10;

    GameChatContentText(std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                        platform::EventLoop& loop);
    std::string className() const override { return "GameChatContentText"; }

    void addHtmlText(const std::optional<ChatEntry>& entry);
    // The entry, its markup already read for another log.
    void addHtmlText(const ChatEntry& entry, const platform::ParsedHtml& html);
    // Replaces the whole text; a banner counts as the first entry.
    void clearChatContentText(std::string_view html = {});

    std::size_t entryCount() const { return count_; }
    // The entry added last, as it came (a banner is none).
    const ChatEntry& lastEntry() const { return lastEntry_; }
    const std::shared_ptr<platform::GpuHtmlText>& scrollText() const { return text_; }

private:
    platform::EventLoop& loop_;
    void showOnGpuLayer();
    // Scrolls to the newest line kScrollDelayMs after the latest one came.
    void scheduleScroll();
    void scrollWhenDue();

    std::shared_ptr<lobby::GameChatGpuPane> chatPane_;
    std::weak_ptr<platform::DisplayObject> location_;
    std::shared_ptr<platform::GpuHtmlText> text_;
    std::size_t count_ = 0;
    ChatEntry lastEntry_;
    int64_t scrollDueMs_ = 0;
    platform::Subscription pendingScroll_;
    platform::Subscription added_;
};

}  // namespace zado::ui::tablechat
