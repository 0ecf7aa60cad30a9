/*
 * Sorts a chosen table into a class and answers with either a refusal or the question to ask
 * before entering. Voice and text rooms share one decision, check, and differ only in the
 * Catalogue of area and table tests they pass to it. The first class that matches decides, so the
 * order of the tests is part of the rule.
 */
#include "zado/userplayer/TableEntryCheck.h"

#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::userplayer {

namespace {

// Both limits are the highest grade still refused: a sun table turns away grade 10 and admits 11,
// a moon table turns away 5 and admits 6.
constexpr int kSunGrade = 10;
constexpr int kMoonGrade = 5;

// The table classes of one variant's catalogue.
struct Catalogue {
    bool (*isGameArea)(int quYu);
    bool (*isSun)(int);
    bool (*isMoon)(int);
    bool (*isRest)(int);
    // May be null, for a catalogue without such tables; the other entries are called without a
    // null test and must be set.
    bool (*isKSong)(int);
    bool (*isMarry)(int);
    bool (*isPassword)(int);
    bool (*isAvoidKick)(int);
    std::string (*tableText)(const std::string&, int, int);
};

TableEntryCheck::Result check(const TableEntryCheck::Table& table, const Catalogue& catalogue) {
    using Refusal = TableEntryCheck::Refusal;
    using Question = TableEntryCheck::Question;
    const int t = table.tableId;
    const std::string name = catalogue.tableText(table.requestURL, table.gameRoomId, t);
    const auto ask = [&name](const char* ending) { return Question{"您确认进入" + name + ending}; };
    // Grades count only inside the game areas. Elsewhere a sun or moon table falls through to the
    // tests below and is entered after a question, whatever the grade.
    if (catalogue.isGameArea(table.quYu)) {
        // A sun table is settled here either way, so one that also belongs to a later class still
        // gets the game question.
        if (catalogue.isSun(t)) {
            if (table.grade <= kSunGrade) {
                return Refusal{"该房间只有级别是太阳以上的玩家才能进入。"};
            }
            return ask("进行游戏?");
        }
        if (catalogue.isMoon(t)) {
            if (table.grade <= kMoonGrade) {
                return Refusal{"该房间只有级别是月亮以上的玩家才能进入。"};
            }
            return ask("进行游戏?");
        }
    }
    if (catalogue.isRest(t)) {
        return ask("进行休息?");
    }
    // The null test must come first, since the text room's catalogue has no function here.
    if (catalogue.isKSong != nullptr && catalogue.isKSong(t)) {
        return ask("参与唱歌?");
    }
    if (catalogue.isMarry(t)) {
        return ask("?");
    }
    if (catalogue.isPassword(t)) {
        return ask("进行游戏?\n\n(木神及以上级别可以设置密码。)");
    }
    if (catalogue.isAvoidKick(t)) {
        return ask("进行休息?");
    }
    // A table of no special class, in whatever area, ends here, so each call yields a result.
    return ask("进行游戏?");
}

}  // namespace

TableEntryCheck::Result TableEntryCheck::voiceRoom(const Table& table) {
    using util::ZadoGameConst;
    // Built once, at the first call. The lambda captures nothing, which lets it convert to the
    // plain function pointer that Catalogue holds.
    static const Catalogue catalogue{
        [](int quYu) { return quYu == 0 || quYu == 1; },
        &ZadoGameConst::isSunTable,
        &ZadoGameConst::isMoonTable,
        &ZadoGameConst::isVoiceRestTable,
        &ZadoGameConst::isKSongTable,
        &ZadoGameConst::isMarryTable,
        &ZadoGameConst::isPasswordTable,
        &ZadoGameConst::isAvoidKickTable,
        &ZadoGameConst::getTableText,
    };
    return check(table, catalogue);
}

TableEntryCheck::Result TableEntryCheck::textRoom(const Table& table) {
    using util::ZadoTextGameConst;
    // The entries are matched by position, so the nullptr has to stay in the isKSong place or the
    // tests after it would shift.
    static const Catalogue catalogue{
        [](int quYu) {
            return quYu == ZadoTextGameConst::LOBBY_QUTYPE_GAME ||
                   quYu == ZadoTextGameConst::LOBBY_QUTYPE_2 ||
                   quYu == ZadoTextGameConst::LOBBY_QUTYPE_3;
        },
        &ZadoTextGameConst::isSunTable,
        &ZadoTextGameConst::isMoonTable,
        &ZadoTextGameConst::isVoiceRestTable,
        nullptr,
        &ZadoTextGameConst::isMarryTable,
        &ZadoTextGameConst::isPasswordTable,
        &ZadoTextGameConst::isAvoidKickTable,
        &ZadoTextGameConst::getTableText,
    };
    return check(table, catalogue);
}

}  // namespace zado::userplayer
