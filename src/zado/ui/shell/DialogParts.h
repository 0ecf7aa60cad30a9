#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"

namespace zado::ui::shell {

// The pieces that the shared dialogs are built from: placing, detaching and their text fields.
class DialogParts {
public:
    // Centres the view on an area, with both sizes measured now.
    static void centreOn(platform::DisplayObject& view, const platform::Rectangle& area);
    // Adds the backdrop, then the background centred on it.
    static void addOnBackdrop(platform::DisplayObjectContainer& dialog,
                              std::shared_ptr<platform::DisplayObject> backdrop,
                              std::shared_ptr<platform::DisplayObject> background);
    // Centres a text of the given height vertically on the background.
    static void centreVertically(platform::DisplayObject& text, double height,
                                 const platform::DisplayObject& background);
    // Centres the view on the 720 x 1280 design area.
    static void centreOnDesignArea(platform::DisplayObject& view);
    // OK 100 right of the background's left and 370 below its top, cancel 100 right of OK.
    static void placeButtonPair(platform::DisplayObject& ok, platform::DisplayObject& cancel,
                                const platform::DisplayObject& background);
    static constexpr double kButtonLeft = 100;
    static constexpr double kButtonTop = 370;
    static constexpr double kButtonGap = 100;

    // Takes the view from its parent; false when it had none.
    static bool detach(platform::DisplayObject& view);

    // A word-wrapped, multiline text that cannot be selected, 0.8 of the background's width
    // and centred on it horizontally; its height follows its text unless a fixed one is given.
    static std::shared_ptr<platform::TextField> wrappedText(
        const platform::TextFormat& format, const platform::DisplayObject& background,
        std::optional<double> fixedHeight = std::nullopt);
    // The centred white message of the ask form and the confirmation box.
    static std::shared_ptr<platform::TextField> questionText(
        const platform::DisplayObject& background);
    // A single line of text that cannot be selected, in a fixed box.
    static std::shared_ptr<platform::TextField> lineText(uint32_t color, double size,
                                                         platform::TextAlign align, double width,
                                                         double height);
    static platform::TextFormat format(uint32_t color, double size, platform::TextAlign align);

private:
    static constexpr double kTextWidthShare = 0.8;

    // The area a view covers in its parent's coordinates.
    static platform::Rectangle areaOf(const platform::DisplayObject& view);
};

}  // namespace zado::ui::shell
