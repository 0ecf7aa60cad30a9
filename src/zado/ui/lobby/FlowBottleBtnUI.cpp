/*
 * Holds both looks of the button from the start and keeps at most one of them as a child, the clip
 * resting on its first frame while it is off.
 */
#include "zado/ui/lobby/FlowBottleBtnUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

FlowBottleBtnUI::FlowBottleBtnUI()
    : stillPic_(platform::ArtLibrary::create("FlowBottleBtnPic")),
      animatedPic_(platform::ArtLibrary::create("FlowBottleBtnMC")),
      clip_(std::dynamic_pointer_cast<platform::MovieClip>(animatedPic_)) {
    stillPic_->setName("FlowBottleBtnPic");
    animatedPic_->setName("FlowBottleBtnMC");
    if (clip_) {
        clip_->gotoAndStop(1);
    }
    setButtonMode(true);
}

void FlowBottleBtnUI::showFlowBottleBtnPic(int type) {
    // Both come off first, so changing the look cannot leave the two on top of each other; asking
    // for the clip again restarts it.
    shell::DialogParts::detach(*stillPic_);
    shell::DialogParts::detach(*animatedPic_);
    if (clip_) {
        clip_->gotoAndStop(1);
    }
    if (type == kStill) {
        addChild(stillPic_);
        return;
    }
    addChild(animatedPic_);
    if (clip_) {
        clip_->gotoAndPlay(1);
    }
}

}  // namespace zado::ui::lobby
