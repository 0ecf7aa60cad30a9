#include "zado/ui/tablechat/OnceAnimationUI.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/log/Log.h"
#include "platform/picture/Picture.h"

namespace zado::ui::tablechat {
namespace {

// Frame k of a strip of square frames as a picture of its own.
std::shared_ptr<platform::Picture> frameOf(const platform::Picture& strip, int k) {
    const int side = strip.height();
    auto frame = platform::Picture::create(side, side);
    cairo_t* cr = cairo_create(frame->surface());
    cairo_set_source_surface(cr, strip.surface(), -static_cast<double>(k) * side, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(frame->surface());
    return frame;
}

}  // namespace

void OnceAnimationUI::play(const std::string& address, const std::string& storeName,
                           std::function<void()> atLastFrame) {
    clear();
    address_ = address;
    storeName_ = storeName;
    atLastFrame_ = std::move(atLastFrame);
    loader_.loadByteResouceAndSave(address, storeName);
}

void OnceAnimationUI::clear() {
    address_.clear();
    storeName_.clear();
    loader_.removeByteLoader();
    decoding_.reset();
    lastFrame_.reset();
    atLastFrame_ = nullptr;
    if (animation_) {
        animation_->stop();
        removeChild(animation_.get());
        animation_.reset();
    }
}

void OnceAnimationUI::decode(const platform::Bytes& bytes, shell::LoaderByteUI::Verdict verdict) {
    decoding_ = decoder_.decode(bytes, [this, verdict = std::move(verdict)](
                                           std::shared_ptr<const platform::Picture> picture,
                                           const std::string& whyRefused) {
        decoding_.reset();
        const bool strip =
            picture && picture->height() > 0 && picture->width() >= picture->height();
        verdict(strip);
        if (!strip) {
            ZADO_LOG(Debug, "animation " << address_ << " is refused: "
                                         << (picture ? "no square frame" : whyRefused));
            return;
        }
        show(*picture);
    });
}

void OnceAnimationUI::show(const platform::Picture& strip) {
    const int frames = std::min(strip.width() / strip.height(), kMaxFrames);
    animation_ = std::make_shared<platform::MovieClip>(frames);
    for (int k = 0; k < frames; ++k) {
        animation_->setFrameContent(k + 1, {std::make_shared<platform::Bitmap>(frameOf(strip, k))});
    }
    // The clip is still entering its frame when the script runs, so what may take it away
    // waits for the next pass of the loop.
    animation_->addFrameScript(frames, [this] {
        animation_->stop();
        lastFrame_ = platform::EventLoop::current().callLater(0, [this] {
            lastFrame_.reset();
            if (auto done = std::exchange(atLastFrame_, nullptr)) {
                done();
            }
        });
    });
    addChild(animation_);
    animation_->gotoAndPlay(1);
}

}  // namespace zado::ui::tablechat
