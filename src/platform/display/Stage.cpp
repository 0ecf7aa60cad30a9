/*
 * Passes backend input to the display tree and the GPU tree and keeps the input focus. Touches and
 * wheel turns go to the display tree first, then to the GPU root; text and editing keys go to the
 * focused field, and Tab picks another. The focus is a raw pointer paired with a weak token from
 * the field, so it has to be read through focus(). The focused field points back at its stage, and
 * setFocus() and the destructor keep the two in step.
 */
#include "platform/display/Stage.h"

#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <vector>

namespace platform {

Stage::Stage(double width, double height)
    : DisplayRoot(width, height), gpuRoot_(std::make_shared<GpuRoot>(width, height)) {}

Stage::~Stage() {
    // TextField follows focusStage_ in hasFocus() and in its destructor, so a field that outlives
    // the stage must not keep it.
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

void Stage::handleWheel(double designX, double designY, double dy) {
    // One touch id of its own, so a wheel turn never mixes with a finger or the mouse button.
    constexpr int kWheelTouchId = -1;
    const Point from{designX, designY};
    const Point to{designX, designY + dy};
    auto gpu = gpuRoot_;
    // Scrolling past a field neither focuses it nor takes the focus from the one typed into.
    scrolling_ = true;
    dispatchDrag(kWheelTouchId, from, to);
    scrolling_ = false;
    gpu->dispatchDrag(kWheelTouchId, from, to);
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
        case Key::Tab:
        case Key::BackTab:
            moveFocus(key == Key::Tab);
            break;
    }
}

namespace {

// A view that is not drawable, is a mask or is closed to the mouse drops out with its whole
// subtree.
void collectInputFields(DisplayObject& view, std::vector<TextField*>& fields) {
    if (!view.isDrawable() || view.isMask() || !view.mouseEnabled()) {
        return;
    }
    if (auto* field = dynamic_cast<TextField*>(&view)) {
        if (field->type() == TextField::Type::Input) {
            fields.push_back(field);
        }
    } else if (auto* container = dynamic_cast<DisplayObjectContainer*>(&view);
               container != nullptr && container->mouseChildren()) {
        for (const auto& child : container->children()) {
            collectInputFields(*child, fields);
        }
    }
}

}  // namespace

void Stage::moveFocus(bool forward) {
    std::vector<TextField*> fields;
    collectInputFields(*this, fields);
    // Only fields the player could tap: none under a dialog's backdrop or off the screen.
    std::erase_if(fields, [this](TextField* field) {
        const Rectangle box = field->getBounds(nullptr);
        const Point centre{box.x + box.width / 2, box.y + box.height / 2};
        return !Rectangle{0, 0, stageWidth(), stageHeight()}.contains(centre) ||
               hitTarget(centre) != field;
    });
    if (fields.empty()) {
        return;
    }
    // Fields at equal corners keep their tree order, as the sort is stable.
    std::stable_sort(fields.begin(), fields.end(), [](TextField* a, TextField* b) {
        const Rectangle first = a->getBounds(nullptr);
        const Rectangle second = b->getBounds(nullptr);
        return first.y != second.y ? first.y < second.y : first.x < second.x;
    });
    const auto current = std::find(fields.begin(), fields.end(), focus());
    std::size_t next = 0;
    if (current == fields.end()) {
        next = forward ? 0 : fields.size() - 1;
    } else {
        const auto at = static_cast<std::size_t>(current - fields.begin());
        // The size is added before subtracting, since the index is unsigned: from 0 of 3 fields,
        // backwards gives (0 + 3 - 1) % 3 = 2.
        next = forward ? (at + 1) % fields.size() : (at + fields.size() - 1) % fields.size();
    }
    setFocus(fields[next]);
}

TextField* Stage::focus() const {
    return focusAlive_.expired() ? nullptr : focus_;
}

// The new focus is stored before events go out, so listeners that ask for focus() see it and may
// call setFocus() again. A field that is not on this stage is refused and the old focus stays.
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
    // A focus-out listener may have moved the focus or destroyed the field; comparing the pointer
    // with focus() tells without touching the field.
    if (field != nullptr && field == focus()) {
        field->dispatchEvent(TextField::kFocusInEvent);
    }
    // Reports the focus as it stands now, which listeners may have changed from field.
    focusChange_.emit(focus());
}

void Stage::onTouchBegin(DisplayObject& target) {
    if (scrolling_) {
        return;
    }
    auto* field = dynamic_cast<TextField*>(&target);
    // A touch on anything but an input field takes the focus away.
    setFocus(field != nullptr && field->type() == TextField::Type::Input ? field : nullptr);
}

void Stage::beforeTap(DisplayObject& target) {
    for (const DisplayObject* node = &target; node != nullptr; node = node->parent()) {
        // The nearest button up the parents ends the walk, so nested buttons raise one signal.
        if (node->buttonMode() || dynamic_cast<const SimpleButton*>(node) != nullptr) {
            buttonTap_.emit();
            return;
        }
    }
}

}  // namespace platform
