#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace {

std::shared_ptr<Picture> checkerPicture(int size) {
    auto picture = Picture::create(size, size);
    cairo_t* cr = cairo_create(picture->surface());
    for (int y = 0; y < size; y += 4) {
        for (int x = 0; x < size; x += 4) {
            cairo_set_source_rgba(cr, (x % 8) / 8.0, (y % 8) / 8.0, 0.6, 0.8);
            cairo_rectangle(cr, x, y, 4, 4);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    return picture;
}

// The largest difference of one colour channel between two frames of one size, and where.
struct Difference {
    int largest = 0;
    int x = 0;
    int y = 0;
};

Difference largestDifference(const Picture& a, const Picture& b) {
    Difference found;
    const auto rowBytes = static_cast<std::size_t>(a.width()) * 4;
    const int stride = cairo_image_surface_get_stride(a.surface());
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(cairo_image_surface_get_data(a.surface()) + y * stride,
                        cairo_image_surface_get_data(b.surface()) + y * stride, rowBytes) == 0) {
            continue;
        }
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t left = a.pixel(x, y);
            const uint32_t right = b.pixel(x, y);
            for (int shift = 0; shift < 32 && left != right; shift += 8) {
                const int delta = std::abs(static_cast<int>((left >> shift) & 0xFF) -
                                           static_cast<int>((right >> shift) & 0xFF));
                if (delta > found.largest) {
                    found = {delta, x, y};
                }
            }
        }
    }
    return found;
}

// A tree of every kind of view under both roots, changed at random: each frame drawn from
// the changes alone must equal the same tree drawn whole.
class RandomTree {
public:
    explicit RandomTree(unsigned seed) : random_(seed) {
        containers_.push_back(&stage);
        containers_.push_back(&stage.gpuRoot());
        for (int i = 0; i < 40; ++i) {
            addRandomView();
        }
        // A view of the GPU layer placed at a stage panel, moving and clipped with it.
        auto anchored = std::make_shared<Shape>();
        anchored->graphics().beginFill(0x3366FF, 0.7);
        anchored->graphics().drawRect(0, 0, 160, 90);
        stage.gpuRoot().addChild(anchored);
        anchored->setPlacementAnchor(pick(spritesOnStage()));
        views_.push_back(anchored);
    }

    ~RandomTree() {
        // Masks chosen at random may hold their owners: let go of them all.
        for (const auto& view : views_) {
            view->setMask(nullptr);
        }
    }
    RandomTree(const RandomTree&) = delete;
    RandomTree& operator=(const RandomTree&) = delete;

    // Applies one random change; returns what it did, for the failure message.
    std::string change() {
        const auto& view = views_[index(views_.size())];
        switch (index(14)) {
            case 0:
                view->setPosition(coordinate(-300, 900), coordinate(-300, 1500));
                return "move";
            case 1:
                view->setVisible(!view->visible());
                return "visibility";
            case 2:
                view->setAlpha(index(3) / 2.0);
                return "alpha";
            case 3:
                view->setScale(0.5 + index(4) * 0.4, 0.5 + index(4) * 0.4);
                return "scale";
            case 4:
                if (auto field = std::dynamic_pointer_cast<TextField>(view)) {
                    field->setText(index(2) == 0 ? "" : "改 " + std::to_string(index(100000)));
                }
                return "text";
            case 5:
                addRandomView();
                return "add";
            case 6:
                if (view->parent() != nullptr) {
                    view->parent()->removeChild(view.get());
                }
                return "remove";
            case 7:
                if (auto sprite = std::dynamic_pointer_cast<Sprite>(view)) {
                    sprite->setMask(index(3) == 0 ? nullptr : pick(views_));
                }
                return "mask";
            case 8:
                if (index(3) == 0) {
                    view->setScrollRect(std::nullopt);
                } else {
                    view->setScrollRect(Rectangle{coordinate(-50, 100), coordinate(-50, 100),
                                                  coordinate(40, 400), coordinate(40, 400)});
                }
                return "scroll window";
            case 9:
                if (auto parent = view->parent()) {
                    parent->setChildIndex(view.get(), index(parent->numChildren()));
                }
                return "order";
            case 10:
                view->setTintColor(index(2) == 0 ? std::nullopt
                                                 : std::optional<uint32_t>(0x20A040));
                return "tint";
            case 11:
                if (auto shape = std::dynamic_pointer_cast<Shape>(view)) {
                    shape->graphics().clear();
                    drawSomething(shape->graphics());
                }
                return "drawing";
            case 12:
                view->setCacheAsBitmap(!view->cacheAsBitmap());
                return "cache";
            default:
                if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(view)) {
                    bitmap->setPicture(checkerPicture(8 + static_cast<int>(index(60))));
                }
                return "picture";
        }
    }

    Stage stage;

