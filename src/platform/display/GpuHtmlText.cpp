#include "platform/display/GpuHtmlText.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayRoot.h"

namespace platform {

GpuHtmlText::GpuHtmlText(double width, double height)
    : width_(std::max(0.0, width)),
      height_(std::max(0.0, height)),
      field_(std::make_shared<TextField>()) {
    field_->setMultiline(true);
    field_->setWordWrap(true);
    field_->setSelectable(false);
    field_->setWidth(width_);
    field_->setAutoSize(TextField::AutoSize::Left);
    addChild(field_);
    setMouseChildren(false);
    applyScroll();
    begin_ = addTouchListener(TouchType::Begin, [this](TouchEvent& event) {
        DisplayRoot* root = displayRoot();
        if (root == nullptr) {
            return;
        }
        dragTouch_ = event.touchId;
        dragLastY_ = globalToLocal(event.rootPoint).y;
        rootMove_ = root->addTouchListener(TouchType::Move, [this](TouchEvent& e) { dragTo(e); });
        rootEnd_ = root->addTouchListener(TouchType::End, [this](TouchEvent& e) {
            if (dragTouch_ == e.touchId) {
                dragTouch_.reset();
                rootMove_.reset();
                rootEnd_.reset();
            }
        });
    });
}

void GpuHtmlText::setHtmlText(std::string_view html) {
    field_->setHtmlText(html);
    applyScroll();
}

void GpuHtmlText::appendHtmlText(const ParsedHtml& html) {
    // Text added to text only grows it, so the scroll position stays in range and the text is
    // laid out when next read or drawn; text in place of the empty line may be lower.
    const bool wasEmpty = field_->empty();
    field_->appendHtmlText(html);
    if (wasEmpty) {
        applyScroll();
    }
}

void GpuHtmlText::setSize(double width, double height) {
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    field_->setWidth(width_);
    applyScroll();
}

double GpuHtmlText::maxScrollPosition() const {
    return std::max(0.0, field_->boxHeight() - height_);
}

void GpuHtmlText::setScrollPosition(double position) {
    scroll_ = std::isfinite(position) ? position : 0.0;
    applyScroll();
}

void GpuHtmlText::applyScroll() {
    // At the top the position is in range whatever the text's height, so it is not measured.
    scroll_ = scroll_ > 0 ? std::min(scroll_, maxScrollPosition()) : 0.0;
    setScrollRect(Rectangle{0, scroll_, width_, height_});
}

void GpuHtmlText::dragTo(const TouchEvent& event) {
    if (dragTouch_ != event.touchId) {
        return;
    }
    // The scroll window moves with the content, so measure against the root.
    const double y = globalToLocal(event.rootPoint).y;
    const double moved = y - dragLastY_;
    setScrollPosition(scroll_ - moved);
    dragLastY_ = globalToLocal(event.rootPoint).y;
}

}  // namespace platform
