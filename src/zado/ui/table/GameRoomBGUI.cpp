/*
 * Creates the day and night art once and then only swaps which of it is among the children.
 * Nothing is shown until the first setBG.
 */
#include "zado/ui/table/GameRoomBGUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {

GameRoomBGUI::GameRoomBGUI(const util::TableVariant::Traits& variant)
    : dayFirst_(platform::ArtLibrary::create("DayFirstBGPic")),
      daySecond_(platform::ArtLibrary::create(
          variant.catalogue == util::TableVariant::Catalogue::Voice ? "DaySecondBGPic"
                                                                    : "DaySecondBGTextPic")),
      night_(platform::ArtLibrary::create("NightFirstBGPic")) {
    dayFirst_->setName("DayFirstBGPic");
    // The lower part bears the same name in both variants, whichever symbol it was made from.
    daySecond_->setName("DaySecondBGPic");
    night_->setName("NightFirstBGPic");
    daySecond_->setY(dayFirst_->height());
    setMouseEnabled(false);
    setMouseChildren(false);
    setCacheAsBitmap(true);
}

void GameRoomBGUI::setBG(int flag) {
    // Without this the day and night art would lie over each other; the members keep the removed
    // art alive.
    removeChildren();
    if (flag == kNight) {
        addChild(night_);
    } else {
        addChild(dayFirst_);
        addChild(daySecond_);
    }
}

}  // namespace zado::ui::table
