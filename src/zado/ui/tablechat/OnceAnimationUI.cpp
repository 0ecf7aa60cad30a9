/*
 * Takes one animation from its address to its last frame. play() clears what went before and
 * starts the loader, whose bytes go to read(); the reader answers with a file for show() or a
 * refusal for fail(). show() builds the clip and starts its sound and frames together. Pending
 * steps are held in members, so clear() can drop them at whatever stage they stand.
 */
#include "zado/ui/tablechat/OnceAnimationUI.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/picture/PictureCache.h"
#include "zado/sound/NwSoundHelper.h"

namespace zado::ui::tablechat {
namespace {

// Room for the frames of the sixteen seats' gifts and emotes and the preview; a frame that
// falls out is painted again from its picture when shown.
constexpr std::size_t kFrameCacheBytes = std::size_t{12} << 20;

// One cache is shared by the instances and made on the first call; its limit of 12 << 20 is
// 12,582,912 bytes.
const std::shared_ptr<platform::PictureCache>& frameCache() {
    static const auto cache = std::make_shared<platform::PictureCache>(kFrameCacheBytes);
    return cache;
}

}  // namespace

void OnceAnimationUI::play(const std::string& address, const std::string& storeName,
                           std::function<void()> atLastFrame, std::function<void()> failed) {
    // Clearing has to come first: it empties the very fields set below and drops the earlier
    // request's callbacks unrun.
    clear();
    address_ = address;
    storeName_ = storeName;
    atLastFrame_ = std::move(atLastFrame);
    failed_ = std::move(failed);
    loader_.loadByteResouceAndSave(address, storeName);
}

void OnceAnimationUI::clear() {
    address_.clear();
    storeName_.clear();
    loader_.removeByteLoader();
    reading_.reset();
    lastFrame_.reset();
    atLastFrame_ = nullptr;
    failed_ = nullptr;
    sound_.stop();
    sound_ = {};
    if (animation_) {
        animation_->stop();
        removeChild(animation_.get());
        animation_.reset();
    }
}

std::shared_ptr<platform::MovieClip> OnceAnimationUI::clipToPlay(
    const std::shared_ptr<platform::anim::AnimationClip>& root) const {
    return root;
}

void OnceAnimationUI::read(const platform::Bytes& bytes, shell::LoaderByteUI::Verdict verdict) {
    reading_ = reader_.load(bytes, [this, verdict = std::move(verdict)](
                                       std::shared_ptr<const platform::anim::AnimationFile> file,
                                       const std::string& whyRefused) {
        reading_.reset();
        // The verdict is given for good and bad bytes alike, before fail() can run a callback that
        // calls clear().
        verdict(file != nullptr);
        if (!file) {
            ZADO_LOG(Debug, "animation " << address_ << " is refused: " << whyRefused);
            fail();
            return;
        }
        show(std::move(file));
    });
}

void OnceAnimationUI::show(std::shared_ptr<const platform::anim::AnimationFile> file) {
    animation_ = clipToPlay(platform::anim::AnimationClip::build(file, frameCache()));
    if (!animation_) {
        ZADO_LOG(Debug, "animation " << address_ << " lacks the clip to play");
        fail();
        return;
    }
    // The clip is still entering its frame when the script runs, so what may take it away
    // waits for the next pass of the loop.
    animation_->addFrameScript(animation_->totalFrames(), [this] {
        animation_->stop();
        lastFrame_ = loop_.callLater(0, [this] {
            lastFrame_.reset();
            // Emptying the member before the call lets the callback start another play() without
            // its new callback being wiped afterwards.
            if (auto done = std::exchange(atLastFrame_, nullptr)) {
                done();
            }
        });
    });
    animation_->setPosition(0, 0);
    addChild(animation_);
    sound_ = platform::anim::AnimationSound(&sound::NwSoundHelper::soundPlayer, std::move(file),
                                            storeName_.empty() ? address_ : storeName_);
    sound_.play();
    // Playing starts last: in a clip of one frame, frame 1 is also the last, so its script must
    // already be in place.
    animation_->gotoAndPlay(1);
}

void OnceAnimationUI::fail() {
    atLastFrame_ = nullptr;
    if (auto failed = std::exchange(failed_, nullptr)) {
        failed();
    }
}

}  // namespace zado::ui::tablechat
