#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace platform {

namespace {

void toCairo(const Matrix& m, cairo_matrix_t& out) {
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Adds a view's drawn shapes to the path, in its own coordinates, children included.
void addMaskPath(cairo_t* cr, const DisplayObject& view);

void addChildrenMaskPath(cairo_t* cr, const DisplayObject& view) {
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children()) {
            if (!child->visible()) {
                continue;
            }
            cairo_save(cr);
            cairo_matrix_t local;
            toCairo(child->transform(), local);
            cairo_transform(cr, &local);
            addMaskPath(cr, *child);
            cairo_restore(cr);
        }
    }
}

void addMaskPath(cairo_t* cr, const DisplayObject& view) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&view)) {
        sprite->graphics().appendPath(cr);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&view)) {
        shape->graphics().appendPath(cr);
    } else if (dynamic_cast<const DisplayObjectContainer*>(&view) == nullptr) {
        const Rectangle box = view.localBounds();
        if (!box.isEmpty()) {
            cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        }
    }
    addChildrenMaskPath(cr, view);
}

}  // namespace

Renderer::Renderer(Stage& stage, int outputWidth, int outputHeight)
    : stage_(stage), frame_(Picture::create(std::max(1, outputWidth), std::max(1, outputHeight))) {}

Renderer::~Renderer() = default;

void Renderer::resize(int outputWidth, int outputHeight) {
    outputWidth = std::max(1, outputWidth);
    outputHeight = std::max(1, outputHeight);
    if (outputWidth != frame_->width() || outputHeight != frame_->height()) {
        frame_ = Picture::create(outputWidth, outputHeight);
        drawnOnce_ = false;
    }
}

bool Renderer::renderIfChanged() {
    if (drawnOnce_ && stage_.combinedRevision() == drawnRevision_) {
        return false;
    }
    render();
    return true;
}

void Renderer::render() {
    cairo_t* cr = cairo_create(frame_->surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    ++frameNumber_;
    setRootTransform(cr);
    paintTree(cr, stage_.gpuRoot());
    paintTree(cr, stage_);
    cairo_destroy(cr);
    std::erase_if(caches_, [this](const auto& entry) {
        return entry.second.usedInFrame != frameNumber_ || entry.second.alive.expired();
    });
    cairo_surface_flush(frame_->surface());
    drawnRevision_ = stage_.combinedRevision();
    drawnOnce_ = true;
}

void Renderer::setRootTransform(cairo_t* cr) const {
    cairo_identity_matrix(cr);
    cairo_translate(cr, -originX_, -originY_);
    cairo_scale(cr, frame_->width() / std::max(1.0, stage_.stageWidth()),
                frame_->height() / std::max(1.0, stage_.stageHeight()));
}

void Renderer::paintTree(cairo_t* cr, const DisplayObject& root) {
    if (root.visible()) {
        paintChildren(cr, root);
    }
}

void Renderer::paintChildren(cairo_t* cr, const DisplayObject& view) {
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children()) {
            paintView(cr, *child);
        }
    }
}

void Renderer::clipTo(cairo_t* cr, const DisplayObject& node) const {
    if (!node.mask() && !node.scrollRect()) {
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cr, &current);
    if (node.mask()) {
        setRootTransform(cr);
        cairo_matrix_t maskToRoot;
        toCairo(node.maskTransform(), maskToRoot);
        cairo_transform(cr, &maskToRoot);
        cairo_new_path(cr);
        addMaskPath(cr, *node.mask());
        cairo_clip(cr);
    }
    if (const auto& window = node.scrollRect()) {
        setRootTransform(cr);
        cairo_matrix_t nodeToRoot;
        toCairo(node.concatenatedTransform(), nodeToRoot);
        cairo_transform(cr, &nodeToRoot);
        cairo_new_path(cr);
        cairo_rectangle(cr, window->x, window->y, window->width, window->height);
        cairo_clip(cr);
    }
    cairo_set_matrix(cr, &current);
}

