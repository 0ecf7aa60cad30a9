#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Subscription.h"
#include "zado/ui/table/TableScreen.h"

namespace zado::userplayer {

// The bindings of the table screen's controls and named events to the table engine's handlers,
// made once when the engine is built and undone with it. A control that the screen has not
// built binds nothing. Each handler runs under its own guard: a failure ends that handler and
// is dropped.
class TableControls {
public:
    using Handler = std::function<void()>;

    explicit TableControls(ui::table::TableScreen& screen) : screen_(screen) {}

    // A tap on the control.
    void onTap(const ui::table::TableScreen::Control& control, std::string_view what,
               Handler handler);
    // The Enter key going down while the field has focus.
    void onEnter(const ui::table::TableScreen::InputField& field, std::string_view what,
                 Handler handler);
    // The control's own "CommonBtnClickEvent", which it raises only while enabled.
    void onCommonClick(const ui::table::TableScreen::Control& control, std::string_view what,
                       Handler handler);
    // A named event that the screen raises on itself.
    void onEvent(std::string_view name, Handler handler);

private:
    static std::function<void()> guarded(std::string what, Handler handler);

    ui::table::TableScreen& screen_;
    std::vector<platform::Subscription> bindings_;
};

}  // namespace zado::userplayer
