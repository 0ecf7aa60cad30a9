/*
 * Gives the shared status text field the look of a strip label: a centred format in the caller's
 * colour, with the font replaced, and a black glow that serves as the outline.
 */
#include "zado/ui/table/ShenFenPaiTextUI.h"

#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::table {
namespace {

platform::TextFormat labelFormat(uint32_t color) {
    platform::TextFormat format =
        shell::DialogParts::format(color, 24, platform::TextAlign::Center);
    format.font = "宋体";
    return format;
}

}  // namespace

ShenFenPaiTextUI::ShenFenPaiTextUI(uint32_t color)
    : StatusTextUI(labelFormat(color), kWidth, kHeight) {
    field().setGlow(platform::GlowFilter{0x000000, 1, 2, 2, 100});
}

}  // namespace zado::ui::table
