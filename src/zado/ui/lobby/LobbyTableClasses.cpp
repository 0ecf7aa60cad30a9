/*
 * Answers questions about a table id through a set of function pointers, which of() picks from the
 * variant's catalogue. The rules for area, capacity, grade class and admission are written once
 * and differ between catalogues only in the tests they call. Each method tests the id in a fixed
 * order, so the first matching class decides when an id falls into several.
 */
#include "zado/ui/lobby/LobbyTableClasses.h"

#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::lobby {

namespace {

using util::ZadoGameConst;
using util::ZadoTextGameConst;

constexpr int kRestCapacity = 50;
constexpr int kMarryCapacity = 200;
constexpr int kGameCapacity = 20;
constexpr int kSunGradeAbove = 10;
constexpr int kMoonGradeFrom = 6;

// The text catalogue has no K-song tables.
bool noTable(int /*tableId*/) {
    // Fills the K-song slot because isRestTable calls that pointer without a null check.
    return false;
}

}  // namespace

const LobbyTableClasses& LobbyTableClasses::of(const util::TableVariant::Traits& variant) {
    // Both objects are built once, on the first call, and last until the program ends, so a
    // returned reference stays valid.
    static const LobbyTableClasses voice(
        {&ZadoGameConst::isNoviceTable, &ZadoGameConst::isNormalTable,
         &ZadoGameConst::isVoiceRestTable, &ZadoGameConst::isAvoidKickTable,
         &ZadoGameConst::isKSongTable, &ZadoGameConst::isMarryTable, &ZadoGameConst::isSunTable,
         &ZadoGameConst::isMoonTable, &ZadoGameConst::getTableText});
    static const LobbyTableClasses text(
        {&ZadoTextGameConst::isNoviceTable, &ZadoTextGameConst::isNormalTable,
         &ZadoTextGameConst::isVoiceRestTable, &ZadoTextGameConst::isAvoidKickTable, &noTable,
         &ZadoTextGameConst::isMarryTable, &ZadoTextGameConst::isSunTable,
         &ZadoTextGameConst::isMoonTable, &ZadoTextGameConst::getTableText});
    return variant.catalogue == util::TableVariant::Catalogue::Voice ? voice : text;
}

std::optional<int> LobbyTableClasses::area(int tableId) const {
    if (catalogue_.isNoviceTable(tableId) || catalogue_.isNormalTable(tableId)) {
        return kGameArea;
    }
    if (isRestTable(tableId) || catalogue_.isMarryTable(tableId)) {
        return kRestArea;
    }
    return std::nullopt;
}

int LobbyTableClasses::capacity(int tableId) const {
    // Rest is tested before marriage: an id in both classes gets 50, not 200.
    if (isRestTable(tableId)) {
        return kRestCapacity;
    }
    // An id of no class also gets 20, so a capacity does not mean that area lists the table.
    return catalogue_.isMarryTable(tableId) ? kMarryCapacity : kGameCapacity;
}

LobbyTableClasses::GradeClass LobbyTableClasses::gradeClass(int tableId) const {
    if (catalogue_.isSunTable(tableId)) {
        return kSun;
    }
    return catalogue_.isMoonTable(tableId) ? kMoon : kCivilian;
}

bool LobbyTableClasses::admits(int tableId, int grade) const {
    // The sun bound is strict and the moon bound inclusive: grade 10 is refused at a sun table and
    // 11 admitted, while a moon table refuses 5 and admits 6. Other tables take any grade.
    if (catalogue_.isSunTable(tableId)) {
        return grade > kSunGradeAbove;
    }
    return !catalogue_.isMoonTable(tableId) || grade >= kMoonGradeFrom;
}

std::string LobbyTableClasses::tableText(const std::string& requestURL, int tableId) const {
    return catalogue_.getTableText(requestURL, 0, tableId);
}

bool LobbyTableClasses::isRestTable(int tableId) const {
    return catalogue_.isVoiceRestTable(tableId) || catalogue_.isAvoidKickTable(tableId) ||
           catalogue_.isKSongTable(tableId);
}

}  // namespace zado::ui::lobby
