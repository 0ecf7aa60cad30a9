/*
 * Switches between two loading animations and the composed figure so that one of the three shows
 * at a time. A request hides everything, shows the animation of the requested body model and
 * starts the composer; the composer's callback then hides the animations and reveals the figure.
 */
#include "killrw/RenWuPane.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"

namespace killrw {

namespace {
constexpr double kFemaleLoadX = -15;

// A loading animation plays only while it shows: hidden, its frames would still redraw the
// figure they lie in (a cached picture) on every step.
void showPlaying(platform::DisplayObject& clip, bool shown) {
    clip.setVisible(shown);
    // Art that is not a MovieClip has no playback to switch, so only its visibility changes.
    if (auto* movie = dynamic_cast<platform::MovieClip*>(&clip)) {
        if (shown) {
            movie->play();
        } else {
            movie->stop();
        }
    }
}
}  // namespace

RenWuPane::RenWuPane(const RenWuUtil& renWuUtil, platform::EventLoop& loop)
    : loadMC_(platform::ArtLibrary::create("LoadMC")),
      loadNvMC_(platform::ArtLibrary::create("LoadNvMC")),
      renWu_(std::make_shared<RenWuXingXiangUI>(
          renWuUtil, [this] { loadRenWuComplete(); }, loop)) {
    setName("renWuPane");
    loadMC_->setName("LoadMC");
    loadNvMC_->setName("LoadNvMC");
    loadNvMC_->setX(kFemaleLoadX);
    addChild(loadMC_);
    addChild(loadNvMC_);
    addChild(renWu_);
    // Nothing shows until the first createRenWu, and both animations are stopped.
    removeAllUI();
    changeSuit_ = renWu_->addEventListener(RenWuXingXiangUI::IS_CHANGE_SUIT_EVENT, [this] {
        dispatchEvent(RenWuXingXiangUI::IS_CHANGE_SUIT_EVENT);
    });
}

void RenWuPane::createRenWu(const std::string& cdnUrl, const zado::entity::FigureParts& parts) {
    removeAllUI();
    // Shown before the composer starts: were it to finish within the call below, showing the
    // animation afterwards would leave it on over a finished figure. Model 1 gets loadNvMC_, any
    // other value loadMC_.
    showPlaying(parts[zado::entity::kYuanXing] == 1 ? *loadNvMC_ : *loadMC_, true);
    renWu_->createRenWu(cdnUrl, parts);
}

void RenWuPane::loadRenWuComplete() {
    removeLoadMC();
    showRenWuXingXiangUI();
}

void RenWuPane::showRenWuXingXiangUI() {
    renWu_->setVisible(true);
}

void RenWuPane::removeAllUI() {
    removeLoadMC();
    removeRenWuXingXiangUI();
}

void RenWuPane::removeLoadMC() {
    showPlaying(*loadMC_, false);
    showPlaying(*loadNvMC_, false);
}

void RenWuPane::removeRenWuXingXiangUI() {
    renWu_->setVisible(false);
}

}  // namespace killrw
