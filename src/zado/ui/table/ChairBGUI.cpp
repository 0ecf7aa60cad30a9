#include "zado/ui/table/ChairBGUI.h"

#include <algorithm>
#include <vector>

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

// daytime: "" for the day's art, "Night" for the night's.
ChairBGUI::Looks ChairBGUI::looksOf(const std::string& daytime) {
    Looks looks{platform::ArtLibrary::create("Auto" + daytime + "BGPic"),
                centredInBox("NobodyChair" + daytime + "BGPic"),
                centredInBox("NobodyChairPressed" + daytime + "BGPic")};
    looks.plain->setPosition(kPlainX, kPlainY);
    return looks;
}

ChairBGUI::ChairBGUI(int seat)
    : dayLooks_(looksOf("")),
      nightLooks_(looksOf("Night")),
      seatNumber_(centredInBox("ChairNum" + std::to_string(seat + 1) + "Pic")) {
    setCacheAsBitmap(true);
}

void ChairBGUI::setChairPic(int look) {
    // Every seat fill sets the look again: the same look keeps its parts and its picture.
    if (look == look_) {
        return;
    }
    look_ = look;
    show(look);
}

void ChairBGUI::setNight(bool night) {
    if (night == night_) {
        return;
    }
    night_ = night;
    show(look_);
}

void ChairBGUI::show(int look) {
    const Looks& art = shown();
    std::vector<std::shared_ptr<platform::DisplayObject>> wanted;
    if (look == kEmpty || look == kPressed) {
        wanted = {look == kEmpty ? art.empty : art.pressed, seatNumber_};
    } else if (look == kPlain) {
        wanted = {art.plain};
    }
    // Only the parts that go come off: a part that stays is not told it left and came back.
    const auto takeOffUnwanted = [&wanted](const std::shared_ptr<platform::DisplayObject>& part) {
        if (std::find(wanted.begin(), wanted.end(), part) == wanted.end()) {
            TableViews::takeOff(part);
        }
    };
    for (const Looks* looks : {&dayLooks_, &nightLooks_}) {
        for (const auto* part : {&looks->plain, &looks->empty, &looks->pressed}) {
            takeOffUnwanted(*part);
        }
    }
    takeOffUnwanted(seatNumber_);
    TableViews::stackOnTop(*this, wanted);
}

}  // namespace zado::ui::table
