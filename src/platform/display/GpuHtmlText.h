#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform {

// A box of wrapped HTML text that scrolls vertically by pixels, by code or by dragging.
class GpuHtmlText : public Sprite {
public:
    GpuHtmlText(double width, double height);
    std::string className() const override { return "GpuHtmlText"; }

    // The field that holds the text, for its default format.
    TextField& field() { return *field_; }
    const TextField& field() const { return *field_; }
    std::string htmlText() const { return field_->htmlText(); }
    void setHtmlText(std::string_view html);
    void appendHtmlText(std::string_view html) { appendHtmlText(ParsedHtml(html)); }
    void appendHtmlText(const ParsedHtml& html);

    void setSize(double width, double height);
    double scrollPosition() const { return scroll_; }
    double maxScrollPosition() const;
    // Clamped to [0, maxScrollPosition()].
    void setScrollPosition(double position);

protected:
    // The whole box takes touches, also where no row or text lies.
    bool contentContains(Point local) const override { return localBounds().contains(local); }

private:
    void applyScroll();
    void dragTo(const TouchEvent& event);

    double width_;
    double height_;
    double scroll_ = 0;
    std::shared_ptr<TextField> field_;
    std::optional<int> dragTouch_;
    double dragLastY_ = 0;
    Subscription begin_;
    Subscription rootMove_;
    Subscription rootEnd_;
};

}  // namespace platform
