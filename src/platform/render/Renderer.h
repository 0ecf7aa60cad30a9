#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/render/Picture.h"

namespace platform {

// Draws the GPU root and then the stage into one ARGB picture of the output size, scaled
// from the stage's design size (x by width / design width, y by height / design height).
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

private:
    // The design-to-output scale that both roots are drawn with.
    void setRootTransform(cairo_t* cr) const;
    void paintTree(cairo_t* cr, const DisplayObject& view);
    void paintView(cairo_t* cr, const DisplayObject& view);
    void paintChildren(cairo_t* cr, const DisplayObject& view);

    Stage& stage_;
    std::shared_ptr<Picture> frame_;
    uint64_t drawnRevision_ = 0;
    bool drawnOnce_ = false;
};

}  // namespace platform
