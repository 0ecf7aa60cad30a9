/*
 * Feeds a Stage with touches, key presses and wheel turns by hand and checks which view is hit,
 * which listeners run and where the focus goes. Test views are filled boxes with names, so that a
 * hit or a bubbling path can be compared as text. Listening lasts only as long as the subscription
 * that a listener call returns, which is why the tests keep those in locals that look unused.
 * Touches go in as a Begin, optional Moves and an End under one id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform;

namespace {

// The rectangle is drawn from the box's own origin and then moved by its position, so children and
// local points count from the box's top left corner.
std::shared_ptr<Sprite> filledBox(double x, double y, double width, double height,
                                  const std::string& name) {
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0x00FF00);
    box->graphics().drawRect(0, 0, width, height);
    box->setPosition(x, y);
    box->setName(name);
    return box;
}

// Both ends use one point and one id with no Move between, so the two hits agree unless a handler
// changes the tree in between.
void tap(Stage& stage, double x, double y, int id = 1) {
    stage.handleTouch(TouchPhase::Begin, id, x, y);
    stage.handleTouch(TouchPhase::End, id, x, y);
}

struct TouchInput : ::testing::Test {
    Stage stage;
    // The result is used without a null check: where no view is hit, the stage itself is the
    // target.
    std::string targetName(double x, double y) { return stage.hitTarget({x, y})->name(); }
};

TEST_F(TouchInput, HitsFollowScaledParentsAndMasks) {
    stage.setName("stage");
    auto parent = stage.addChild(std::make_shared<Sprite>());
    parent->setPosition(100, 100);
    parent->setScale(2, 2);
    // Scaled by 2 from (100, 100), the 50 wide box covers 100 to 200 on the stage. So 199 falls at
    // 49.5 inside the box, and 201 at 50.5 just outside it.
    parent->addChild(filledBox(0, 0, 50, 50, "box"));
    EXPECT_EQ(targetName(150, 150), "box");
    EXPECT_EQ(targetName(199, 199), "box");
    EXPECT_EQ(targetName(201, 150), "stage");

    // A mask outside any tree stands beside the masked view, in its parent's coordinates.
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    // On the stage the mask spans x from 100 to 150, so 120 is let through and 175 is cut off
    // although the box lies there. Read in the masked view's own scaled coordinates it would start
    // at x 300, and 120 would miss.
    mask->graphics().drawRect(100, 100, 50, 100);
    parent->setMask(mask);
    EXPECT_EQ(targetName(120, 150), "box");
    EXPECT_EQ(targetName(175, 150), "stage");
}

TEST_F(TouchInput, InvisibleDisabledAndChildlessContainersPassOrTakeTouches) {
    stage.setName("stage");
    auto below = stage.addChild(filledBox(0, 0, 100, 100, "below"));
    // Both boxes cover the same area, so the name that answers tells whether the upper one took
    // the touch or let it through.
    auto above = stage.addChild(filledBox(0, 0, 100, 100, "above"));
    EXPECT_EQ(targetName(50, 50), "above");
    above->setVisible(false);
    EXPECT_EQ(targetName(50, 50), "below");
    // Made visible again first, so that the next check depends on the mouse flag alone.
    above->setVisible(true);
    above->setMouseEnabled(false);
    EXPECT_EQ(targetName(50, 50), "below");

    // The group draws nothing itself. Its hit area comes from its child, and still does once the
    // children stop being targets: the same point then names the group.
    auto group = stage.addChild(std::make_shared<Sprite>());
    group->setName("group");
    group->addChild(filledBox(0, 0, 10, 10, "part"));
    EXPECT_EQ(targetName(5, 5), "part");
    group->setMouseChildren(false);
    EXPECT_EQ(targetName(5, 5), "group");
}

TEST_F(TouchInput, ShapesAndBitmapsGiveTheirHitsToTheirContainer) {
    auto holder = stage.addChild(std::make_shared<Sprite>());
    holder->setName("holder");
    auto shape = holder->addChild(std::make_shared<Shape>());
    shape->graphics().beginFill(0);
    shape->graphics().drawCircle(50, 50, 10);
    EXPECT_EQ(targetName(50, 50), "holder");
    // The point lies 12 below the centre of a circle with radius 10. The stage has no name in this
    // test, so the pointer is compared.
    EXPECT_EQ(stage.hitTarget({50, 62}), &stage);  // outside the circle
}

TEST_F(TouchInput, TapsBubbleFromTargetToStage) {
    auto panel = stage.addChild(std::make_shared<Sprite>());
    panel->setName("panel");
    auto button = panel->addChild(filledBox(10, 10, 20, 20, "button"));
    std::vector<std::string> heard;
    auto record = [&](DisplayObject& view) {
        return view.addTouchListener(TouchType::Tap, [&heard](TouchEvent& event) {
            // Each entry reads listener's view, then "<", then the view that was hit. The first
            // part changes along the path while the second stays "button".
            heard.push_back(event.currentTarget->name() + "<" + event.target->name());
        });
    };
    stage.setName("stage");
    auto s1 = record(*button);
    auto s2 = record(*panel);
    auto s3 = record(stage);
    tap(stage, 15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"button<button", "panel<button", "stage<button"}));

    heard.clear();
    // Stopping on the panel keeps the tap from the stage, but the recorder registered earlier on
    // the same panel still hears it.
    auto stopper =
        panel->addTouchListener(TouchType::Tap, [](TouchEvent& event) { event.stopPropagation(); });
    tap(stage, 15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"button<button", "panel<button"}));
}

TEST_F(TouchInput, TapNeedsTheSameTargetAtBothEndsAndReportsLocalPoints) {
    auto left = stage.addChild(filledBox(0, 0, 50, 50, "left"));
    auto right = stage.addChild(filledBox(100, 0, 50, 50, "right"));
    right->setScale(2, 2);
    int taps = 0;
    Point local;
    auto onLeft = left->onTap([&] { ++taps; });
    auto onRight = right->addTouchListener(TouchType::Tap, [&](TouchEvent& event) {
        ++taps;
        local = event.localPoint();
    });
    // The touch starts on the left box and lifts on the right one, so neither of them counts a
    // tap.
    stage.handleTouch(TouchPhase::Begin, 1, 10, 10);
    stage.handleTouch(TouchPhase::Move, 1, 120, 10);
    stage.handleTouch(TouchPhase::End, 1, 120, 10);
    EXPECT_EQ(taps, 0);
    // The right box starts at x 100 with scale 2, so stage point (120, 10) becomes ((120 - 100) /
    // 2, 10 / 2) = (10, 5).
    tap(stage, 120, 10);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(local, (Point{10, 5}));
}

TEST_F(TouchInput, OverAndOutFollowAHeldTouch) {
    auto box = stage.addChild(filledBox(0, 0, 50, 50, "box"));
    std::vector<std::string> heard;
    auto over =
        box->addTouchListener(TouchType::Over, [&](TouchEvent&) { heard.push_back("over"); });
    auto out = box->addTouchListener(TouchType::Out, [&](TouchEvent&) { heard.push_back("out"); });
    // The box ends at x 50. Begin at 10 gives "over", 20 is still inside and gives nothing, 80
    // gives "out", 30 gives "over" again, and lifting there gives the last "out".
    stage.handleTouch(TouchPhase::Begin, 3, 10, 10);
    stage.handleTouch(TouchPhase::Move, 3, 20, 10);
    stage.handleTouch(TouchPhase::Move, 3, 80, 10);
    stage.handleTouch(TouchPhase::Move, 3, 30, 10);
    stage.handleTouch(TouchPhase::End, 3, 30, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "out", "over", "out"}));
}

TEST_F(TouchInput, AHandlerMayDestroyViewsOnThePath) {
    auto panel = stage.addChild(std::make_shared<Sprite>());
    auto button = panel->addChild(filledBox(0, 0, 20, 20, "button"));
    int panelHeard = 0;
    auto onPanel = panel->onTap([&] { ++panelHeard; });
    // The button is the target and hears the tap first. Its handler takes the panel off the stage
    // and drops the test's own reference while the tap is still on its way up, so the panel's
    // listener must not run afterwards.
    auto onButton = button->onTap([&] {
        stage.removeChild(panel.get());
        panel.reset();
    });
    tap(stage, 5, 5);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(panelHeard, 0);
}

TEST_F(TouchInput, ADestroyedListenerOwnerHearsNothing) {
    auto box = stage.addChild(filledBox(0, 0, 20, 20, "box"));
    int heard = 0;
    {
        // The subscription ends with this block, so the tap after it finds no listener and the
        // count stays at 1.
        auto subscription = box->onTap([&] { ++heard; });
        tap(stage, 5, 5);
    }
    tap(stage, 5, 5);
    EXPECT_EQ(heard, 1);
}

TEST_F(TouchInput, TheGpuLayerTakesEveryTouchUnderTheStage) {
    auto cover = stage.addChild(filledBox(0, 0, 720, 1280, "cover"));
    // The row and the cover overlap at (50, 50) but belong to different layers. One tap is
    // delivered to both, so each counter rises by one.
    auto gpuRow = stage.gpuRoot().addChild(filledBox(0, 0, 100, 100, "row"));
    int stageTaps = 0;
    int gpuTaps = 0;
    auto onCover = cover->onTap([&] { ++stageTaps; });
    auto onRow = gpuRow->onTap([&] { ++gpuTaps; });
    tap(stage, 50, 50);
    EXPECT_EQ(stageTaps, 1);
    EXPECT_EQ(gpuTaps, 1);

    // Only a blocker inside the GPU layer shields it.
    stage.gpuRoot().addChild(filledBox(0, 0, 720, 1280, "blocker"));
    tap(stage, 50, 50);
    EXPECT_EQ(gpuTaps, 1);
}

TEST_F(TouchInput, SimpleButtonShowsItsPressedLookAndADisabledOneGivesNoTap) {
    auto up = filledBox(0, 0, 40, 40, "up");
    auto down = filledBox(0, 0, 40, 40, "down");
    // The second look is null. Child 0 is the look being shown, which lets the test compare it
    // with the views passed in.
    auto button = stage.addChild(std::make_shared<SimpleButton>(up, nullptr, down));
    button->setName("button");
    int taps = 0;
    auto onTap = button->onTap([&] { ++taps; });
    EXPECT_EQ(button->getChildAt(0), up);
    stage.handleTouch(TouchPhase::Begin, 1, 10, 10);
    EXPECT_EQ(button->getChildAt(0), down);
    // The pressed look covers the point, yet the target is the button and not the picture inside
    // it.
    EXPECT_EQ(stage.hitTarget({10, 10}), button.get());
    stage.handleTouch(TouchPhase::End, 1, 10, 10);
    EXPECT_EQ(button->getChildAt(0), up);
    EXPECT_EQ(taps, 1);

    button->setEnabled(false);
    tap(stage, 10, 10);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button->getChildAt(0), up);
}

TEST_F(TouchInput, TheStageTellsOfEveryTapThatReachesAButton) {
    int buttonTaps = 0;
    auto heard = stage.onButtonTap([&] { ++buttonTaps; });
    stage.addChild(std::make_shared<SimpleButton>(filledBox(0, 0, 40, 40, "up")));
    auto marked = stage.addChild(filledBox(100, 0, 40, 40, "marked"));
    marked->setButtonMode(true);
    // A picture inside a button-mode view: the tap reaches the picture, and so the button.
    marked->addChild(filledBox(0, 0, 20, 20, "inside"));
    stage.addChild(filledBox(200, 0, 40, 40, "plain"));
    // The counts are running totals. x 10 hits the SimpleButton, 130 the marked box beside its
    // picture, 105 the picture itself; 210 hits a plain box and 400 the empty stage, so the total
    // stays at 3.
    const struct {
        double x;
        int heardAfter;
    } taps[] = {{10, 1}, {130, 2}, {105, 3}, {210, 3}, {400, 3}};
    for (const auto& at : taps) {
        tap(stage, at.x, 10);
        EXPECT_EQ(buttonTaps, at.heardAfter) << "after a tap at " << at.x;
    }
    // A touch that slides off before it lifts is no tap.
    stage.dispatchDrag(1, {10, 10}, {300, 300});
    EXPECT_EQ(buttonTaps, 3);
}

}  // namespace

namespace {

// A field of 200 by 40 that is already on the stage, so the order of calls is also the stacking
// order.
std::shared_ptr<TextField> inputField(Stage& stage, double x, double y) {
    auto field = stage.addChild(std::make_shared<TextField>());
    field->setType(TextField::Type::Input);
    field->setWidth(200);
    field->setHeight(40);
    field->setPosition(x, y);
    return field;
}

TEST_F(TouchInput, TabMovesTheFocusInReadingOrderAmongTheFieldsATapCouldReach) {
    // Built out of reading order; a read-only field and a covered one are passed by.
    auto password = inputField(stage, 100, 300);
    auto name = inputField(stage, 100, 100);
    auto label = stage.addChild(std::make_shared<TextField>());
    label->setWidth(200);
    label->setHeight(40);
    label->setY(200);
    auto covered = inputField(stage, 100, 900);
    auto code = inputField(stage, 400, 300);
    // Added last, so it lies over y 800 to 1280 and hides the field at 900 from a tap.
    stage.addChild(filledBox(0, 800, 720, 480, "backdrop"));
    // Rows run from top to bottom, then left to right within a row: name at y 100, then password
    // and code at y 300 with x 100 and 400. The fourth Tab wraps round to the first field.
    const std::vector<TextField*> forward = {name.get(), password.get(), code.get(), name.get()};
    for (TextField* expected : forward) {
        stage.handleKey(Key::Tab);
        EXPECT_EQ(stage.focus(), expected);
    }
    // The focus is on the first field here, so going back wraps to the last one.
    stage.handleKey(Key::BackTab);
    EXPECT_EQ(stage.focus(), code.get());
    // With no focus at all, going back also starts from the last field, just as the first Tab
    // above started from the first.
    stage.setFocus(nullptr);
    stage.handleKey(Key::BackTab);
    EXPECT_EQ(stage.focus(), code.get());
}

TEST_F(TouchInput, AWheelTurnDragsWhatLiesThereWithoutATapOrAFocusChange) {
    auto list = stage.addChild(filledBox(0, 0, 300, 300, "list"));
    auto field = inputField(stage, 0, 600);
    stage.setFocus(field.get());
    std::vector<double> moves;
    int taps = 0;
    auto onMove = list->addTouchListener(
        TouchType::Move, [&](TouchEvent& event) { moves.push_back(event.rootPoint.y); });
    auto onTap = list->onTap([&] { ++taps; });
    // The turn becomes a single move from y 100 to 100 - 60 = 40. Both points lie inside the list,
    // so an ordinary touch between them could have counted as a tap, and the list is not the
    // focused field.
    stage.handleWheel(100, 100, -60);
    EXPECT_EQ(moves, std::vector<double>{40});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(stage.focus(), field.get());
}

}  // namespace
