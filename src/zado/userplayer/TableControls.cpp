/*
 * Wraps the table engine's handlers in guards, subscribes them to controls, input fields or the
 * screen itself, and keeps the subscriptions in bindings_, so a handler stays bound for as long as
 * this object lives.
 */
#include "zado/userplayer/TableControls.h"

#include <exception>
#include <utility>

#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::userplayer {

// The closure owns both the label and the handler, so neither has to outlive the call that binds
// them. It stops only exceptions derived from std::exception; a handler that throws another type
// lets it through to whoever raised the event.
std::function<void()> TableControls::guarded(std::string what, Handler handler) {
    return [what = std::move(what), handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "table engine: " << what << " failed: " << error.what());
        }
    };
}

void TableControls::onTap(const ui::table::TableScreen::Control& control, std::string_view what,
                          Handler handler) {
    if (control) {
        bindings_.push_back(control->onTap(guarded(std::string(what), std::move(handler))));
    }
}

void TableControls::onEnter(const ui::table::TableScreen::InputField& field, std::string_view what,
                            Handler handler) {
    if (field) {
        bindings_.push_back(field->addEventListener(
            platform::TextField::kEnterEvent, guarded(std::string(what), std::move(handler))));
    }
}

void TableControls::onCommonClick(const ui::table::TableScreen::Control& control,
                                  std::string_view what, Handler handler) {
    if (control) {
        bindings_.push_back(
            control->addEventListener(util::DefinitionEventName::CommonBtnClickEvent,
                                      guarded(std::string(what), std::move(handler))));
    }
}

// The event name doubles as the label in the log line.
void TableControls::onEvent(std::string_view name, Handler handler) {
    bindings_.push_back(
        screen_.addEventListener(name, guarded(std::string(name), std::move(handler))));
}

}  // namespace zado::userplayer
