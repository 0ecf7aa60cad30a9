#include "platform/render/Renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/SteadyPainter.h"

namespace platform {

namespace {

void toCairo(const Matrix& m, cairo_matrix_t& out) {
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Adds a view's drawn shapes to the path, in its own coordinates, children included.
void addMaskPath(cairo_t* cr, const DisplayObject& view);

void addChildrenMaskPath(cairo_t* cr, const DisplayObject& view) {
    if (const auto* container = view.asContainer()) {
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
    } else if (view.asContainer() == nullptr) {
        const Rectangle box = view.localBounds();
        if (!box.isEmpty()) {
            cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        }
    }
    addChildrenMaskPath(cr, view);
}

// Antialiased edges, pixel-snapped bitmaps and cached pictures (placed at a whole pixel with
// a pixel to spare) may touch pixels this far outside a view's exact bounds.
constexpr double kBleed = 2;
// The whole pixels that cover box, widened by margin on every side.
Rectangle roundedOut(const Rectangle& box, double margin) {
    if (box.isEmpty()) {
        return {};
    }
    const double left = std::floor(box.x) - margin;
    const double top = std::floor(box.y) - margin;
    return {left, top, std::ceil(box.right()) + margin - left,
            std::ceil(box.bottom()) + margin - top};
}

// A change to a mask's shape changes what every view it masks shows, wherever they stand: it
// redraws the whole frame. A masked view, and what lies below it, is drawn only inside its
// mask's box, which its placement's clip holds: its changes cost their own area.
bool isInMask(const DisplayObject& view) {
    for (const DisplayObject* node = &view; node != nullptr; node = node->parent()) {
        if (node->isMask()) {
            return true;
        }
    }
    return false;
}

// Changes far apart (the pets of a table's seats, each on its own frame) are drawn as boxes of
// their own, not as the one box around them all; past this many the frame is drawn whole.
constexpr std::size_t kMaxBoxes = 32;

// Adds box to boxes, uniting it with every box it overlaps (and those with one another).
void addBox(std::vector<Rectangle>& boxes, Rectangle box) {
    if (box.isEmpty()) {
        return;
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            if (!it->intersected(box).isEmpty()) {
                box = box.united(*it);
                boxes.erase(it);
                merged = true;
                break;
            }
        }
    }
    boxes.push_back(box);
}

std::atomic<uint64_t> renderersMade{0};

bool isDrawn(const DisplayObject& view) {
    return view.isDrawable() && !view.isMask() && view.alpha() > 0;
}

}  // namespace

Renderer::Renderer(Stage& stage, int outputWidth, int outputHeight)
    : Renderer(stage, Picture::create(std::max(1, outputWidth), std::max(1, outputHeight))) {
    ownsFrame_ = true;
}

Renderer::Renderer(Stage& stage, std::shared_ptr<Picture> frame)
    : stage_(stage), frame_(std::move(frame)), id_(++renderersMade) {
    changes_.listenTo(stage_);
    changes_.listenTo(stage_.gpuRoot());
}

Renderer::~Renderer() = default;

void Renderer::resize(int outputWidth, int outputHeight) {
    outputWidth = std::max(1, outputWidth);
    outputHeight = std::max(1, outputHeight);
    if (!ownsFrame_ || outputWidth != frame_->width() || outputHeight != frame_->height()) {
        frame_.reset();  // the old frame goes before the new one is made
        drawInto(Picture::create(outputWidth, outputHeight));
        ownsFrame_ = true;
    }
}

void Renderer::drawInto(std::shared_ptr<Picture> frame) {
    frame_ = std::move(frame);
    ownsFrame_ = false;
    drawnOnce_ = false;
}

bool Renderer::renderIfChanged() {
    if (!drawnOnce_) {
        render();
        return true;
    }
    if (stage_.combinedRevision() == drawnRevision_) {
        return false;
    }
    const std::vector<Rectangle> boxes = collectChanges();
    drawnRevision_ = stage_.combinedRevision();
    if (boxes.empty()) {
        return false;
    }
    draw(boxes);
    return true;
}

void Renderer::render() {
    stage_.gpuRoot().refreshDependentViews();
    stage_.refreshDependentViews();
    changes_.take();
    draw({frameArea()});
}

Matrix Renderer::rootToOutput() const {
    return Matrix::scaling(frame_->width() / std::max(1.0, stage_.stageWidth()),
                           frame_->height() / std::max(1.0, stage_.stageHeight()));
}

Rectangle Renderer::frameArea() const {
    return {0, 0, static_cast<double>(frame_->width()), static_cast<double>(frame_->height())};
}

void Renderer::draw(const std::vector<Rectangle>& boxes) {
    const bool wholeFrame = boxes.size() == 1 && boxes.front() == frameArea();
    cairo_t* cr = cairo_create(frame_->surface());
    Rectangle area;
    for (const Rectangle& box : boxes) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        area = area.united(box);
    }
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    ++frameNumber_;
    drawing_ = boxes;
    setRootTransform(cr);
    anchoredPending_.clear();
    for (const DisplayObject* view : stage_.gpuRoot().anchoredViews()) {
        if (view->placementAnchor()->displayRoot() == &stage_) {
            anchoredPending_.push_back(view);
        }
    }
    // In a frame drawn in part, what did not change is where it was remembered.
    paintTree(cr, stage_.gpuRoot(), !wholeFrame);
    paintTree(cr, stage_, !wholeFrame);
    anchoredPending_.clear();
    cairo_destroy(cr);
    cairo_surface_flush(frame_->surface());
    dropStaleRecords(wholeFrame);
    drawnArea_ = area;
    drawnBoxes_ = boxes;
    drawnRevision_ = stage_.combinedRevision();
    drawnDesignWidth_ = stage_.stageWidth();
    drawnDesignHeight_ = stage_.stageHeight();
    drawnOnce_ = true;
}

