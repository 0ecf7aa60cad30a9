#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

// The table engine's seven timers. Three countdown clocks show the time left of a phase on the
// table screen's one countdown: the speech clock, the vote and night clock and the debate
// clock; they run independently of each other, and whichever ends first takes the countdown
// off while the others keep counting unseen. Four cool-downs hold back a repeated action (chat,
// microphone cut, kick, emote): the caller lowers the permission flag in the table state and
// arms the cool-down, whose completion raises the flag again. Cool-downs run across tables.
// A tick stands for one second on the countdown but lasts 950 ms.
class PhaseClocks {
public:
    static constexpr int64_t kTickMs = 950;
    static constexpr int kSayTicks = 80;
    static constexpr int kYiYanTicks = 30;
    static constexpr int kTouPiaoTicks = 60;
    static constexpr int kPkTicks = 30;
    static constexpr int kChatTicks = 3;
    static constexpr int kQieMaiTicks = 2;
    static constexpr int kKickTicks = 60;
    static constexpr int64_t kMoFaSendMs = 300000;

    // What the engine does when a clock asks for more than the screen and the table state.
    struct Reactions {
        // Text variant: the speech clock ran out, so the player's own turn ends.
        std::function<void()> endOwnSpeech;
        // Voice variant: halfway through a night, the cue that sends the roles on their way.
        std::function<void()> queueNightCue;
    };

    // The screen may be absent when it failed to build; a clock that needs it then does
    // nothing more. The variant is read when a clock runs out, so it may change between tables.
    PhaseClocks(entity::UserTableEntity& table, const util::TableVariant::Traits& variant,
                std::shared_ptr<ui::table::TableScreen> tableScreen, Reactions reactions,
                platform::EventLoop& loop);
    PhaseClocks(const PhaseClocks&) = delete;
    PhaseClocks& operator=(const PhaseClocks&) = delete;

    // While no game runs the table's kind decides the length and the argument is ignored.
    void startSayTimerHandler(int length = kSayTicks);
    // Last words of the text variant: 30 ticks whatever the table.
    void startYiYanTimerHandler();
    void stopSayTimerHandler();

    // The caller sets the countdown's total and whether this is a night first.
    void setToupiaoRepeat(int ticks) { toupiaoRepeat_ = ticks; }
    int getToupiaoRepeat() const { return toupiaoRepeat_; }
    void setPlayXunMen(bool night) { playXunMen_ = night; }
    bool getPlayXunMen() const { return playXunMen_; }
    void startTouPiaoTimer(int length);
    void stopTouPiaoTimer();

    void startPKTimerHandler();
    void stopPKTimerHandler();

    // Takes the countdown off and stops the three countdown clocks; the cool-downs go on.
    void stopAllTimer();

    void startChatTimerHandler();
    void startQieMaiTimerHandler();
    void startKickTimerHandler();
    void startMoFaSendTimerHandler();

private:
    ui::table::TableScreen& screen() const;
    // A start after a reset counts from 1 again, also when the clock was running.
    static void restart(platform::Timer& timer, int repeatCount);
    void restartCountdown(platform::Timer& timer, int ticks, int shownTotal);
    void sayTimerComplete();
    void touPiaoTimerHandler();
    // The tick of a clock that shows its own length as the countdown's total.
    std::function<void()> countdownTick(const platform::Timer& timer, std::string_view what);
    // Stops and resets the clock and takes the countdown off.
    void endCountdown(platform::Timer& timer);
    void installCoolDown(platform::Timer& timer, void (entity::UserTableEntity::*raise)(bool));

    entity::UserTableEntity& table_;
    const util::TableVariant::Traits& variant_;
    std::shared_ptr<ui::table::TableScreen> screen_;
    Reactions reactions_;
    int toupiaoRepeat_ = 30;
    bool playXunMen_ = false;
    platform::Timer chatTimer_;
    platform::Timer sayTimer_;
    platform::Timer touPiaoTimer_;
    platform::Timer qieMaiTimer_;
    platform::Timer kickTimer_;
    platform::Timer pKTimer_;
    platform::Timer moFaSendTimer_;
    std::vector<platform::Subscription> handlers_;
};

}  // namespace zado::userplayer