private:
    std::size_t index(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }
    double coordinate(int low, int high) {
        // Halves and thirds of design pixels land between output pixels.
        return std::uniform_int_distribution<int>(low * 3, high * 3)(random_) / 3.0;
    }
    template <typename T>
    T pick(const std::vector<T>& from) {
        return from[index(from.size())];
    }
    std::vector<std::shared_ptr<DisplayObject>> spritesOnStage() const {
        std::vector<std::shared_ptr<DisplayObject>> found;
        for (const auto& view : views_) {
            if (std::dynamic_pointer_cast<Sprite>(view) && view->stage() != nullptr) {
                found.push_back(view);
            }
        }
        return found.empty() ? views_ : found;
    }

    void drawSomething(Graphics& graphics) {
        graphics.beginFill(static_cast<uint32_t>(random_() & 0xFFFFFF), 0.5 + index(2) * 0.5);
        if (index(2) == 0) {
            graphics.drawRect(coordinate(-20, 40), coordinate(-20, 40), coordinate(10, 200),
                              coordinate(10, 200));
        } else {
            graphics.drawCircle(coordinate(0, 80), coordinate(0, 80), coordinate(5, 90));
        }
        graphics.endFill();
        if (index(2) == 0) {
            graphics.lineStyle(1 + index(5), 0xFFFFFF);
            graphics.moveTo(0, 0);
            graphics.lineTo(coordinate(-50, 150), coordinate(-50, 150));
        }
    }

    void addRandomView() {
        std::shared_ptr<DisplayObject> view;
        switch (index(4)) {
            case 0: {
                auto shape = std::make_shared<Shape>();
                drawSomething(shape->graphics());
                view = shape;
                break;
            }
            case 1:
                view = std::make_shared<Bitmap>(checkerPicture(8 + static_cast<int>(index(60))));
                break;
            case 2: {
                auto field = std::make_shared<TextField>();
                TextFormat format;
                format.size = 18 + static_cast<int>(index(20));
                format.color = 0xFFEE88;
                field->setDefaultTextFormat(format);
                field->setWidth(coordinate(40, 300));
                field->setHeight(coordinate(20, 80));
                field->setBackground(index(2) == 0);
                field->setText("第" + std::to_string(index(100)) + "号 player");
                view = field;
                break;
            }
            default: {
                auto sprite = std::make_shared<Sprite>();
                drawSomething(sprite->graphics());
                containers_.push_back(sprite.get());
                view = sprite;
                break;
            }
        }
        view->setPosition(coordinate(-100, 700), coordinate(-100, 1300));
        DisplayObjectContainer* parent = containers_[index(containers_.size())];
        if (parent == view.get() ||
            (parent != &stage && parent != &stage.gpuRoot() && parent->root() != &stage &&
             parent->root() != &stage.gpuRoot() && index(2) == 0)) {
            parent = &stage;
        }
        parent->addChild(view);
        views_.push_back(view);
    }

    std::mt19937 random_;
    std::vector<std::shared_ptr<DisplayObject>> views_;
    std::vector<DisplayObjectContainer*> containers_;
};

// Draws the tree whole with renderer and puts back what the views noted of the renderer before
// it, as if that one alone drew them, the way a window's renderer does.
void renderAside(Renderer& renderer, Stage& stage) {
    std::vector<std::pair<const DisplayObject*, DisplayObject::RendererNote>> notes;
    const std::function<void(const DisplayObject&)> keep = [&](const DisplayObject& view) {
        notes.emplace_back(&view, view.rendererNote());
        if (const auto* container = view.asContainer()) {
            for (const auto& child : container->children()) {
                keep(*child);
            }
        }
    };
    keep(stage);
    keep(stage.gpuRoot());
    renderer.render();
    for (const auto& [view, note] : notes) {
        view->rendererNote() = note;
    }
}

// Each frame drawn from the changes alone by one renderer equals the tree drawn whole by
// another; with shared notes the two renderers take the views' notes from each other.
void expectIncrementalFramesWhole(unsigned seed, bool sharedNotes) {
    RandomTree tree(seed);
    // An output scale that puts design edges between pixels.
    Renderer incremental(tree.stage, 300, 533);
    Renderer whole(tree.stage, 300, 533);
    const auto drawWhole = [&](Renderer& renderer) {
        if (sharedNotes) {
            renderer.render();
        } else {
            renderAside(renderer, tree.stage);
        }
    };
    incremental.render();
    std::mt19937 changesPerFrame(seed + 1);
    int partialFrames = 0;
    for (int frame = 0; frame < 150; ++frame) {
        std::string changes;
        for (unsigned n = 0; n <= changesPerFrame() % 3; ++n) {
            changes += tree.change() + " ";
        }
        if (incremental.renderIfChanged() &&
            !(incremental.drawnArea() == Rectangle{0, 0, 300, 533})) {
            ++partialFrames;
        }
        drawWhole(whole);
        const Difference difference = largestDifference(incremental.frame(), whole.frame());
        ASSERT_EQ(difference.largest, 0) << "at " << difference.x << "," << difference.y
                                         << " in frame " << frame << " after: " << changes;
        // Pictures kept from earlier frames, each made for what its clips left then, show what
        // pictures made for this frame alone show.
        Renderer fresh(tree.stage, 300, 533);
        drawWhole(fresh);
        const Difference kept = largestDifference(whole.frame(), fresh.frame());
        ASSERT_EQ(kept.largest, 0) << "at " << kept.x << "," << kept.y << " in frame " << frame
                                   << " after: " << changes << "(pictures kept)";
    }
    // The comparison is worthless if every frame was drawn whole (changes that involve a mask
    // are).
    EXPECT_GT(partialFrames, 10);
}

class IncrementalRedraw : public ::testing::TestWithParam<unsigned> {};

TEST_P(IncrementalRedraw, EqualsAWholeRedrawAfterEveryFrameOfRandomChanges) {
    expectIncrementalFramesWhole(GetParam(), true);
}

TEST_P(IncrementalRedraw, EqualsAWholeRedrawWhenItAloneKeepsTheViewsNotes) {
    expectIncrementalFramesWhole(GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, IncrementalRedraw, ::testing::Range(1u, 100u));
// Seeds from longer runs that found faults: a sprite masked by its own ancestor; a view
// anchored at a sprite that was reordered, tinted or passed over inside a cached panel; a
// scaled picture sampled by the middle of the part drawn; a round mask's antialiased edge cut
// where the part drawn ends.
INSTANTIATE_TEST_SUITE_P(FoundFaults, IncrementalRedraw,
                         ::testing::Values(222u, 259u, 366u, 661u, 831u, 870u, 1104u, 1204u, 1308u,
                                           1435u));

}  // namespace
