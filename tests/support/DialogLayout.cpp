/*
 * Walks the display tree below a dialog and collects a sentence for each layout fault. partsLieOn
 * starts check on the dialog's direct children, check descends depth first and appends to one
 * shared list, and that list decides between success and a single failure message. The dialog's
 * own box is not measured, and a dialog that is no container passes with nothing checked.
 */
#include "support/DialogLayout.h"

#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace zado::testsupport {
namespace {

bool inside(const platform::Rectangle& part, const platform::Rectangle& area) {
    // Half a unit may stick out on each side: for an area from 0 to 100, a part from -0.5 to 100.5
    // still counts as inside.
    constexpr double kSlack = 0.5;
    return part.x >= area.x - kSlack && part.y >= area.y - kSlack &&
           part.right() <= area.right() + kSlack && part.bottom() <= area.bottom() + kSlack;
}

void check(const platform::DisplayObject& view, const platform::DisplayObject& background,
           std::vector<std::string>& faults) {
    // A hidden view is skipped together with everything below it. The background is recognised by
    // address, since it may itself be one of the dialog's children.
    if (!view.visible() || &view == &background) {
        return;
    }
    const auto* field = dynamic_cast<const platform::TextField*>(&view);
    const bool input = field != nullptr && field->type() == platform::TextField::Type::Input;
    if (input && !(field->border() && field->background())) {
        faults.push_back(view.name() + " shows no box and frame");
    }
    // A text field does not count as a control, even with a tap listener; it is measured only when
    // it takes input.
    const bool control =
        field == nullptr && (view.hasTouchListener(platform::TouchType::Tap) ||
                             dynamic_cast<const platform::SimpleButton*>(&view) != nullptr);
    if ((input || control) && !inside(view.getBounds(nullptr), background.getBounds(nullptr))) {
        const platform::Rectangle box = view.getBounds(nullptr);
        faults.push_back(view.name() + " at (" + std::to_string(box.x) + ", " +
                         std::to_string(box.y) + ") " + std::to_string(box.width) + " x " +
                         std::to_string(box.height) + " leaves the background");
    }
    if (control) {
        return;  // a control's looks are its own
    }
    // Other containers are not measured themselves, only searched for fields and controls.
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children()) {
            check(*child, background, faults);
        }
    }
}

}  // namespace

::testing::AssertionResult DialogLayout::partsLieOn(const platform::DisplayObject& dialog,
                                                    const platform::DisplayObject& background) {
    std::vector<std::string> faults;
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&dialog)) {
        for (const auto& child : container->children()) {
            check(*child, background, faults);
        }
    }
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    for (const std::string& fault : faults) {
        failure << fault << "; ";
    }
    return failure;
}

}  // namespace zado::testsupport
