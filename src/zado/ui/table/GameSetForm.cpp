/*
 * Shows a level by masking the bar with a rectangle that is redrawn for each value.
 */
#include "zado/ui/table/GameSetForm.h"

#include <algorithm>

#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::table {

GameSetForm::GameSetForm() {
    maiXuBtn_ = shell::NamedSymbol::place(*this, "MaiXuBtnPic", 4, 180);
    bar_ = shell::NamedSymbol::place(*this, "VideoBarPic");
    clip_->setName("videoBarClip");
    addChild(clip_);
    bar_->setMask(clip_);
    setProgBarValue(0);
}

void GameSetForm::setProgBarValue(int level) {
    const double full = bar_->height();
    clipHeight_ = full * std::clamp(level, 0, 100) / 100.0;
    clip_->graphics().clear();
    clip_->graphics().beginFill(0xFFFFFF);
    clip_->graphics().drawRect(0, 0, bar_->width(), clipHeight_);
    clip_->graphics().endFill();
    // Moves the clip down by the hidden part: for a bar 200 high, level 25 gives a clip 50 high,
    // 150 below the bar's top.
    clip_->setPosition(bar_->x(), bar_->y() + full - clipHeight_);
}

}  // namespace zado::ui::table
