#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace zado::ui::table {

// The few moves every table view makes with its children: a view is built once and afterwards
// only put on top, inserted at a place or taken off, and taking off a view that is not on is no
// error.
class TableViews {
public:
    // Takes the view off whatever holds it; nothing when nothing does.
    static void takeOff(const std::shared_ptr<platform::DisplayObject>& view);
    // Takes the view off and puts it back above every other child of the parent.
    static void putOnTop(platform::DisplayObjectContainer& parent,
                         const std::shared_ptr<platform::DisplayObject>& view);
    // Puts the views on top in that order, above every other child of the parent; nothing
    // moves when they already stand there so, and those the parent holds stay on the stage.
    static void stackOnTop(platform::DisplayObjectContainer& parent,
                           const std::vector<std::shared_ptr<platform::DisplayObject>>& views);
    // Takes the view off and inserts it at the place, counted once it is off (clamped to the
    // top when the parent holds fewer children).
    static void insertAt(platform::DisplayObjectContainer& parent,
                         const std::shared_ptr<platform::DisplayObject>& view, std::size_t index);
    // The clip of an art symbol; art drawn as a still picture becomes a clip of one frame.
    static std::shared_ptr<platform::MovieClip> clipOf(const std::string& symbol);
    // Stops the clip on its last frame.
    static void stopOnLastFrame(platform::MovieClip& clip);
    // Sets the field up as a plain-text label of that format and box that takes no taps.
    static void plainLabel(platform::TextField& field, const platform::TextFormat& format,
                           double width, double height);
    // The same in white, in the default face.
    static void whiteLabel(platform::TextField& field, double size, double width, double height,
                           platform::TextAlign align);
    // A view the player's taps pass through, itself and all it holds.
    static void letTapsThrough(platform::DisplayObject& view);
};

}  // namespace zado::ui::table
