#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/RecordingSoundPlayer.h"
#include "support/EngineFixture.h"
#include "support/RecordingVoiceRoom.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/util/ApplicationConst.h"

namespace zado::testsupport {

// The engine at a table of the chosen variant with a recording voice room and sound player,
// and the seats, cards and syncs that the game's turns are played with. The player is 42.
class TableTurnsFixture : public EngineFixture {
protected:
    using Calls = std::vector<std::string>;
    using Names = std::vector<std::string_view>;

    TableTurnsFixture() { sound::NwSoundHelper::setSoundPlayer(&sounds); }

    // At the table with nothing recorded yet; the table runs a game unless told otherwise.
    void enterTable(const std::string& variant, const std::string& tableId = "36") {
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        engine().setVoiceRoom(voice);
        engine().startGame(tableId, "房间", user, zado::util::TableVariant::current());
        screen->calls.clear();
        sink->sent.clear();
        voice->calls.clear();
        cuesBefore_ = sounds.played().size();
    }
    // The cues played since the table was entered.
    Calls cuesPlayed() const {
        const auto& played = sounds.played();
        return Calls(played.begin() + static_cast<std::ptrdiff_t>(cuesBefore_), played.end());
    }
    entity::UserTableEntity& table() { return engine().userTableEntity(); }
    entity::GameSyncEntity& tokens() { return engine().gameSyncEntity(); }
    void seat(int chairId, int uid, const std::string& name = "p") {
        table().setUidByChairId(chairId, uid);
        table().setUserNameByChairId(chairId, name);
    }
    // The player seated and dealt; the other seats 0 to 7 hold players 100 onwards.
    void playAs(int chairId, const std::string& card, int siWang = 0) {
        for (int other = 0; other < 8; ++other) {
            seat(other, 100 + other);
        }
        seat(chairId, 42, "me");
        table().setChairId(chairId);
        table().setChairCard(card);
        table().setSiWang(siWang);
    }
    // A night or vote sync whose seat n holds the token "t" + n, then the given fields.
    static std::vector<std::string> sync(const std::string& kind,
                                         const std::vector<std::string>& after) {
        std::vector<std::string> items{kind, "36"};
        for (int chairId = 0; chairId < 16; ++chairId) {
            items.push_back("t" + std::to_string(chairId));
        }
        items.insert(items.end(), after.begin(), after.end());
        return items;
    }
    // How long the countdown that started last runs: its total after one tick.
    std::string afterOneTick() {
        screen->calls.clear();
        loop.advance(userplayer::PhaseClocks::kTickMs);
        const auto ticks = screen->callsOf("setTime");
        return ticks.empty() ? "" : ticks.back();
    }

    std::shared_ptr<RecordingVoiceRoom> voice = std::make_shared<RecordingVoiceRoom>();
    platform::RecordingSoundPlayer sounds;

private:
    std::size_t cuesBefore_ = 0;
};

}  // namespace zado::testsupport
