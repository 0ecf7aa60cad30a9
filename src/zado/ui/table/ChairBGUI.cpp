#include "zado/ui/table/ChairBGUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {
namespace {

constexpr double kPlainX = 8;
constexpr double kPlainY = 10;

std::shared_ptr<platform::DisplayObject> centredInBox(const std::string& symbol) {
    auto view = platform::ArtLibrary::create(symbol);
    view->setPosition((ChairBGUI::kBoxWidth - view->width()) / 2,
                      (ChairBGUI::kBoxHeight - view->height()) / 2);
    return view;
}

}  // namespace

ChairBGUI::ChairBGUI(int seat)
    : plain_(platform::ArtLibrary::create("AutoBGPic")),
      empty_(centredInBox("NobodyChairBGPic")),
      pressed_(centredInBox("NobodyChairPressedBGPic")),
      seatNumber_(centredInBox("ChairNum" + std::to_string(seat + 1) + "Pic")) {
    plain_->setPosition(kPlainX, kPlainY);
    setCacheAsBitmap(true);
}

void ChairBGUI::setChairPic(int look) {
    // Every seat fill sets the look again: the same look keeps its parts and its picture.
    if (look == look_) {
        return;
    }
    look_ = look;
    for (const auto* part : {&plain_, &empty_, &pressed_, &seatNumber_}) {
        TableViews::takeOff(*part);
    }
    if (look == kEmpty || look == kPressed) {
        addChild(look == kEmpty ? empty_ : pressed_);
        addChild(seatNumber_);
    } else if (look == kPlain) {
        addChild(plain_);
    }
}

}  // namespace zado::ui::table
