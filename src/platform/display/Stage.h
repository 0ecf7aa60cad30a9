#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/display/DisplayRoot.h"
#include "platform/display/GpuRoot.h"
#include "platform/display/Key.h"
#include "platform/display/NoticeBoard.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

class TextField;

// The design-space root of the display tree (720 x 1280 unless told otherwise) and the one
// entry point of the backends: touches, typed text and keys. It owns the GPU root, which is
// drawn beneath it and receives every touch as well.
class Stage final : public DisplayRoot {
public:
    static constexpr double kDesignWidth = 720;
    static constexpr double kDesignHeight = 1280;

    explicit Stage(double width = kDesignWidth, double height = kDesignHeight);
    ~Stage() override;

    std::string className() const override { return "Stage"; }

    GpuRoot& gpuRoot() { return *gpuRoot_; }
    const GpuRoot& gpuRoot() const { return *gpuRoot_; }

    // Backend entry points, in design coordinates.
    void handleTouch(TouchPhase phase, int touchId, double designX, double designY);
    // A turn of the mouse wheel over a point: what lies there scrolls as a drag of dy design
    // pixels down would scroll it (negative: up), and nothing is tapped.
    void handleWheel(double designX, double designY, double dy);
    // Text typed on a keyboard or an on-screen editor, for the focused input field.
    void handleTextInput(std::string_view utf8);
    void handleKey(Key key);

    // The input field that receives typed text, or nullptr. Focusing another field (or
    // nullptr) raises focusOut on the old one, then focusIn on the new one.
    TextField* focus() const;
    void setFocus(TextField* field);
    // Raised when the focus changes; an on-screen editor shows or hides itself on it.
    Subscription onFocusChange(std::function<void(TextField*)> handler) {
        return focusChange_.connect(std::move(handler));
    }
    Subscription onBackKey(std::function<void()> handler) {
        return backKey_.connect(std::move(handler));
    }
    // Raised as a tap reaches a button (a button view or a view in button mode, or a view
    // inside one), before the button hears of it.
    Subscription onButtonTap(std::function<void()> handler) {
        return buttonTap_.connect(std::move(handler));
    }

    // The notices shown on this stage as they come and go.
    const std::shared_ptr<NoticeBoard>& notices() { return notices_; }

    // Changes whenever anything visible changes in either tree.
    uint64_t combinedRevision() const { return revision() + gpuRoot_->revision(); }

protected:
    void onTouchBegin(DisplayObject& target) override;
    void beforeTap(DisplayObject& target) override;

private:
    // Focuses the input field after (or before) the focused one among those a tap could reach,
    // in reading order, round the end; the first (or last) when none has the focus.
    void moveFocus(bool forward);

    std::shared_ptr<GpuRoot> gpuRoot_;
    std::shared_ptr<NoticeBoard> notices_ = std::make_shared<NoticeBoard>();
    TextField* focus_ = nullptr;
    std::weak_ptr<const bool> focusAlive_;
    Signal<TextField*> focusChange_;
    Signal<> backKey_;
    Signal<> buttonTap_;
    bool scrolling_ = false;
};

}  // namespace platform
