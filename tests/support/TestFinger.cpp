/*
 * Plays a user's finger and keyboard on a stage and reports controls that a tap cannot reach. A
 * tap by name looks the view up and hands it to the tap by view, which compares what lies under
 * the view's centre with the view itself and then sends the touch. The search for unreachable
 * controls sends no touch: it walks the display tree and gathers one line of text for each blocked
 * control.
 */
#include "support/TestFinger.h"

#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"

namespace zado::testsupport {

::testing::AssertionResult TestFinger::tap(platform::Stage& stage,
                                           const platform::DisplayObject& view) {
    // A view that is detached or belongs to another stage ends here, before any touch is sent.
    if (view.root() != &stage) {
        return ::testing::AssertionFailure() << view.name() << " is not on the stage";
    }
    const platform::Point centre = platform::ViewFinder::centre(view);
    const platform::DisplayObject* hit = stage.hitTarget(centre);
    // Judged before the touch: the tap may take the hit part off (a chair that turns pressed).
    const bool reachesView = platform::ViewFinder::isReachable(stage, view);
    // Copied into text before the touch, because hit is a bare pointer and a listener may remove
    // that part.
    const std::string hitName = hit == nullptr ? "nothing" : hit->className() + " " + hit->name();
    // Both phases go out even when the view is covered, so whatever covers it still reacts before
    // the failure is returned.
    stage.handleTouch(platform::TouchPhase::Begin, 1, centre.x, centre.y);
    stage.handleTouch(platform::TouchPhase::End, 1, centre.x, centre.y);
    if (!reachesView) {
        return ::testing::AssertionFailure()
               << "the tap on " << view.name() << " reached " << hitName;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TestFinger::tap(platform::Stage& stage, std::string_view name) {
    const platform::DisplayObject* view = platform::ViewFinder::findTappable({&stage}, name);
    if (view == nullptr) {
        return ::testing::AssertionFailure() << "no touchable view named " << name;
    }
    return tap(stage, *view);
}

namespace {

// Text fields listen to taps for their links and focus; only input fields are controls.
bool isControl(const platform::DisplayObject& view) {
    // Text fields are settled first, so a non-input field with a tap listener never counts as a
    // control.
    if (const auto* field = dynamic_cast<const platform::TextField*>(&view)) {
        return field->type() == platform::TextField::Type::Input;
    }
    return view.hasTouchListener(platform::TouchType::Tap) ||
           dynamic_cast<const platform::SimpleButton*>(&view) != nullptr;
}

// Each alpha is tested alone, not multiplied: 0.5 inside 0.5 is seen, while a single 0 on any
// ancestor hides the view.
bool isSeen(const platform::DisplayObject& view) {
    for (const platform::DisplayObject* node = &view; node != nullptr; node = node->parent()) {
        if (node->alpha() <= 0) {
            return false;
        }
    }
    return true;
}

// A transparent cover that a widget lays over its own parts to take their taps.
bool isCoverOf(const platform::DisplayObject& hit, const platform::DisplayObject& view) {
    return hit.parent() == view.parent() && hit.alpha() <= 0 && isControl(hit);
}

// Some of the view shows on the stage, inside the clips above it.
bool isOnScreen(const platform::Stage& stage, const platform::DisplayObject& view) {
    // A partial overlap is enough: a box 40 wide at x = -30 keeps the strip from 0 to 10.
    platform::Rectangle box = view.getBounds(nullptr).intersected(
        platform::Rectangle{0, 0, stage.stageWidth(), stage.stageHeight()});
    if (const auto clip = view.chainClipBox()) {
        box = box.intersected(*clip);
    }
    return !box.isEmpty();
}

void collectUnreachable(platform::Stage& stage, const platform::DisplayObject& view,
                        std::vector<std::string>& unreachable) {
    // A view that is not shown ends the walk for its whole subtree; a transparent or untouchable
    // one is merely not reported, and its children are still visited.
    if (!view.isShown()) {
        return;
    }
    if (isControl(view) && isSeen(view) && platform::ViewFinder::isTouchable(view) &&
        isOnScreen(stage, view) && !platform::ViewFinder::isReachable(stage, view)) {
        const platform::Point centre = platform::ViewFinder::centre(view);
        const platform::DisplayObject* hit = stage.hitTarget(centre);
        if (!isCoverOf(*hit, view)) {
            unreachable.push_back(view.className() + " " + view.name() + " (a tap at " +
                                  std::to_string(static_cast<int>(centre.x)) + ", " +
                                  std::to_string(static_cast<int>(centre.y)) + " reaches " +
                                  hit->className() + " " + hit->name() + ")");
        }
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children()) {
            collectUnreachable(stage, *child, unreachable);
        }
    }
}

}  // namespace

std::vector<std::string> TestFinger::unreachableControls(platform::Stage& stage,
                                                         const platform::DisplayObject& root) {
    std::vector<std::string> unreachable;
    collectUnreachable(stage, root, unreachable);
    return unreachable;
}

void TestFinger::type(platform::Stage& stage, platform::TextField& field, std::string_view text) {
    // Focus comes first because the text input names no field.
    stage.setFocus(&field);
    stage.handleTextInput(text);
}

}  // namespace zado::testsupport
