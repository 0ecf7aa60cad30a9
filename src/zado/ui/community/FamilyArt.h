#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::community {

// The pieces the family views are built from. The family screens are laid out on a 480 x 320
// design screen; their art is drawn larger and is fitted to the size each view gives it.
class FamilyArt {
public:
    static constexpr double kDesignWidth = 480;
    static constexpr double kDesignHeight = 320;
    static constexpr double kTextSize = 12;
    static constexpr uint32_t kWhite = 0xFFFFFF;
    static constexpr uint32_t kBlack = 0x000000;

    // A new view of the symbol, named after it, placed into the parent at (x, y) and, when a
    // size is given, scaled to it.
    static std::shared_ptr<platform::DisplayObject> place(platform::DisplayObjectContainer& parent,
                                                          const std::string& symbol, double x,
                                                          double y, double width = 0,
                                                          double height = 0);
    // The family views' art is drawn see-through; an opaque panel beneath it keeps the lobby
    // from showing through, and takes the taps that fall on it.
    static std::shared_ptr<platform::DisplayObject> backing(
        platform::DisplayObjectContainer& parent, double x, double y, double width, double height);
    // The same for a control: a tap on it runs the handler.
    static std::shared_ptr<platform::DisplayObject> button(platform::DisplayObjectContainer& parent,
                                                           const std::string& symbol, double x,
                                                           double y, std::function<void()> onTap,
                                                           platform::Subscription& tap,
                                                           double width = 0, double height = 0);
    // One line of plain text that takes no taps, in a box of the given size.
    static std::shared_ptr<platform::TextField> lineText(uint32_t color, platform::TextAlign align,
                                                         double width, double height);
    // An input field of one line, in a light box so the player sees where to type.
    static std::shared_ptr<platform::TextField> inputText(std::string name, double width,
                                                          std::size_t maxChars, bool masked);
    // Adds the view on top, or moves it to the top when it is shown already.
    static void putOnTop(platform::DisplayObjectContainer& parent,
                         const std::shared_ptr<platform::DisplayObject>& view);
    // Takes the view off its parent; nothing when it has none.
    static void takeOff(platform::DisplayObject& view);
};

}  // namespace zado::ui::community