void Renderer::paintView(cairo_t* cr, const DisplayObject& view) {
    if (!view.isDrawable() || view.isMask() || view.alpha() <= 0) {
        return;
    }
    cairo_save(cr);
    // A view placed at an anchor of the other tree is clipped as the anchor is.
    if (auto anchor = view.placementAnchor()) {
        for (const DisplayObject* node = anchor.get(); node != nullptr; node = node->parent()) {
            clipTo(cr, *node);
        }
    }
    clipTo(cr, view);
    cairo_matrix_t local;
    toCairo(view.transform(), local);
    cairo_transform(cr, &local);
    const bool grouped = view.alpha() < 1 || view.tintColor().has_value();
    if (grouped) {
        cairo_push_group(cr);
    }
    if (!view.cacheAsBitmap() || !paintCached(cr, view)) {
        paintContentAndChildren(cr, view);
    }
    if (grouped) {
        cairo_pattern_t* group = cairo_pop_group(cr);
        if (const auto& tint = view.tintColor()) {
            cairo_set_source_rgba(cr, ((*tint >> 16) & 0xFF) / 255.0, ((*tint >> 8) & 0xFF) / 255.0,
                                  (*tint & 0xFF) / 255.0, view.alpha());
            cairo_mask(cr, group);
        } else {
            cairo_set_source(cr, group);
            cairo_paint_with_alpha(cr, view.alpha());
        }
        cairo_pattern_destroy(group);
    }
    cairo_restore(cr);
}

void Renderer::paintContentAndChildren(cairo_t* cr, const DisplayObject& view) {
    view.paintContent(cr);
    paintChildren(cr, view);
}

bool Renderer::paintCached(cairo_t* cr, const DisplayObject& view) {
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    if (device.xy != 0 || device.yx != 0 || device.xx <= 0 || device.yy <= 0) {
        return false;
    }
    Rectangle box = view.localBounds();
    if (box.isEmpty()) {
        return true;
    }
    // The picture covers the view's bounds in whole output pixels, plus a pixel for
    // antialiased edges, relative to the view's origin rounded to a whole pixel.
    const double left = std::floor(box.x * device.xx) - 1;
    const double top = std::floor(box.y * device.yy) - 1;
    const int width = static_cast<int>(std::ceil(box.right() * device.xx) - left) + 1;
    const int height = static_cast<int>(std::ceil(box.bottom() * device.yy) - top) + 1;
    constexpr int kMaxCacheSide = 4096;
    if (width > kMaxCacheSide || height > kMaxCacheSide) {
        return false;
    }
    CachedView& cache = caches_[&view];
    const bool fresh = cache.picture && !cache.alive.expired() &&
                       cache.revision == view.contentRevision() && cache.scaleX == device.xx &&
                       cache.scaleY == device.yy;
    if (!fresh) {
        cache.alive = view.aliveToken();
        cache.revision = view.contentRevision();
        cache.scaleX = device.xx;
        cache.scaleY = device.yy;
        cache.offsetX = left;
        cache.offsetY = top;
        cache.picture = Picture::create(width, height);
        cairo_t* picture = cairo_create(cache.picture->surface());
        const double savedX = originX_;
        const double savedY = originY_;
        // Masks below the view are placed from the root: shift them into the picture.
        originX_ = std::round(device.x0) + left;
        originY_ = std::round(device.y0) + top;
        cairo_translate(picture, -left, -top);
        cairo_scale(picture, device.xx, device.yy);
        paintContentAndChildren(picture, view);
        originX_ = savedX;
        originY_ = savedY;
        cairo_destroy(picture);
    }
    cache.usedInFrame = frameNumber_;
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, cache.picture->surface(), std::round(device.x0) + cache.offsetX,
                             std::round(device.y0) + cache.offsetY);
    cairo_paint(cr);
    cairo_set_matrix(cr, &device);
    return true;
}

bool Renderer::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(frame_->surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