void Renderer::dropStaleRecords(bool wholeFrame) {
    // A frame drawn whole shows every cached view still in use; between those, a cached view
    // off screen keeps its picture while it stays in a shown tree.
    std::erase_if(caches_, [this, wholeFrame](const auto& entry) {
        if (entry.second.alive.expired()) {
            return true;
        }
        return wholeFrame ? entry.second.usedInFrame != frameNumber_ : !entry.first->isShown();
    });
    if (drawnAreas_.size() > pruneAt_) {
        std::erase_if(drawnAreas_, [](const auto& entry) { return entry.second.alive.expired(); });
        pruneAt_ = 2 * drawnAreas_.size() + 256;
    }
}

bool Renderer::touchesDrawing(const Rectangle& area) const {
    return std::any_of(drawing_.begin(), drawing_.end(),
                       [&](const Rectangle& box) { return !area.intersected(box).isEmpty(); });
}

std::vector<Rectangle> Renderer::collectChanges() {
    stage_.gpuRoot().refreshDependentViews();
    stage_.refreshDependentViews();
    const bool resized =
        stage_.stageWidth() != drawnDesignWidth_ || stage_.stageHeight() != drawnDesignHeight_;
    if (changes_.wantsEverything() || resized) {
        changes_.take();
        return {frameArea()};
    }
    const std::vector<ChangeLog::Entry> entries = changes_.take();
    std::vector<Rectangle> boxes;
    // Where removed views were drawn goes first: a view removed and added again meanwhile
    // is noted changed once, at its first change, which may come before its removal.
    for (const ChangeLog::Entry& entry : entries) {
        if (entry.removed) {
            if (auto found = drawnAreas_.find(entry.view); found != drawnAreas_.end()) {
                addBox(boxes, found->second.area.intersected(frameArea()));
                if (!found->second.alive.expired()) {
                    entry.view->rendererNote() = {};
                }
                drawnAreas_.erase(found);
            }
        }
    }
    // A cached view with many changes below it (a pet's parts on each of its frames) is placed
    // once: its old and new places are in the boxes after the first.
    std::unordered_set<const DisplayObject*> placed;
    for (const ChangeLog::Entry& entry : entries) {
        if (entry.removed || entry.alive.expired()) {
            continue;
        }
        // Below a cached view, views are drawn as part of its picture, wherever it is.
        const DisplayObject* cached = entry.view->topmostCachedView();
        const DisplayObject& changed = cached != nullptr ? *cached : *entry.view;
        if (&changed == &stage_ || &changed == &stage_.gpuRoot() || isInMask(changed)) {
            return {frameArea()};
        }
        if (!placed.insert(&changed).second) {
            continue;
        }
        const Rectangle now = currentArea(changed);
        addBox(boxes, remembered(changed).united(now).intersected(frameArea()));
        // What lies below a changed view may have moved with it: the drawing visits it again.
        remember(changed, now, kUnsettled);
    }
    if (boxes.size() > kMaxBoxes) {
        Rectangle area;
        for (const Rectangle& box : boxes) {
            area = area.united(box);
        }
        return {area};
    }
    return boxes;
}

