/*
 * Runs the window from the event loop's frame callback: each frame first drains SDL's events into
 * the translator, then draws the stage if something changed. Input therefore shows its effect in
 * the same frame. The renderer draws straight into the window's pixels where SdlWindow can lend
 * them, and otherwise into a picture of its own that is copied over.
 */
#include "platform/app/WindowBackend.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

namespace platform {

std::unique_ptr<WindowBackend> WindowBackend::open(EventLoop& loop, Stage& stage,
                                                   std::string& error) {
    const PixelSize design{static_cast<int>(std::lround(stage.stageWidth())),
                           static_cast<int>(std::lround(stage.stageHeight()))};
    auto window = SdlWindow::open("Zado", design, error);
    if (!window) {
        return nullptr;
    }
    return std::unique_ptr<WindowBackend>(new WindowBackend(loop, stage, std::move(window)));
}

WindowBackend::WindowBackend(EventLoop& loop, Stage& stage, std::unique_ptr<SdlWindow> window)
    : loop_(loop), stage_(stage), window_(std::move(window)), snapshot_(stage) {}

WindowBackend::~WindowBackend() = default;

// The translator has to exist before the first onFrame, which uses it at once; that direct call
// shows the stage without waiting for the loop.
void WindowBackend::start(Lifecycle& lifecycle) {
    translator_ = std::make_unique<SdlEventTranslator>(stage_, lifecycle);
    focusChange_ =
        stage_.onFocusChange([this](TextField* field) { window_->setTextInput(field != nullptr); });
    frame_ = loop_.onFrame([this] { onFrame(); });
    onFrame();
}

bool WindowBackend::writeScreenshot(const std::string& path, double scale) {
    return snapshot_.writePng(path, scale);
}

void WindowBackend::onFrame() {
    pumpEvents();
    presentIfChanged();
}

void WindowBackend::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // An exposed window may have lost its contents, so it is drawn again even if the stage is
        // unchanged.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            redrawWanted_ = true;
        }
        translator_->translate(event, window_->windowSize());
    }
}

void WindowBackend::presentIfChanged() {
    const PixelSize size = window_->pixelSize();
    if (size.width <= 0 || size.height <= 0) {
        return;  // minimised
    }
    // The design keeps its shape in a window of any other: bands fill the rest.
    const Viewport viewport = Viewport::fit(size, stage_.stageWidth(), stage_.stageHeight());
    // A missing renderer is tested first, so from here on renderer_ is set. Lent pixels that SDL
    // has replaced must be given up before anything is drawn into them.
    if (!renderer_ || !(viewport == viewport_) || window_->pixelsReplaced()) {
        viewport_ = viewport;
        placeFrame();
        redrawWanted_ = true;
    }
    if (redrawWanted_) {
        if (drawsInWindow_) {
            // Blackens the bands, and the frame's area with them, which is why a full render has
            // to follow.
            window_->clear();
        }
        renderer_->render();
    } else if (!renderer_->renderIfChanged()) {
        return;
    }
    // Cleared only once the frame is drawn, so a redraw asked for while the window is minimised is
    // still pending when it returns.
    redrawWanted_ = false;
    if (drawsInWindow_) {
        window_->show(renderer_->drawnBoxes(), viewport_.x, viewport_.y);
    } else {
        window_->present(renderer_->frame(), renderer_->drawnBoxes(), viewport_.x, viewport_.y);
    }
}

// Relies on viewport_ being up to date. The choice between lent pixels and a separate picture is
// made anew each time, so an existing renderer can switch either way.
void WindowBackend::placeFrame() {
    auto pixels = window_->pixelsAt(viewport_.x, viewport_.y, viewport_.size());
    drawsInWindow_ = pixels != nullptr;
    if (!renderer_) {
        renderer_ = pixels ? std::make_unique<Renderer>(stage_, std::move(pixels))
                           : std::make_unique<Renderer>(stage_, viewport_.width, viewport_.height);
    } else if (pixels) {
        renderer_->drawInto(std::move(pixels));
    } else {
        renderer_->resize(viewport_.width, viewport_.height);
    }
}

}  // namespace platform
