#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace zado::ui::table {

// One entry of the table menu with an enabled and a disabled look at the same place; once set,
// exactly one of them shows. A missing disabled look leaves the entry empty when disabled.
class GameBtnMenuEntry {
public:
    using View = std::shared_ptr<platform::DisplayObject>;

    GameBtnMenuEntry(platform::DisplayObjectContainer& menu, View enabled, View disabled);

    void showEnabled();
    void showDisabled();
    // Neither look.
    void hide();
    const View& enabled() const { return enabled_; }
    const View& disabled() const { return disabled_; }
    // The look that lays out what follows: the disabled one when the entry has it.
    const platform::DisplayObject& layoutLook() const { return disabled_ ? *disabled_ : *enabled_; }
    void placeAt(double x, double y);

private:
    void show(const View& look, const View& otherLook);

    platform::DisplayObjectContainer& menu_;
    View enabled_;
    View disabled_;
};

}  // namespace zado::ui::table
