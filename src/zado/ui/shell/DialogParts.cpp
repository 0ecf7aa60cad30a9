#include "zado/ui/shell/DialogParts.h"

#include <utility>

#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

void DialogParts::centreOn(platform::DisplayObject& view, const platform::Rectangle& area) {
    view.setPosition(area.x + (area.width - view.width()) / 2,
                     area.y + (area.height - view.height()) / 2);
}

void DialogParts::addOnBackdrop(platform::DisplayObjectContainer& dialog,
                                std::shared_ptr<platform::DisplayObject> backdrop,
                                std::shared_ptr<platform::DisplayObject> background) {
    dialog.addChild(backdrop);
    centreOn(*background, areaOf(*backdrop));
    dialog.addChild(std::move(background));
}

void DialogParts::centreVertically(platform::DisplayObject& text, double height,
                                   const platform::DisplayObject& background) {
    text.setY(background.y() + (background.height() - height) / 2);
}

platform::Rectangle DialogParts::areaOf(const platform::DisplayObject& view) {
    return {view.x(), view.y(), view.width(), view.height()};
}

void DialogParts::centreOnDesignArea(platform::DisplayObject& view) {
    centreOn(view,
             {0, 0, util::ZadoGameConst::SCREEN_USE_WIDTH, util::ZadoGameConst::SCREEN_USE_HEIGHT});
}

void DialogParts::placeButtonPair(platform::DisplayObject& ok, platform::DisplayObject& cancel,
                                  const platform::DisplayObject& background) {
    ok.setPosition(background.x() + kButtonLeft, background.y() + kButtonTop);
    cancel.setPosition(ok.x() + ok.width() + kButtonGap, ok.y());
}

bool DialogParts::detach(platform::DisplayObject& view) {
    platform::DisplayObjectContainer* parent = view.parent();
    if (parent == nullptr) {
        return false;
    }
    parent->removeChild(&view);
    return true;
}

std::shared_ptr<platform::TextField> DialogParts::wrappedText(
    const platform::TextFormat& format, const platform::DisplayObject& background,
    std::optional<double> fixedHeight) {
    auto text = std::make_shared<platform::TextField>();
    text->setDefaultTextFormat(format);
    text->setMultiline(true);
    text->setWordWrap(true);
    text->setSelectable(false);
    text->setWidth(background.width() * kTextWidthShare);
    if (fixedHeight) {
        text->setHeight(*fixedHeight);
    } else {
        text->setAutoSize(platform::TextField::AutoSize::Center);
    }
    text->setX(background.x() + (background.width() - text->width()) / 2);
    return text;
}

std::shared_ptr<platform::TextField> DialogParts::questionText(
    const platform::DisplayObject& background) {
    return wrappedText(format(0xFFFFFF, 32, platform::TextAlign::Center), background);
}

std::shared_ptr<platform::TextField> DialogParts::lineText(uint32_t color, double size,
                                                           platform::TextAlign align, double width,
                                                           double height) {
    auto text = std::make_shared<platform::TextField>();
    text->setDefaultTextFormat(format(color, size, align));
    text->setSelectable(false);
    text->setWidth(width);
    text->setHeight(height);
    return text;
}

platform::TextFormat DialogParts::format(uint32_t color, double size, platform::TextAlign align) {
    platform::TextFormat format;
    format.color = color;
    format.size = size;
    format.align = align;
    return format;
}

}  // namespace zado::ui::shell
