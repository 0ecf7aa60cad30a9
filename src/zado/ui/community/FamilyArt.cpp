/*
 * Builds the backgrounds, buttons and text fields that the family views share, and adds or removes
 * views. A button is a placed symbol with a tap handler, so both get their size by the same rule.
 * Nothing is kept here: views belong to their parents and callers, and tap subscriptions go to the
 * caller.
 */
#include "zado/ui/community/FamilyArt.h"

#include <utility>

#include "platform/display/Shape.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::community {
namespace {

constexpr double kInputHeight = 18;
constexpr uint32_t kInputBox = 0xF4F1E6;
constexpr uint32_t kInputFrame = 0x7A6A4A;
constexpr uint32_t kBackingColor = 0x1D2142;
constexpr double kBackingCorner = 12;

}  // namespace

std::shared_ptr<platform::DisplayObject> FamilyArt::place(platform::DisplayObjectContainer& parent,
                                                          const std::string& symbol, double x,
                                                          double y, double width, double height) {
    auto view = shell::NamedSymbol::place(parent, symbol, x, y);
    // A size of 0 keeps the symbol's own size on that axis. The second test avoids dividing by
    // zero for a symbol that has no extent. A symbol 60 wide asked to be 30 gets a scale of 0.5.
    if (width > 0 && view->width() > 0) {
        view->setScaleX(width / view->width());
    }
    if (height > 0 && view->height() > 0) {
        view->setScaleY(height / view->height());
    }
    return view;
}

std::shared_ptr<platform::DisplayObject> FamilyArt::backing(
    platform::DisplayObjectContainer& parent, double x, double y, double width, double height) {
    auto panel = std::make_shared<platform::Shape>();
    panel->setName("familyBacking");
    panel->graphics().beginFill(kBackingColor);
    // The position goes into the drawing and the shape itself is not moved, so x and y are in the
    // parent's coordinates.
    panel->graphics().drawRoundRect(x, y, width, height, kBackingCorner);
    panel->graphics().endFill();
    // The panel lands above what the parent already holds, so call this before placing the art
    // that belongs on it.
    return parent.addChild(panel);
}

std::shared_ptr<platform::DisplayObject> FamilyArt::button(platform::DisplayObjectContainer& parent,
                                                           const std::string& symbol, double x,
                                                           double y, std::function<void()> onTap,
                                                           platform::Subscription& tap,
                                                           double width, double height) {
    auto view = place(parent, symbol, x, y, width, height);
    view->setButtonMode(true);
    // The caller's slot is written during this call and its reference is not kept. That lets
    // callers pass taps_.emplace_back(), although the vector may move its elements when it grows
    // later.
    tap = view->onTap(std::move(onTap));
    return view;
}

std::shared_ptr<platform::TextField> FamilyArt::lineText(uint32_t color, platform::TextAlign align,
                                                         double width, double height) {
    return shell::DialogParts::lineText(color, kTextSize, align, width, height);
}

std::shared_ptr<platform::TextField> FamilyArt::inputText(std::string name, double width,
                                                          std::size_t maxChars, bool masked) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(std::move(name));
    field->setType(platform::TextField::Type::Input);
    platform::TextFormat format =
        shell::DialogParts::format(kBlack, kTextSize, platform::TextAlign::Left);
    // Bold has to be set before the format is handed to the field as its default.
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(kInputHeight);
    // The family inputs pass 0 here for a field without a limit.
    field->setMaxChars(maxChars);
    field->setDisplayAsPassword(masked);
    field->setBackground(true);
    field->setBackgroundColor(kInputBox);
    field->setBorder(true);
    field->setBorderColor(kInputFrame);
    return field;
}

void FamilyArt::putOnTop(platform::DisplayObjectContainer& parent,
                         const std::shared_ptr<platform::DisplayObject>& view) {
    // Detaching first makes addChild append the view as the topmost child, whether it was shown
    // before or not. The caller's shared pointer keeps the view alive while it has no parent.
    takeOff(*view);
    parent.addChild(view);
}

void FamilyArt::takeOff(platform::DisplayObject& view) {
    shell::DialogParts::detach(view);
}

}  // namespace zado::ui::community
