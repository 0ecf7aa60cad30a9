/*
 * Checks the tree of display objects without drawing a frame: child order, parent links, masks,
 * sizes, coordinates, events and the stage's revision number. A parent holds its children and a
 * child knows its parent, and the two sides must agree after every add, move and removal, also
 * when the parent is destroyed. Listeners live as long as the subscription returned for them,
 * which is why the event tests keep those in variables.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

// A sprite takes its size from its content, so an empty one would have no width to scale and
// nothing to hit. The box is shared, so a test can hold it after its parent has let it go.
std::shared_ptr<Sprite> filledBox(double width, double height, const std::string& name = {}) {
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, width, height);
    box->graphics().endFill();
    box->setName(name);
    return box;
}

TEST(DisplayTree, AddingPutsOnTopAndSetChildIndexReorders) {
    Sprite parent;
    auto a = parent.addChild(filledBox(10, 10, "a"));
    auto b = parent.addChild(filledBox(10, 10, "b"));
    auto c = parent.addChild(filledBox(10, 10, "c"));
    EXPECT_EQ(parent.getChildIndex(c.get()), 2);

    parent.addChild(a);  // already a child: moves to the top
    EXPECT_EQ(parent.getChildAt(2), a);
    EXPECT_EQ(parent.numChildren(), 3u);

    // Index 0 is the bottom. After the add above the order is b, c, a; this makes it a, b, c, and
    // the next move puts a on top again.
    EXPECT_TRUE(parent.setChildIndex(a.get(), 0));
    EXPECT_EQ(parent.getChildAt(0), a);
    EXPECT_TRUE(parent.setChildIndex(a.get(), 99));  // clamped to the last place
    EXPECT_EQ(parent.getChildAt(2), a);
    EXPECT_EQ(parent.getChildByName("b"), b);
    EXPECT_EQ(parent.getChildByName("zz"), nullptr);
}

TEST(DisplayTree, RemovalClearsParentAndIgnoresStrangers) {
    Sprite parent;
    Sprite other;
    auto child = parent.addChild(filledBox(5, 5));
    EXPECT_EQ(child->parent(), &parent);
    // Asking the wrong parent returns null and has to leave the link to the real parent as it was.
    EXPECT_EQ(other.removeChild(child.get()), nullptr);
    EXPECT_EQ(child->parent(), &parent);

    other.addChild(child);  // moves between parents
    EXPECT_EQ(parent.numChildren(), 0u);
    EXPECT_EQ(child->parent(), &other);
    // There is one child, so index 7 is out of range; the answer is null and nothing is removed.
    EXPECT_EQ(other.removeChildAt(7), nullptr);
    EXPECT_EQ(other.removeChild(child.get()), child);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayTree, AViewCannotBecomeItsOwnDescendant) {
    auto outer = std::make_shared<Sprite>();
    auto inner = outer->addChild(std::make_shared<Sprite>());
    // Refused, with both views left as they were. Since inner already lies in outer, taking outer
    // in would close a ring, and a walk up the parents would never end.
    inner->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_TRUE(outer->contains(inner.get()));
    EXPECT_FALSE(inner->contains(outer.get()));
}

TEST(DisplayTree, ParentLinkIsClearedWhenTheParentDies) {
    auto child = filledBox(5, 5);
    {
        // The test's own pointer keeps the child alive beyond this block. The dying parent has to
        // clear the link, or parent() would give the address of a destroyed object.
        Sprite parent;
        parent.addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

// Measuring outer means measuring inner, and inner's mask is outer again. Following masks all the
// way would recurse without end, for the bounds as well as for the hits.
TEST(DisplayTree, AViewMaskedByItsOwnAncestorHasBoundsAndHitsThatEnd) {
    auto outer = filledBox(100, 100);
    auto inner = filledBox(50, 50);
    inner->setPosition(80, 80);
    outer->addChild(inner);
    inner->setMask(outer);
    // The mask's shape is its drawing and its children whole, masks left aside.
    EXPECT_EQ(outer->localBounds(), (Rectangle{0, 0, 130, 130}));
    // The inner box covers 80 to 130 both ways, so (120, 120) hits it. (120, 10) lies within the
    // joint bounds but in neither box, so a hit needs more than being inside the bounds.
    EXPECT_TRUE(outer->hitsLocal({120, 120}));
    EXPECT_FALSE(outer->hitsLocal({120, 10}));
    inner->setMask(nullptr);
}

TEST(DisplayTree, WidthFollowsContentAndSettingItScales) {
    Sprite parent;
    auto box = parent.addChild(filledBox(100, 50));
    box->setPosition(10, 20);
    EXPECT_DOUBLE_EQ(box->width(), 100);
    // Setting the width changes the horizontal scale alone: 200 over a content width of 100 gives
    // 2, and the height stays 50. In the parent's coordinates the box still starts at 10, 20, as
    // its own scale doesn't move it.
    box->setWidth(200);
    EXPECT_DOUBLE_EQ(box->scaleX(), 2);
    EXPECT_DOUBLE_EQ(box->height(), 50);
    const Rectangle bounds = parent.getBounds(&parent);
    EXPECT_EQ(bounds, (Rectangle{10, 20, 200, 50}));
}

TEST(DisplayTree, LocalAndGlobalPointsThroughScaledParents) {
    Stage stage;
    auto outer = stage.addChild(std::make_shared<Sprite>());
    outer->setPosition(100, 200);
    outer->setScale(2, 0.5);
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->setPosition(10, 10);
    // The outer scale applies to the inner position as well as to the point: x is 100 + 2 * (10 +
    // 5) = 130 and y is 200 + 0.5 * (10 + 4) = 207.
    EXPECT_EQ(inner->localToGlobal({5, 4}), (Point{130, 207}));
    EXPECT_EQ(inner->globalToLocal({130, 207}), (Point{5, 4}));
}

TEST(DisplayTree, StageEventsReachTheWholeSubtree) {
    Stage stage;
    auto panel = std::make_shared<Sprite>();
    auto leaf = panel->addChild(filledBox(1, 1));
    std::vector<std::string> seen;
    auto s1 =
        leaf->addEventListener(DisplayObject::kAddedToStageEvent, [&] { seen.push_back("leaf+"); });
    auto s2 = leaf->addEventListener(DisplayObject::kRemovedFromStageEvent,
                                     [&] { seen.push_back("leaf-"); });
    auto s3 = panel->addEventListener(DisplayObject::kAddedToStageEvent,
                                      [&] { seen.push_back("panel+"); });
    // This parent is itself off the stage, so joining it must raise no event: the events tell of
    // reaching the stage, not of getting a parent.
    Sprite offStage;
    offStage.addChild(panel);
    EXPECT_TRUE(seen.empty());
    // Moves the panel over from the other parent. The panel hears of it before its leaf does. On
    // removal just the leaf has a listener, so a single entry follows.
    stage.addChild(panel);
    EXPECT_EQ(leaf->stage(), &stage);
    stage.removeChild(panel.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"panel+", "leaf+", "leaf-"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(DisplayTree, NamedEventsReachOnlyTheDispatcherAndSurviveSelfRemoval) {
    Sprite parent;
    auto child = parent.addChild(std::make_shared<Sprite>());
    int parentHeard = 0;
    int childHeard = 0;
    auto onParent = parent.addEventListener("Close", [&] { ++parentHeard; });
    // Declared before the listener, so that the handler can capture it and end its own
    // subscription while it is being called. The second dispatch then finds no listener and the
    // count stays at 1.
    Subscription self;
    self = child->addEventListener("Close", [&] {
        ++childHeard;
        self.reset();
    });
    child->dispatchEvent("Close");
    child->dispatchEvent("Close");
    EXPECT_EQ(childHeard, 1);
    EXPECT_EQ(parentHeard, 0);
}

TEST(DisplayTree, DispatcherMayBeDestroyedByItsHandler) {
    auto owner = std::make_shared<Sprite>();
    int later = 0;
    // Drops the last owner of the dispatcher in the middle of its own dispatch. The dispatch must
    // then not touch the object again and must skip the listeners still to come, so later stays 0.
    // Both subscriptions outlive the dispatcher and have to cope with that when they are
    // destroyed.
    auto first = owner->addEventListener("Done", [&] { owner.reset(); });
    auto second = owner->addEventListener("Done", [&] { ++later; });
    owner->dispatchEvent("Done");
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(DisplayTree, ChangesAdvanceTheStageRevision) {
    Stage stage;
    auto box = stage.addChild(filledBox(10, 10));
    const uint64_t before = stage.revision();
    box->setX(5);
    EXPECT_GT(stage.revision(), before);
    const uint64_t afterMove = stage.revision();
    // A repeated value or a mouse flag changes nothing that can be seen, so the revision stands
    // still. A move or a new drawing has to advance it.
    box->setX(5);  // no change
    box->setMouseEnabled(false);
    EXPECT_EQ(stage.revision(), afterMove);
    box->graphics().drawCircle(0, 0, 3);
    EXPECT_GT(stage.revision(), afterMove);
}

}  // namespace

namespace {

TEST(DisplayTree, OddDrawingValuesAreIgnored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Shape shape;
    shape.graphics().beginFill(0xFF0000);
    shape.graphics().drawRect(0, 0, 10, 10);
    // From here on each drawing call carries a value that can't be drawn: NaN, infinity or a
    // negative radius. None may reach the bounds, which stay those of the one good rectangle. A
    // single NaN there would spoil later checks, because comparisons with it are false.
    shape.graphics().drawRect(nan, 0, 10, 10);
    shape.graphics().moveTo(inf, 0);
    shape.graphics().lineTo(0, nan);
    shape.graphics().curveTo(nan, nan, 1, 1);
    shape.graphics().drawCircle(5, 5, -3);
    shape.graphics().lineStyle(nan);
    // A NaN is dropped here too, and the scale and alpha keep their earlier value of 1.
    shape.setScaleX(nan);
    shape.setAlpha(nan);
    EXPECT_EQ(shape.graphics().bounds(), (Rectangle{0, 0, 10, 10}));
    EXPECT_TRUE(shape.hitsLocal({5, 5}));
    EXPECT_FALSE(shape.hitsLocal({15, 5}));
    EXPECT_DOUBLE_EQ(shape.scaleX(), 1);
    EXPECT_DOUBLE_EQ(shape.alpha(), 1);
}

}  // namespace
