#include "zado/ui/table/ChatPopUI.h"

#include <algorithm>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/table/TableViews.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::table {
namespace {

// The bubble's top in its holder and the text box's top and height, by line count 1 to 5.
struct BubbleLayout {
    double bubbleTop;
    double androidTextTop;
    double otherTextTop;
    double textHeight;
};
constexpr std::array<BubbleLayout, ChatPopUI::kBackgroundCount> kLayouts = {{
    {125, 5, 5, 32},
    {115, 2, 2, 54},
    {110, 0, 2, 76},
    {110, -4, 2, 94},
    {110, -4, 2, 118},
}};

// Room the bubble's art keeps round its words: right of the longest line, below the last one,
// and for the tail that points at the speaker.
constexpr double kTextSide = 6;
constexpr double kTextFoot = 4;
constexpr double kTailRoom = 8;

bool onAndroid() {
    return util::ApplicationConst::CLIENTTYPE == "android";
}

// The table's text heights hold lines lower than this font's: the box is made tall enough for
// the whole lines it shows, up to the last background's count, so no line is cut through and a
// longer text ends on a whole line.
double heightOfLines(const platform::TextField& text, std::size_t lines) {
    const platform::LineMetrics last = text.getLineMetrics(lines - 1);
    return last.y + last.ascent + last.descent + 2 * platform::TextField::kGutter;
}

// The line-count backgrounds are narrower and lower than the words they carry at this text
// size, so the chosen one is stretched to hold the words it shows, never drawn smaller.
void stretchOver(platform::DisplayObject& background, const platform::TextField& text) {
    background.setScale(1, 1);
    const double width =
        text.x() + std::min(text.width(), text.textWidth() + 2 * platform::TextField::kGutter) +
        kTextSide;
    const double height =
        text.y() + std::min(text.height(), text.textHeight() + 2 * platform::TextField::kGutter) +
        kTextFoot + kTailRoom;
    background.setScale(std::max(1.0, width / background.width()),
                        std::max(1.0, height / background.height()));
}

}  // namespace

ChatPopUI::ChatPopUI(platform::EventLoop& loop) : loop_(loop) {
    for (int i = 0; i < kBackgroundCount; ++i) {
        backgrounds_[i] = platform::ArtLibrary::create("ChatPopBGPic" + std::to_string(i + 1));
    }
    platform::TextFormat format;
    format.size = 22;
    format.color = 0xFFFFFF;
    format.leading = onAndroid() ? -4 : 0;
    text_->setDefaultTextFormat(format);
    text_->setMultiline(true);
    text_->setWordWrap(true);
    text_->setWidth(kWrapWidth);
    text_->setSelectable(false);
    TableViews::letTapsThrough(*this);
}

void ChatPopUI::setChatText(const std::string& text) {
    pendingHide_.reset();
    text_->setText(text);
    const std::size_t lines = std::max<std::size_t>(1, text_->numLines());
    const std::size_t row = std::min<std::size_t>(lines, kBackgroundCount) - 1;
    const BubbleLayout& layout = kLayouts[row];
    setY(layout.bubbleTop);
    text_->setX(onAndroid() ? 4 : 2);
    text_->setY(onAndroid() ? layout.androidTextTop : layout.otherTextTop);
    text_->setHeight(std::max(
        layout.textHeight, heightOfLines(*text_, std::min<std::size_t>(lines, kBackgroundCount))));
    // The bubble keeps its words above its background; only a new line count swaps the
    // background, so a line of the same length moves no view in the tree.
    if (backgroundShown_ != static_cast<int>(row) + 1) {
        if (backgroundShown_ != 0) {
            TableViews::takeOff(backgrounds_[static_cast<std::size_t>(backgroundShown_) - 1]);
        }
        backgroundShown_ = static_cast<int>(row) + 1;
        addChildAt(backgrounds_[row], 0);
    }
    stretchOver(*backgrounds_[row], *text_);
    if (text_->parent() != this) {
        addChild(text_);
    }
    pendingHide_ = loop_.callLater(kHideDelayMs, [this] {
        pendingHide_.reset();
        if (parent() != nullptr) {
            parent()->removeChild(this);
        }
    });
}

}  // namespace zado::ui::table
