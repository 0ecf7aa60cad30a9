#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/ChangeLog.h"
#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"

namespace platform {

// Draws the GPU root and then the stage into one ARGB picture of the output size, scaled
// from the stage's design size (x by width / design width, y by height / design height).
// A GPU view placed at a stage view is drawn where that view stands: just above it and its
// children, so the stage's views beneath do not cover it.
// Views cached as bitmaps are drawn from a picture of their own, of the part their clips and the
// frame leave, until they or that part change. The frame is kept: a later drawing redraws only
// the box around where the changed views were and are, and views outside that box, the frame or
// their clip are skipped by their bounds.
class Renderer {
public:
    Renderer(Stage& stage, int outputWidth, int outputHeight);
    // Draws into frame, pixels kept by someone else (a window's own), which must hold what the
    // last drawing left there.
    Renderer(Stage& stage, std::shared_ptr<Picture> frame);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A frame of its own of the output size (in place of a lent one too), or frame from now on;
    // the next drawing is whole when either changes the frame.
    void resize(int outputWidth, int outputHeight);
    void drawInto(std::shared_ptr<Picture> frame);
    int outputWidth() const { return frame_->width(); }
    int outputHeight() const { return frame_->height(); }

    // Redraws what changed in either tree since the last drawing; true when it drew.
    bool renderIfChanged();
    // Draws the whole frame.
    void render();
    // The parts of the frame that the last drawing changed, in whole output pixels: boxes apart
    // from one another, and the one box around them all.
    const std::vector<Rectangle>& drawnBoxes() const { return drawnBoxes_; }
    const Rectangle& drawnArea() const { return drawnArea_; }

    // The last drawn frame: premultiplied ARGB32, in a cairo image surface.
    const Picture& frame() const { return *frame_; }
    // The frame at scale times its size, smoothed when smaller; false when the file cannot be
    // written.
    bool writePng(const std::string& path, double scale = 1.0) const;

    // How many cached view pictures the renderer holds, and their pixels (for tests).
    std::size_t cachedViewCount() const { return caches_.size(); }
    std::size_t cachedPixelCount() const;

private:
    // Where a view is drawn: its transform to output pixels and the box its clips leave.
    // Settled when neither it nor its ancestors changed since the views below were remembered.
    struct Placement {
        Matrix toOutput;
        Rectangle clip;
        bool settled = false;
    };
    // Where a view was drawn, at which of its revisions (a view's revision grows with every
    // change to it or below it).
    struct DrawnArea {
        std::weak_ptr<const bool> alive;
        Rectangle area;
        uint64_t revision = kUnsettled;
    };
    static constexpr uint64_t kUnsettled = static_cast<uint64_t>(-1);
    struct CachedView {
        std::weak_ptr<const bool> alive;
        uint64_t revision = 0;
        double scaleX = 0;
        double scaleY = 0;
        // What the picture covers, in output pixels from the view's origin rounded to a whole
        // pixel; empty when nothing of the view is shown.
        Rectangle area;
        std::shared_ptr<Picture> picture;
        uint64_t usedInFrame = 0;
    };

    // The design-to-output scale that both roots are drawn with (less the origin of the
    // cached picture being drawn into).
    void setRootTransform(cairo_t* cr) const;
    Matrix rootToOutput() const;
    Rectangle frameArea() const;
    // Clears the boxes and draws both trees into them.
    void draw(const std::vector<Rectangle>& boxes);
    // Boxes around the old and new places of everything changed since the last drawing.
    std::vector<Rectangle> collectChanges();
    // Whether area overlaps a box being drawn.
    bool touchesDrawing(const Rectangle& area) const;
    // Where view covers the frame now: empty when it is not drawn.
    Rectangle currentArea(const DisplayObject& view) const;
    // Where the children of view are drawn; nullopt when view is not drawn.
    std::optional<Placement> placementWithin(const DisplayObject& view) const;
    Placement enter(const Placement& outside, const DisplayObject& view) const;
    Rectangle areaOf(const Placement& placement, const DisplayObject& view) const;
    void remember(const DisplayObject& view, const Rectangle& area, uint64_t revision);
    Rectangle remembered(const DisplayObject& view) const;
    // What is remembered of view, if anything: the view's note, taken from the records when
    // the note is not this renderer's.
    const DisplayObject::RendererNote* noteOf(const DisplayObject& view) const;
    // The area remembered for a view that did not change since, below settled ancestors.
    const Rectangle* settledArea(const DisplayObject& view, const Placement& outside) const;
    void paintTree(cairo_t* cr, const DisplayObject& root, bool settled);
    void paintView(cairo_t* cr, const DisplayObject& view, const Placement& outside);
    void pushGroup(cairo_t* cr, const Placement& placement, const DisplayObject& view);
    void paintContentAndChildren(cairo_t* cr, const DisplayObject& view,
                                 const Placement& placement);
    void paintChildren(cairo_t* cr, const DisplayObject& view, const Placement& placement);
    // Draws the GPU views anchored at drawn, or below it when it was drawn from its picture.
    void paintViewsAnchoredAt(cairo_t* cr, const DisplayObject& drawn);
    bool isAnchoredInStage(const DisplayObject& view) const;
    // Whether a view still to be drawn this frame is anchored below view: its drawing lies
    // outside view's area, where view is passed over.
    bool holdsPendingAnchor(const DisplayObject& view) const;
    // Clips to the shape of node's mask and to its scroll window.
    void clipTo(cairo_t* cr, const DisplayObject& node) const;
    // Draws a view from its cached picture, refreshing the picture when stale; false when the
    // view cannot be cached at the current transform (it is then drawn directly).
    bool paintCached(cairo_t* cr, const DisplayObject& view, const Placement& placement);
    // Draws the view into a new picture over cache.area, its origin at (originX, originY).
    void paintPicture(CachedView& cache, const DisplayObject& view, const Placement& placement,
                      double originX, double originY);
    void dropStaleRecords(bool wholeFrame);

    Stage& stage_;
    std::shared_ptr<Picture> frame_;
    // Made by the renderer, not lent by someone else.
    bool ownsFrame_ = false;
    ChangeLog changes_;
    // Where each view was drawn in the frame kept, as far as drawing went past it (each view
    // notes the same for itself, and the records keep it for views since removed or gone).
    std::unordered_map<const DisplayObject*, DrawnArea> drawnAreas_;
    // Tells this renderer's notes on the views from those of another, or of one gone before.
    uint64_t id_;
    std::size_t pruneAt_ = 0;
    std::vector<Rectangle> drawing_;
    std::vector<Rectangle> drawnBoxes_;
    Rectangle drawnArea_;
    // Inside a cached picture every view is drawn whole, wherever the frame shows it.
    int paintingCache_ = 0;
    uint64_t drawnRevision_ = 0;
    double drawnDesignWidth_ = 0;
    double drawnDesignHeight_ = 0;
    bool drawnOnce_ = false;
    uint64_t frameNumber_ = 0;
    double originX_ = 0;
    double originY_ = 0;
    std::map<const DisplayObject*, CachedView> caches_;
    // The GPU views anchored in the stage that the current drawing has not drawn yet.
    std::vector<const DisplayObject*> anchoredPending_;
};

}  // namespace platform
