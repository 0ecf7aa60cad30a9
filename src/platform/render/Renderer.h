#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/picture/Picture.h"

namespace platform {

// Draws the GPU root and then the stage into one ARGB picture of the output size, scaled
// from the stage's design size (x by width / design width, y by height / design height).
// Views cached as bitmaps are drawn from a picture of their own until they change.
class Renderer {
public:
    Renderer(Stage& stage, int outputWidth, int outputHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void resize(int outputWidth, int outputHeight);
    int outputWidth() const { return frame_->width(); }
    int outputHeight() const { return frame_->height(); }

    // Redraws when either tree changed since the last drawing; true when it drew.
    bool renderIfChanged();
    void render();

    // The last drawn frame: premultiplied ARGB32, in a cairo image surface.
    const Picture& frame() const { return *frame_; }
    // False when the file cannot be written.
    bool writePng(const std::string& path) const;

    // How many cached view pictures the renderer holds (for tests).
    std::size_t cachedViewCount() const { return caches_.size(); }

private:
    struct CachedView {
        std::weak_ptr<const bool> alive;
        uint64_t revision = 0;
        double scaleX = 0;
        double scaleY = 0;
        double offsetX = 0;  // of the picture's corner from the view's origin, in output pixels
        double offsetY = 0;
        std::shared_ptr<Picture> picture;
        uint64_t usedInFrame = 0;
    };

    // The design-to-output scale that both roots are drawn with (less the origin of the
    // cached picture being drawn into).
    void setRootTransform(cairo_t* cr) const;
    void paintTree(cairo_t* cr, const DisplayObject& root);
    void paintView(cairo_t* cr, const DisplayObject& view);
    void paintContentAndChildren(cairo_t* cr, const DisplayObject& view);
    void paintChildren(cairo_t* cr, const DisplayObject& view);
    // Clips to the shape of node's mask and to its scroll window.
    void clipTo(cairo_t* cr, const DisplayObject& node) const;
    // Draws a view from its cached picture, refreshing the picture when stale; false when the
    // view cannot be cached at the current transform (it is then drawn directly).
    bool paintCached(cairo_t* cr, const DisplayObject& view);

    Stage& stage_;
    std::shared_ptr<Picture> frame_;
    uint64_t drawnRevision_ = 0;
    bool drawnOnce_ = false;
    uint64_t frameNumber_ = 0;
    double originX_ = 0;
    double originY_ = 0;
    std::map<const DisplayObject*, CachedView> caches_;
};

}  // namespace platform