Rectangle Renderer::currentArea(const DisplayObject& view) const {
    const auto placement = placementWithin(view);
    return placement ? areaOf(*placement, view) : Rectangle{};
}

std::optional<Renderer::Placement> Renderer::placementWithin(const DisplayObject& view) const {
    std::vector<const DisplayObject*> chain;
    const DisplayObject* node = &view;
    for (; node->parent() != nullptr; node = node->parent()) {
        if (!isDrawn(*node)) {
            return std::nullopt;
        }
        chain.push_back(node);
    }
    if ((node != &stage_ && node != &stage_.gpuRoot()) || !node->visible()) {
        return std::nullopt;
    }
    Placement placement{rootToOutput(), frameArea()};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        placement = enter(placement, **it);
    }
    return placement;
}

Renderer::Placement Renderer::enter(const Placement& outside, const DisplayObject& view) const {
    Placement inside{outside.toOutput * view.transform(), outside.clip};
    const auto anchor = view.hasPlacementAnchor() ? view.placementAnchor() : nullptr;
    const bool clipped = view.mask() || view.scrollRect();
    if (!anchor && !clipped) {
        return inside;
    }
    const Matrix toOutput = rootToOutput();
    const auto clipBy = [&](const std::optional<Rectangle>& box) {
        if (box) {
            inside.clip = inside.clip.intersected(roundedOut(toOutput.apply(*box), 1));
        }
    };
    if (anchor) {
        clipBy(anchor->chainClipBox());
    }
    if (clipped) {
        clipBy(view.clipBox());
    }
    return inside;
}

Rectangle Renderer::areaOf(const Placement& placement, const DisplayObject& view) const {
    return roundedOut(placement.toOutput.apply(view.localBounds()), kBleed)
        .intersected(placement.clip);
}

void Renderer::remember(const DisplayObject& view, const Rectangle& area, uint64_t revision) {
    // Every frame remembers every view it passes: the token is taken only for a view new here
    // or gone and replaced by another at the same address.
    auto [found, added] = drawnAreas_.try_emplace(&view);
    if (added || found->second.alive.expired()) {
        found->second.alive = view.aliveToken();
    }
    found->second.area = area;
    found->second.revision = revision;
    view.rendererNote() = {id_, area, revision};
}

Rectangle Renderer::remembered(const DisplayObject& view) const {
    const DisplayObject::RendererNote* note = noteOf(view);
    return note == nullptr ? Rectangle{} : note->area;
}

const DisplayObject::RendererNote* Renderer::noteOf(const DisplayObject& view) const {
    DisplayObject::RendererNote& note = view.rendererNote();
    if (note.owner == id_) {
        return &note;
    }
    const auto found = drawnAreas_.find(&view);
    // A record whose view is gone belongs to no view at this address yet.
    if (found == drawnAreas_.end() || found->second.alive.expired()) {
        return nullptr;
    }
    note = {id_, found->second.area, found->second.revision};
    return &note;
}

void Renderer::setRootTransform(cairo_t* cr) const {
    cairo_identity_matrix(cr);
    cairo_translate(cr, -originX_, -originY_);
    cairo_scale(cr, frame_->width() / std::max(1.0, stage_.stageWidth()),
                frame_->height() / std::max(1.0, stage_.stageHeight()));
}

const Rectangle* Renderer::settledArea(const DisplayObject& view, const Placement& outside) const {
    if (!outside.settled) {
        return nullptr;
    }
    const DisplayObject::RendererNote* note = noteOf(view);
    if (note == nullptr || note->revision != view.contentRevision()) {
        return nullptr;
    }
    return &note->area;
}

void Renderer::paintTree(cairo_t* cr, const DisplayObject& root, bool settled) {
    if (root.visible()) {
        paintChildren(cr, root, {rootToOutput(), frameArea(), settled});
    }
}

void Renderer::paintChildren(cairo_t* cr, const DisplayObject& view, const Placement& placement) {
    if (const auto* container = view.asContainer()) {
        for (const auto& child : container->children()) {
            if (isAnchoredInStage(*child)) {
                continue;
            }
            paintView(cr, *child, placement);
            if (paintingCache_ == 0 && !anchoredPending_.empty()) {
                paintViewsAnchoredAt(cr, *child);
            }
        }
    }
}

bool Renderer::isAnchoredInStage(const DisplayObject& view) const {
    return std::find(anchoredPending_.begin(), anchoredPending_.end(), &view) !=
           anchoredPending_.end();
}

