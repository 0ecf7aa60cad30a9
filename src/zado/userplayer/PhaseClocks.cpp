/*
 * Wires the table's timers to the screen's countdown and to the permission flags in the table
 * state. The constructor attaches the tick and completion handlers once; a later start only sets a
 * length, resets and starts. The countdown clocks start through restartCountdown and their ticks
 * redraw the same countdown, so a clock that starts overwrites what another last drew. Starts and
 * handlers that need the screen run inside guarded, because screen() throws when there is none.
 */
#include "zado/userplayer/PhaseClocks.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/log/Log.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::userplayer {

namespace {

constexpr int kVoiceRestTicks = 60;
constexpr int kKSongTicks = 300;
constexpr int kWaitingTicks = 30;
// The night cue comes at this tick of a full-length night.
constexpr int kNightCueTick = 30;

// A failing step of a clock is dropped and leaves the clock as the failure found it.
void guarded(std::string_view what, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table clocks: " << what << " failed: " << error.what());
    }
}

// A microphone turn on a waiting table lasts as long as the table's kind allows, read from the
// voice catalogue in both variants.
int waitingSayTicks(int tableId) {
    using util::ZadoGameConst;
    // The first match wins: a table for which both isVoiceRestTable and isKSongTable hold gets 60
    // ticks, not 300.
    if (ZadoGameConst::isVoiceRestTable(tableId) || ZadoGameConst::isAvoidKickTable(tableId)) {
        return kVoiceRestTicks;
    }
    if (ZadoGameConst::isKSongTable(tableId) || ZadoGameConst::isMarryTable(tableId)) {
        return kKSongTicks;
    }
    return kWaitingTicks;
}

}  // namespace

PhaseClocks::PhaseClocks(entity::UserTableEntity& table, const util::TableVariant::Traits& variant,
                         std::shared_ptr<ui::table::TableScreen> tableScreen, Reactions reactions,
                         platform::EventLoop& loop)
    : table_(table),
      variant_(variant),
      screen_(std::move(tableScreen)),
      reactions_(std::move(reactions)),
      chatTimer_(kTickMs, kChatTicks, loop),
      sayTimer_(kTickMs, kSayTicks, loop),
      touPiaoTimer_(kTickMs, kTouPiaoTicks, loop),
      qieMaiTimer_(kTickMs, kQieMaiTicks, loop),
      kickTimer_(kTickMs, kKickTicks, loop),
      pKTimer_(kTickMs, kPkTicks, loop),
      moFaSendTimer_(kMoFaSendMs, 1, loop) {
    // handlers_ is the last member declared, so its subscriptions are destroyed before the timers
    // they belong to.
    installCoolDown(chatTimer_, &entity::UserTableEntity::setChatFlag);
    handlers_.push_back(sayTimer_.onTick(countdownTick(sayTimer_, "speech clock tick")));
    handlers_.push_back(sayTimer_.onComplete([this] { sayTimerComplete(); }));
    handlers_.push_back(touPiaoTimer_.onTick([this] { touPiaoTimerHandler(); }));
    handlers_.push_back(touPiaoTimer_.onComplete(
        [this] { guarded("vote clock end", [this] { screen().removeTime(); }); }));
    installCoolDown(qieMaiTimer_, &entity::UserTableEntity::setQieMaiFlag);
    installCoolDown(kickTimer_, &entity::UserTableEntity::setKickFlag);
    handlers_.push_back(pKTimer_.onTick(countdownTick(pKTimer_, "debate clock tick")));
    handlers_.push_back(pKTimer_.onComplete(
        [this] { guarded("debate clock end", [this] { endCountdown(pKTimer_); }); }));
    installCoolDown(moFaSendTimer_, &entity::UserTableEntity::setMofaSendFlag);
}

ui::table::TableScreen& PhaseClocks::screen() const {
    if (!screen_) {
        throw std::logic_error("the table screen was not built");
    }
    return *screen_;
}

void PhaseClocks::restart(platform::Timer& timer, int repeatCount) {
    // Set anew at each start, because the speech clock runs with varying lengths and would
    // otherwise keep the last one.
    timer.setRepeatCount(repeatCount);
    timer.reset();
    timer.start();
}

void PhaseClocks::restartCountdown(platform::Timer& timer, int ticks, int shownTotal) {
    // The clock starts before the screen is touched, so without a screen it is already running
    // when the next call throws.
    restart(timer, ticks);
    // The countdown shows the new clock's whole length at once, not the last clock's end.
    screen().setTime(shownTotal, 0);
}

