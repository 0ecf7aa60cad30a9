#include "platform/display/Stage.h"

#include "platform/display/TextField.h"

namespace platform {

Stage::Stage(double width, double height)
    : DisplayRoot(width, height), gpuRoot_(std::make_shared<GpuRoot>(width, height)) {}

Stage::~Stage() {
    if (TextField* field = focus()) {
        field->focusStage_ = nullptr;
    }
}

void Stage::handleTouch(TouchPhase phase, int touchId, double designX, double designY) {
    const Point point{designX, designY};
    // The GPU layer takes every touch, whatever lies over it in the display tree.
    auto gpu = gpuRoot_;
    dispatchTouch(phase, touchId, point);
    gpu->dispatchTouch(phase, touchId, point);
}

void Stage::handleTextInput(std::string_view utf8) {
    if (TextField* field = focus()) {
        field->typeText(utf8);
    }
}

void Stage::handleKey(Key key) {
    switch (key) {
        case Key::Enter:
            if (TextField* field = focus()) {
                field->typeEnter();
            }
            break;
        case Key::Backspace:
            if (TextField* field = focus()) {
                field->typeBackspace();
            }
            break;
        case Key::Back:
            backKey_.emit();
            break;
    }
}

TextField* Stage::focus() const {
    return focusAlive_.expired() ? nullptr : focus_;
}

void Stage::setFocus(TextField* field) {
    TextField* old = focus();
    if (field == old) {
        return;
    }
    if (field != nullptr && field->stage() != this) {
        return;
    }
    std::weak_ptr<const bool> oldAlive = focusAlive_;
    focus_ = field;
    focusAlive_ = field != nullptr ? field->aliveToken() : std::weak_ptr<const bool>{};
    if (field != nullptr) {
        field->focusStage_ = this;
        field->invalidate();
    }
    if (old != nullptr && !oldAlive.expired()) {
        old->focusStage_ = nullptr;
        old->invalidate();
        old->dispatchEvent(TextField::kFocusOutEvent);
    }
    if (field != nullptr && field == focus()) {
        field->dispatchEvent(TextField::kFocusInEvent);
    }
    focusChange_.emit(focus());
}

void Stage::onTouchBegin(DisplayObject& target) {
    auto* field = dynamic_cast<TextField*>(&target);
    setFocus(field != nullptr && field->type() == TextField::Type::Input ? field : nullptr);
}

}  // namespace platform
