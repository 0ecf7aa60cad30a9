#pragma once

#include "platform/art/PaintTable.h"

#include <string_view>

namespace platform {

// The colours of a control in one state: its face from top to bottom, its words, its lip.
struct ControlLook {
    Rgba top;
    Rgba bottom;
    Rgba text;
    Rgba edge;
};

// The helpers every painter of controls shares.
namespace controls {
ControlLook lookFor(std::string_view state);
Box whole(const PaintRequest& request);
double radiusFor(const Box& box, double most);
double labelSize(const Box& box);
// A control's face standing on its darker lip with a shine; pressed it sinks onto the lip,
// disabled it lies flat and grey without either. Returns where the face was drawn.
Box raisedFace(const CairoPen& pen, const Box& space, std::string_view state,
               const ControlLook& look, double mostRadius);
}  // namespace controls

// Panels, screens, bars and the controls whose look follows their state word.
class ControlPainter {
public:
    static const PaintTable& table();
};

}  // namespace platform