void PhaseClocks::installCoolDown(platform::Timer& timer,
                                  void (entity::UserTableEntity::*raise)(bool)) {
    handlers_.push_back(timer.onComplete([this, raise] { (table_.*raise)(true); }));
}

std::function<void()> PhaseClocks::countdownTick(const platform::Timer& timer,
                                                 std::string_view what) {
    // The timer is captured by reference and what as a view, so the timer has to outlive the
    // handler and what has to be a string literal.
    return [this, &timer, what] {
        guarded(what, [this, &timer] {
            // A count of 0 means that no tick has passed since the reset, so there is nothing to
            // draw.
            if (timer.currentCount() > 0) {
                screen().setTime(timer.repeatCount(), timer.currentCount());
            }
        });
    };
}

void PhaseClocks::endCountdown(platform::Timer& timer) {
    timer.reset();
    screen().removeTime();
}

void PhaseClocks::startSayTimerHandler(int length) {
    guarded("speech clock start", [this, length] {
        // With no game running, a table of none of the special kinds gets 30 ticks even if the
        // caller passes 80; once getGameStart() is not 0, the 80 counts.
        const int ticks =
            table_.getGameStart() == 0 ? waitingSayTicks(table_.getTableId()) : length;
        restartCountdown(sayTimer_, ticks, ticks);
    });
}

void PhaseClocks::startYiYanTimerHandler() {
    guarded("last words clock start",
            [this] { restartCountdown(sayTimer_, kYiYanTicks, kYiYanTicks); });
}

void PhaseClocks::stopSayTimerHandler() {
    sayTimer_.reset();
}

void PhaseClocks::sayTimerComplete() {
    guarded("speech clock end", [this] {
        // Comes first: a missing screen throws here, after the reset, and then neither the speaker
        // is cleared nor the reaction called.
        endCountdown(sayTimer_);
        if (variant_.voiceRoom) {
            table_.setSayUserId(0);
        } else if (reactions_.endOwnSpeech) {
            reactions_.endOwnSpeech();
        }
    });
}

void PhaseClocks::startTouPiaoTimer(int length) {
    // length drives the clock and toupiaoRepeat_ only the total shown, so they may differ: tick 20
    // of a 20-tick clock with a total of 60 is drawn as 20 of 60.
    guarded("vote clock start",
            [this, length] { restartCountdown(touPiaoTimer_, length, toupiaoRepeat_); });
}

void PhaseClocks::stopTouPiaoTimer() {
    touPiaoTimer_.reset();
}

void PhaseClocks::touPiaoTimerHandler() {
    guarded("vote clock tick", [this] {
        const int count = touPiaoTimer_.currentCount();
        // The last tick of a full-length clock shows nothing: its completion follows at once.
        if (count <= 0 || count >= kTouPiaoTicks) {
            return;
        }
        // The shown total decides, not the clock's length: with a total of 60 the cue is queued at
        // tick 30, with a total of 30 never. It is queued before the drawing, so a missing screen
        // does not lose it.
        if (toupiaoRepeat_ == kTouPiaoTicks && variant_.voiceRoom && playXunMen_ &&
            count == kNightCueTick && reactions_.queueNightCue) {
            reactions_.queueNightCue();
        }
        screen().setTime(toupiaoRepeat_, count);
    });
}

void PhaseClocks::startPKTimerHandler() {
    guarded("debate clock start", [this] { restartCountdown(pKTimer_, kPkTicks, kPkTicks); });
}

void PhaseClocks::stopPKTimerHandler() {
    pKTimer_.reset();
}

void PhaseClocks::stopAllTimer() {
    screen().removeTime();
    stopSayTimerHandler();
    stopTouPiaoTimer();
    stopPKTimerHandler();
}

void PhaseClocks::startChatTimerHandler() {
    restart(chatTimer_, kChatTicks);
}

void PhaseClocks::startQieMaiTimerHandler() {
    restart(qieMaiTimer_, kQieMaiTicks);
}

void PhaseClocks::startKickTimerHandler() {
    // Arming it again while it runs begins the 60 ticks, or 57 s, anew.
    restart(kickTimer_, kKickTicks);
}

void PhaseClocks::startMoFaSendTimerHandler() {
    // A single repeat of 300000 ms, so the flag is raised after five minutes.
    restart(moFaSendTimer_, 1);
}

}  // namespace zado::userplayer
