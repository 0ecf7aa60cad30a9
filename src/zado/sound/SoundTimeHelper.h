#pragma once

#include <deque>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"

namespace zado::sound {

// The engine's announcement queue: plays its names one at a time, each followed by the gap of
// its name before the next starts, so that cues of messages that arrive together are heard
// one after the other in arrival order.
class SoundTimeHelper {
public:
    explicit SoundTimeHelper(platform::EventLoop& loop);
    SoundTimeHelper(const SoundTimeHelper&) = delete;
    SoundTimeHelper& operator=(const SoundTimeHelper&) = delete;

    void addSound(std::string soundName);
    // Starts the queue when it holds a name and no gap runs; the music switch given here
    // also holds for the names that follow after gaps. While a gap runs it does nothing.
    void playSound(bool bgPlayFlg);
    void startPlayBGMusic();
    void closePlayBGMusic();
    // Empties the queue. A gap that runs still runs out, and nothing follows it.
    void cleanSoundList();
    // Empties the queue and ends a running gap: the queue is idle at once and nothing more
    // plays from it.
    void stopQueue();

private:
    void playNextSound();
    void startGap();

    std::deque<std::string> soundList_;
    bool flag_ = false;
    bool bgPlayFlg_ = true;
    platform::Timer playTimer_;
    platform::Subscription gapEnd_;
};

}  // namespace zado::sound
