#pragma once

#include <memory>
#include <string>

#include "platform/app/Backend.h"
#include "platform/app/SdlEventTranslator.h"
#include "platform/app/SdlWindow.h"
#include "platform/app/StageSnapshot.h"
#include "platform/app/Viewport.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"

namespace platform {

class Lifecycle;
class Renderer;
class Stage;

// The stage in an SDL window. On every display frame of the event loop it takes SDL's
// pending events, then redraws the part of the stage that changed at the window's pixel size
// and shows only that part (all of it when the window was resized or uncovered). The stage is
// drawn straight into the window's own pixels where they are laid out as cairo's, and copied
// there from a frame of its own where not.
class WindowBackend final : public Backend {
public:
    // nullptr and an error text when no window can be opened.
    static std::unique_ptr<WindowBackend> open(EventLoop& loop, Stage& stage, std::string& error);
    ~WindowBackend() override;

    void start(Lifecycle& lifecycle) override;
    bool writeScreenshot(const std::string& path, double scale) override;

private:
    WindowBackend(EventLoop& loop, Stage& stage, std::unique_ptr<SdlWindow> window);
    void onFrame();
    void pumpEvents();
    void presentIfChanged();
    // Points the renderer at the window's pixels inside the viewport, or at a frame of its own.
    void placeFrame();

    EventLoop& loop_;
    Stage& stage_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlEventTranslator> translator_;
    std::unique_ptr<Renderer> renderer_;
    // The renderer draws into the window's own pixels (else into its own frame).
    bool drawsInWindow_ = false;
    StageSnapshot snapshot_;
    bool redrawWanted_ = true;
    Viewport viewport_;
    Subscription frame_;
    Subscription focusChange_;
};

}  // namespace platform
