/*
 * Sets the colour, size and alignment of an item name once, at construction, so that setUIText has
 * only the text to replace.
 */
#include "zado/ui/wardrobe/WuPinMingChengUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::wardrobe {
namespace {

constexpr uint32_t kCyan = 0x58FBF6;
constexpr double kTextSize = 24;

}  // namespace

WuPinMingChengUI::WuPinMingChengUI() {
    setDefaultTextFormat(shell::DialogParts::format(kCyan, kTextSize, platform::TextAlign::Center));
    setSelectable(false);
    setWidth(kWidth);
    setHeight(kHeight);
}

}  // namespace zado::ui::wardrobe