bool Renderer::holdsPendingAnchor(const DisplayObject& view) const {
    return std::any_of(anchoredPending_.begin(), anchoredPending_.end(),
                       [&view](const DisplayObject* anchored) {
                           const auto anchor = anchored->placementAnchor();
                           for (const DisplayObject* node = anchor ? anchor->parent() : nullptr;
                                node != nullptr; node = node->parent()) {
                               if (node == &view) {
                                   return true;
                               }
                           }
                           return false;
                       });
}

void Renderer::paintViewsAnchoredAt(cairo_t* cr, const DisplayObject& drawn) {
    // A view drawn from its picture drew its children too: what is anchored below it goes on top.
    const bool fromPicture =
        caches_.contains(&drawn) && caches_.at(&drawn).usedInFrame == frameNumber_;
    const auto standsAt = [&](const DisplayObject& anchor) {
        if (&anchor == &drawn) {
            return true;
        }
        for (const DisplayObject* node = anchor.parent(); fromPicture && node != nullptr;
             node = node->parent()) {
            if (node == &drawn) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < anchoredPending_.size();) {
        const DisplayObject& view = *anchoredPending_[i];
        const auto anchor = view.placementAnchor();
        if (!anchor || !standsAt(*anchor)) {
            ++i;
            continue;
        }
        anchoredPending_.erase(anchoredPending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (const auto placement = placementWithin(*view.parent())) {
            cairo_save(cr);
            setRootTransform(cr);
            cairo_matrix_t parentToRoot;
            toCairo(view.parent()->concatenatedTransform(), parentToRoot);
            cairo_transform(cr, &parentToRoot);
            paintView(cr, view, *placement);
            cairo_restore(cr);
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
        // A mask's edge is hard, each pixel in or out by its centre: cairo cuts such a clip the
        // same in any part of the frame (an antialiased one it does not), and one of upright
        // rectangles at no more cost than a box.
        const cairo_antialias_t antialias = cairo_get_antialias(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_clip(cr);
        cairo_set_antialias(cr, antialias);
    }
    if (const auto& window = node.scrollRect()) {
        setRootTransform(cr);
        cairo_matrix_t nodeToRoot;
        toCairo(node.concatenatedTransform(), nodeToRoot);
        cairo_transform(cr, &nodeToRoot);
        SteadyPainter::clipRectangle(cr, window->x, window->y, window->width, window->height);
    }
    cairo_set_matrix(cr, &current);
}

void Renderer::paintView(cairo_t* cr, const DisplayObject& view, const Placement& outside) {
    const bool recording = paintingCache_ == 0;
    const Rectangle* settled = recording ? settledArea(view, outside) : nullptr;
    if (settled != nullptr && !touchesDrawing(*settled) && !holdsPendingAnchor(view)) {
        return;
    }
    if (!isDrawn(view)) {
        if (recording) {
            remember(view, {}, view.contentRevision());
        }
        return;
    }
    Placement placement = enter(outside, view);
    placement.settled = settled != nullptr;
    if (recording) {
        Rectangle area;
        if (settled != nullptr) {
            area = *settled;
        } else {
            area = areaOf(placement, view);
            remember(view, area, view.contentRevision());
        }
        if (!touchesDrawing(area) && !holdsPendingAnchor(view)) {
            return;
        }
    }
    cairo_save(cr);
    // A view placed at an anchor of the other tree is clipped as the anchor is.
    if (auto anchor = view.hasPlacementAnchor() ? view.placementAnchor() : nullptr) {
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
        cairo_save(cr);
        pushGroup(cr, placement, view);
    }
    if (!view.cacheAsBitmap() || !paintCached(cr, view, placement)) {
        paintContentAndChildren(cr, view, placement);
    }
    if (grouped) {
        cairo_pattern_t* group = cairo_pop_group(cr);
        cairo_restore(cr);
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

void Renderer::pushGroup(cairo_t* cr, const Placement& placement, const DisplayObject& view) {
    // A group as large as the clip would place text by the clip's corner: in a frame drawn in
    // part, glyphs could land a pixel off. The group covers the view's own area instead, the
    // clip applying when the group is painted.
    if (paintingCache_ == 0) {
        const Rectangle area = areaOf(placement, view);
        cairo_matrix_t current;
        cairo_get_matrix(cr, &current);
        cairo_identity_matrix(cr);
        cairo_reset_clip(cr);
        cairo_rectangle(cr, area.x, area.y, area.width, area.height);
        cairo_clip(cr);
        cairo_set_matrix(cr, &current);
    }
    cairo_push_group(cr);
}

void Renderer::paintContentAndChildren(cairo_t* cr, const DisplayObject& view,
                                       const Placement& placement) {
    view.paintContent(cr);
    paintChildren(cr, view, placement);
}

bool Renderer::paintCached(cairo_t* cr, const DisplayObject& view, const Placement& placement) {
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    if (device.xy != 0 || device.yx != 0 || device.xx <= 0 || device.yy <= 0) {
        return false;
    }
    Rectangle box = view.localBounds();
    if (box.isEmpty()) {
        return true;
    }
    // The whole view is its bounds in whole output pixels, plus a pixel for antialiased edges,
    // relative to the view's origin rounded to a whole pixel.
    const double left = std::floor(box.x * device.xx) - 1;
    const double top = std::floor(box.y * device.yy) - 1;
    const int width = static_cast<int>(std::ceil(box.right() * device.xx) - left) + 1;
    const int height = static_cast<int>(std::ceil(box.bottom() * device.yy) - top) + 1;
    constexpr int kMaxCacheSide = 4096;
    if (width > kMaxCacheSide || height > kMaxCacheSide) {
        return false;
    }
    const double originX = std::round(device.x0);
    const double originY = std::round(device.y0);
    // Drawn into the frame, only the part its clips leave is ever shown: the picture holds that
    // part alone (a panel reaching below the frame, a figure cut to its seat), and is made again
    // when that part changes, even to less, so that what it shows never depends on where the
    // view was before. Inside another view's picture it is drawn whole, as that picture is.
    Rectangle needed{left, top, static_cast<double>(width), static_cast<double>(height)};
    if (paintingCache_ == 0) {
        needed = needed.intersected({placement.clip.x - originX, placement.clip.y - originY,
                                     placement.clip.width, placement.clip.height});
    }
    CachedView& cache = caches_[&view];
    const bool fresh = !cache.alive.expired() && cache.revision == view.contentRevision() &&
                       cache.scaleX == device.xx && cache.scaleY == device.yy &&
                       cache.area == needed;
    if (!fresh) {
        cache.alive = view.aliveToken();
        cache.revision = view.contentRevision();
        cache.scaleX = device.xx;
        cache.scaleY = device.yy;
        cache.area = needed;
        // The old picture goes before the new one is made: the two are never held at once.
        cache.picture.reset();
        if (!needed.isEmpty()) {
            paintPicture(cache, view, placement, originX, originY);
        }
    }
    cache.usedInFrame = frameNumber_;
    if (cache.picture) {
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, cache.picture->surface(), originX + cache.area.x,
                                 originY + cache.area.y);
        cairo_paint(cr);
        cairo_set_matrix(cr, &device);
    }
    return true;
}

void Renderer::paintPicture(CachedView& cache, const DisplayObject& view,
                            const Placement& placement, double originX, double originY) {
    const Rectangle& area = cache.area;
    cache.picture = Picture::create(static_cast<int>(area.width), static_cast<int>(area.height));
    cairo_t* picture = cairo_create(cache.picture->surface());
    const double savedX = originX_;
    const double savedY = originY_;
    // Masks below the view are placed from the root: shift them into the picture.
    originX_ = savedX + originX + area.x;
    originY_ = savedY + originY + area.y;
    cairo_translate(picture, -area.x, -area.y);
    cairo_scale(picture, cache.scaleX, cache.scaleY);
    ++paintingCache_;
    paintContentAndChildren(picture, view, placement);
    --paintingCache_;
    originX_ = savedX;
    originY_ = savedY;
    cairo_destroy(picture);
}

std::size_t Renderer::cachedPixelCount() const {
    std::size_t pixels = 0;
    for (const auto& entry : caches_) {
        if (entry.second.picture) {
            pixels += static_cast<std::size_t>(entry.second.picture->width()) *
                      static_cast<std::size_t>(entry.second.picture->height());
        }
    }
    return pixels;
}

bool Renderer::writePng(const std::string& path, double scale) const {
    if (scale >= 1.0) {
        return cairo_surface_write_to_png(frame_->surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    const int width = std::max(1, static_cast<int>(std::lround(frame_->width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(frame_->height() * scale)));
    cairo_surface_t* smaller = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(smaller);
    cairo_scale(cr, static_cast<double>(width) / frame_->width(),
                static_cast<double>(height) / frame_->height());
    cairo_set_source_surface(cr, frame_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(smaller, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(smaller);
    return written;
}

}  // namespace platform
