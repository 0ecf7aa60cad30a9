#include "support/TestFinger.h"

#include <string>

#include "platform/display/ViewFinder.h"

namespace zado::testsupport {

namespace {

// The hit view belongs to the tapped one: it is the view, a part of it, or, where the view
// itself takes no touch, the container that takes the view's touches.
bool belongsTo(const platform::DisplayObject& hit, const platform::DisplayObject& view,
               const platform::Stage& stage) {
    if (&hit == &stage) {
        return false;
    }
    for (const platform::DisplayObject* step = &hit; step != nullptr; step = step->parent()) {
        if (step == &view) {
            return true;
        }
    }
    for (const platform::DisplayObject* step = view.parent(); step != nullptr;
         step = step->parent()) {
        if (step == &hit) {
            return true;
        }
    }
    return false;
}

}  // namespace

::testing::AssertionResult TestFinger::tap(platform::Stage& stage,
                                           const platform::DisplayObject& view) {
    if (view.root() != &stage) {
        return ::testing::AssertionFailure() << view.name() << " is not on the stage";
    }
    const platform::Point centre = platform::ViewFinder::centre(view);
    const platform::DisplayObject* hit = stage.hitTarget(centre);
    // Judged before the touch: the tap may take the hit part off (a chair that turns pressed).
    const bool reachesView = hit != nullptr && belongsTo(*hit, view, stage);
    const std::string hitName = hit == nullptr ? "nothing" : hit->className() + " " + hit->name();
    stage.handleTouch(platform::TouchPhase::Begin, 1, centre.x, centre.y);
    stage.handleTouch(platform::TouchPhase::End, 1, centre.x, centre.y);
    if (!reachesView) {
        return ::testing::AssertionFailure()
               << "the tap on " << view.name() << " reached " << hitName;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TestFinger::tap(platform::Stage& stage, std::string_view name) {
    const platform::DisplayObject* view = platform::ViewFinder::findTouchable(stage, name);
    if (view == nullptr) {
        return ::testing::AssertionFailure() << "no touchable view named " << name;
    }
    return tap(stage, *view);
}

void TestFinger::type(platform::Stage& stage, platform::TextField& field, std::string_view text) {
    stage.setFocus(&field);
    stage.handleTextInput(text);
}

}  // namespace zado::testsupport
