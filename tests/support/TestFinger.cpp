#include "support/TestFinger.h"

#include <string>

#include "platform/display/ViewFinder.h"

namespace zado::testsupport {

::testing::AssertionResult TestFinger::tap(platform::Stage& stage,
                                           const platform::DisplayObject& view) {
    if (view.root() != &stage) {
        return ::testing::AssertionFailure() << view.name() << " is not on the stage";
    }
    const platform::Point centre = platform::ViewFinder::centre(view);
    const platform::DisplayObject* hit = stage.hitTarget(centre);
    // Judged before the touch: the tap may take the hit part off (a chair that turns pressed).
    const bool reachesView = platform::ViewFinder::isReachable(stage, view);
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
    const platform::DisplayObject* view = platform::ViewFinder::findTappable({&stage}, name);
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
