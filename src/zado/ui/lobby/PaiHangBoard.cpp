/*
 * Keeps the fixed table of leaderboards and picks the web path for a board. Callers get references
 * into the table, which stay valid for the whole run, so a pending request can hold one. path()
 * chooses between the two stored paths by the catalogue of the room's variant.
 */
#include "zado/ui/lobby/PaiHangBoard.h"

#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::lobby {
namespace {

// The entries must stand in the order of the Kind enumerators, because of() uses the kind as the
// index. A swapped pair would give a button another board's path, reply elements and headings.
const std::array<PaiHangBoard, PaiHangBoard::kCount> kBoards{{
    {PaiHangBoard::kZongHe,
     "zhBang",
     "/web/ZadoGame/GetZadoGamePaiHangBang.do",
     "/web/ZadoGame/GetZadoTextGamePaiHangBang.do",
     "win",
     "lose",
     {"名次", "用户名", "积分", "得分", "失分"}},
    {PaiHangBoard::kShaShou,
     "ssBang",
     "/web/ZadoGame/GetZadoGameShaShouBang.do",
     "/web/ZadoGame/GetZadoTextGameShaShouBang.do",
     "zadoWin",
     "zadoLose",
     {"名次", "用户名", "卧底总分", "卧底得分", "卧底失分"}},
    {PaiHangBoard::kJingCha,
     "jcBang",
     "/web/ZadoGame/GetZadoGameJingChaBang.do",
     "/web/ZadoGame/GetZadoTextGameJingChaBang.do",
     "policeWin",
     "policeLose",
     {"名次", "用户名", "侦探总分", "侦探得分", "侦探失分"}},
    {PaiHangBoard::kPingMin,
     "yxBang",
     "/web/ZadoGame/GetZadoGamePingMinBang.do",
     "/web/ZadoGame/GetZadoTextGamePingMinBang.do",
     "peopleWin",
     "peopleLose",
     {"名次", "用户名", "平民总分", "平民得分", "平民失分"}},
    {PaiHangBoard::kMeiLi,
     "mlBang",
     "/web/ZadoGame/GetZadoGameCharmBang.do",
     "/web/ZadoGame/GetZadoTextGameCharmBang.do",
     "charmWin",
     "charmLose",
     {"名次", "用户名", "魅力值", "得分", "失分"}},
    {PaiHangBoard::kMingQi,
     "mqBang",
     "/web/ZadoGame/GetZadoGameKnownBang.do",
     "/web/ZadoGame/GetZadoTextGameKnownBang.do",
     "knownWin",
     "knownLose",
     {"名次", "用户名", "名气值", "得分", "失分"}},
}};

}  // namespace

std::string_view PaiHangBoard::path(const util::TableVariant::Traits& room) const {
    using util::TableVariant;
    // Before a room is chosen the boards of the variant to show are asked for.
    const auto& shown =
        room.chosen ? room : TableVariant::of(util::ApplicationConst::SHOW_INFO_URL);
    // Any catalogue other than Voice gets the text path.
    return shown.catalogue == TableVariant::Catalogue::Voice ? voicePath : textPath;
}

const PaiHangBoard& PaiHangBoard::of(Kind kind) {
    // at() throws std::out_of_range for a value outside the table, such as kCount, instead of
    // reading past its end.
    return kBoards.at(kind);
}

const std::array<PaiHangBoard, PaiHangBoard::kCount>& PaiHangBoard::all() {
    return kBoards;
}

}  // namespace zado::ui::lobby
