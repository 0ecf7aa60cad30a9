#pragma once

#include <optional>
#include <string>

#include "zado/util/TableVariant.h"

namespace zado::ui::lobby {

// The room-table catalogue of a variant, as the lobby's table list reads it: which
// area lists a table, its capacity, its grade class and the grade it asks of a player. The
// voice catalogue serves "yuyin", the text catalogue every other variant.
class LobbyTableClasses {
public:
    static constexpr int kGameArea = 0;
    static constexpr int kRestArea = 2;
    enum GradeClass { kCivilian = 0, kMoon = 1, kSun = 2 };

    // The rules of the variant's catalogue.
    static const LobbyTableClasses& of(const util::TableVariant::Traits& variant);

    using Test = bool (*)(int);
    struct Catalogue {
        Test isNoviceTable;
        Test isNormalTable;
        Test isVoiceRestTable;
        Test isAvoidKickTable;
        Test isKSongTable;
        Test isMarryTable;
        Test isSunTable;
        Test isMoonTable;
        std::string (*getTableText)(const std::string&, int, int);
    };
    explicit LobbyTableClasses(const Catalogue& catalogue) : catalogue_(catalogue) {}

    // kGameArea for novice and normal tables, kRestArea for rest, avoid-kick, K-song and
    // marriage tables, nothing for the tables that the list does not show.
    std::optional<int> area(int tableId) const;
    int capacity(int tableId) const;
    GradeClass gradeClass(int tableId) const;
    // A sun table needs a grade above 10, a moon table 6 or more.
    bool admits(int tableId, int grade) const;
    std::string tableText(const std::string& requestURL, int tableId) const;

private:
    bool isRestTable(int tableId) const;

    Catalogue catalogue_;
};

}  // namespace zado::ui::lobby
