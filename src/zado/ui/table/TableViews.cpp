/*
 * Helpers that move views between parents in the display list and prepare clips and labels,
 * keeping no state between calls. putOnTop and insertAt detach a view through takeOff first, while
 * stackOnTop reorders without detaching. whiteLabel only fills a format and leaves the rest to
 * plainLabel.
 */
#include "zado/ui/table/TableViews.h"

#include <algorithm>

#include "platform/art/ArtLibrary.h"

namespace zado::ui::table {

void TableViews::takeOff(const std::shared_ptr<platform::DisplayObject>& view) {
    // A null view or one without a parent is left alone, so callers need not check first.
    if (view && view->parent() != nullptr) {
        view->parent()->removeChild(view.get());
    }
}

void TableViews::putOnTop(platform::DisplayObjectContainer& parent,
                          const std::shared_ptr<platform::DisplayObject>& view) {
    takeOff(view);
    parent.addChild(view);
}

void TableViews::stackOnTop(platform::DisplayObjectContainer& parent,
                            const std::vector<std::shared_ptr<platform::DisplayObject>>& views) {
    const std::size_t count = parent.numChildren();
    // More views than children cannot be in place; ruling that out here also keeps the unsigned
    // subtraction below from wrapping. With 5 children and 2 views, children 3 and 4 are compared
    // with views 0 and 1.
    bool inPlace = views.size() <= count;
    for (std::size_t i = 0; inPlace && i < views.size(); ++i) {
        inPlace = parent.getChildAt(count - views.size() + i) == views[i];
    }
    if (inPlace) {
        return;
    }
    // A view the parent holds already moves up without leaving the stage: every seat fill
    // stacks its name and frames again, and a view taken off and put back is told both times.
    for (const auto& view : views) {
        parent.addChild(view);
    }
}

void TableViews::insertAt(platform::DisplayObjectContainer& parent,
                          const std::shared_ptr<platform::DisplayObject>& view, std::size_t index) {
    takeOff(view);
    // The count is read after the removal, which may have shortened this same parent: with 4
    // children including the view, index 4 becomes 3, the top.
    parent.addChildAt(view, std::min(index, parent.numChildren()));
}

std::shared_ptr<platform::MovieClip> TableViews::clipOf(const std::string& symbol) {
    auto view = platform::ArtLibrary::create(symbol);
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(view)) {
        return clip;
    }
    // Art that is not a clip is wrapped in one named after the symbol, so callers get a MovieClip
    // either way.
    auto clip = std::make_shared<platform::MovieClip>(1);
    clip->setName(symbol);
    clip->addChild(view);
    return clip;
}

void TableViews::stopOnLastFrame(platform::MovieClip& clip) {
    clip.gotoAndStop(clip.totalFrames());
}

void TableViews::whiteLabel(platform::TextField& field, double size, double width, double height,
                            platform::TextAlign align) {
    platform::TextFormat format;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = align;
    plainLabel(field, format, width, height);
}

void TableViews::plainLabel(platform::TextField& field, const platform::TextFormat& format,
                            double width, double height) {
    field.setDefaultTextFormat(format);
    field.setWidth(width);
    field.setHeight(height);
    field.setSelectable(false);
    field.setMouseEnabled(false);
}

void TableViews::letTapsThrough(platform::DisplayObject& view) {
    view.setMouseEnabled(false);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&view)) {
        // Switching off the container alone would still let its children take taps.
        container->setMouseChildren(false);
    }
}

}  // namespace zado::ui::table
