/*
 * Runs the queue as a chain: playSound plays the first name, each name played starts a gap, and
 * the gap's end plays the next until the list is empty. flag_ stays set while a gap runs and makes
 * a further playSound return early.
 */
#include "zado/sound/SoundTimeHelper.h"

#include <utility>

#include "zado/sound/CueTable.h"
#include "zado/sound/NwSoundHelper.h"

namespace zado::sound {
namespace {

// The gap clock's delay until the first cue sets its own.
constexpr int64_t kInitialDelayMs = 950;

}  // namespace

SoundTimeHelper::SoundTimeHelper(platform::EventLoop& loop)
    : playTimer_(kInitialDelayMs, 1, loop), gapEnd_(playTimer_.onComplete([this] {
          flag_ = false;
          playNextSound();
      })) {}

void SoundTimeHelper::addSound(std::string soundName) {
    soundList_.push_back(std::move(soundName));
}

void SoundTimeHelper::playSound(bool bgPlayFlg) {
    if (soundList_.empty() || flag_) {
        return;
    }
    bgPlayFlg_ = bgPlayFlg;
    playNextSound();
}

void SoundTimeHelper::startPlayBGMusic() {
    NwSoundHelper::startPlayBGMusic();
}

void SoundTimeHelper::closePlayBGMusic() {
    NwSoundHelper::closePlayBGMusic();
}

void SoundTimeHelper::cleanSoundList() {
    // flag_ keeps its value, so a name added before a running gap ends is played at that end
    // without another playSound.
    soundList_.clear();
}

void SoundTimeHelper::stopQueue() {
    soundList_.clear();
    playTimer_.reset();
    flag_ = false;
}

void SoundTimeHelper::playNextSound() {
    if (soundList_.empty()) {
        return;
    }
    const std::string soundName = std::move(soundList_.front());
    soundList_.pop_front();
    // The delay is set before startGap starts the timer, so the wait belongs to the name played
    // now, not to the one before.
    playTimer_.setDelay(CueTable::gapAfterMs(soundName));
    NwSoundHelper::playSound(soundName, bgPlayFlg_);
    startGap();
}

void SoundTimeHelper::startGap() {
    if (playTimer_.running()) {
        return;
    }
    playTimer_.reset();
    flag_ = true;
    playTimer_.start();
}

}  // namespace zado::sound
