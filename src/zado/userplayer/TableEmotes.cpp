/*
 * Decides whether a tapped emote may go to the table, sends it, and applies the two server
 * messages that follow. A tap passes the grade gate, the seat, the beans and, in a running game,
 * the cool-down shared by paid and free emotes. Nothing is played or deducted at the tap itself:
 * the animation starts in biaoQingToPlayer and the balance changes in moFaUserMoneyToPlayer.
 */
#include "zado/userplayer/TableEmotes.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "zado/socketdata/EmoteRules.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {
namespace {

using socketdata::EmoteRules;
using socketdata::ParsedMessage;
using Screen = ui::table::TableScreen;

// The fields of "ServerBiaoQingMessage" and "ServerMoFaUserMoney".
constexpr socketdata::FieldName kEmoteSeat = "c1";
constexpr socketdata::FieldName kEmoteCode = "c3";
constexpr socketdata::FieldName kMoneyUserId = "c2";
constexpr socketdata::FieldName kMoneyBalance = "c3";

// The flag left out means false, so YuanYuanBQ alone has its beans checked ahead of the cool-down.
constexpr std::array<TableEmotes::Emote, 24> kEmotes{{
    {&Screen::getMoFaGanTan, "YuanYuanBQ", true}, {&Screen::getMoFaJiuMing, "JiuMingYaBQ"},
    {&Screen::getMoFaKongHe, "XiaDaDeBQ"},        {&Screen::getMoFaLiYou, "LiYouBQ"},
    {&Screen::getMoFaQinPei, "QinPeiBQ"},         {&Screen::getMoFaQuanShuo, "ManManShuoBQ"},
    {&Screen::getMoFaTanBai, "TaiTanBaiBQ"},      {&Screen::getMoFaTiaoJing, "TiaoChuLaiBQ"},
    {&Screen::getMoFaYingXiong, "YingXiongBQ"},   {&Screen::getYueLiangChangGe, "ChangGeBQ"},
    {&Screen::getYueLiangDanTiao, "DanTiaoBQ"},   {&Screen::getYueLiangDaoMei, "DaoMeiBQ"},
    {&Screen::getYueLiangJianXiao, "JianXiaoBQ"}, {&Screen::getYueLiangShuiJiao, "ShuiJiaoBQ"},
    {&Screen::getTaiYangDaKu, "DaKuBQ"},          {&Screen::getTaiYangDaXiao, "DaXiaoBQ"},
    {&Screen::getTaiYangDingZhu, "DingZhuBQ"},    {&Screen::getTaiYangFaNu, "FenNuBQ"},
    {&Screen::getTaiYangGanBei, "GanBeiBQ"},      {&Screen::getZhenTanChiFan, "ChiFanBQ"},
    {&Screen::getZhenTanChongBai, "ChongBaiBQ"},  {&Screen::getZhenTanChuHan, "ChuHanBQ"},
    {&Screen::getZhenTanHaiXiu, "HaiXiuBQ"},      {&Screen::getZhenTanJingYa, "JingYaBQ"},
}};

}  // namespace

std::span<const TableRow<TableEmotes>> TableEmotes::rows() {
    static const TableRow<TableEmotes> table[] = {
        {"ServerBiaoQingMessage", &TableEmotes::biaoQingToPlayer},
        {"ServerMoFaUserMoney", &TableEmotes::moFaUserMoneyToPlayer},
    };
    return table;
}

std::span<const TableEmotes::Emote> TableEmotes::emotes() {
    return kEmotes;
}

// The grade is worked out anew from wins minus losses at each call, so totals taken at a game's
// end count at the next tap.
int TableEmotes::grade() const {
    const auto& me = context_.player();
    return util::GradeCount::getGrade(me.getWin() - me.getLose());
}

void TableEmotes::clickMoFaPic() {
    context_.screen().showMoFaOptionUI(grade());
}

// The order of the checks decides which message the player sees. Refusals through refuse close the
// picker; the grade gate and the cool-down leave it open.
void TableEmotes::clickEmote(const Emote& emote) {
    const bool paid = EmoteRules::isMagic(emote.code);
    const auto gate = EmoteRules::gradeAbove(emote.code);
    // A free emote needs a grade strictly above its gate: with a gate of 5, grade 5 stops here and
    // grade 6 goes on. A free code without a gate stops here too, while paid emotes skip the test.
    if (!paid && (!gate || grade() <= *gate)) {
        // The picker already tells the player that this tab is not his yet.
        return;
    }
    auto& screen = context_.screen();
    const auto refuse = [&](std::string_view prompt) {
        context_.prompt(std::string(prompt));
        screen.removeMoFaOptionUI();
    };
    if (!context_.seated()) {
        refuse(EmoteRules::NOT_SEATED);
        return;
    }
    const bool running = context_.table().getGameStart() == 1;
    const bool lacksBeans = paid && context_.player().getMoney() < EmoteRules::MAGIC_COST;
    // Beans come first at a table that is not running, where no cool-down applies, and for an
    // emote flagged beansBeforeCoolDown. Short of beans during a cool-down, YuanYuanBQ gives the
    // beans prompt, while JiuMingYaBQ gets past this point and shows the cool-down message.
    if (lacksBeans && (emote.beansBeforeCoolDown || !running)) {
        refuse(EmoteRules::MAGIC_LACKS_BEANS);
        return;
    }
    if (running) {
        if (!context_.table().getMofaSendFlag()) {
            screen.setMoFaOptMessage();
            return;
        }
        // Reached by unflagged paid emotes once the cool-down is known to be over.
        if (lacksBeans) {
            refuse(EmoteRules::MAGIC_LACKS_BEANS);
            return;
        }
        // The flag is taken only after the last check, so a refused tap starts no cool-down.
        // Emotes sent outside a running game leave flag and timer untouched.
        context_.table().setMofaSendFlag(false);
        context_.clocks().startMoFaSendTimerHandler();
    }
    send(emote, paid);
    screen.removeMoFaOptionUI();
}

// The two builders take the same arguments, so the paid flag only selects the message kind. The
// seat must be checked beforehand, as the chair id is written out as it stands.
void TableEmotes::send(const Emote& emote, bool paid) {
    const auto build = paid ? &socketdata::SendXmlHelper::buildClientMoFaBiaoQingXml
                            : &socketdata::SendXmlHelper::buildClientBiaoQingXml;
    context_.send(build(context_.tableIdText(), std::to_string(context_.table().getChairId()),
                        context_.uidText(), emote.code));
}

// Plays emotes of any seat, the player's own included, without asking for the sender's user id.
void TableEmotes::biaoQingToPlayer(const ParsedMessage& message) {
    const int seat = message.wholeNumber(kEmoteSeat);
    const std::string_view code = message.field(kEmoteCode);
    // The code names the animation to download, so only the known ones play.
    if (!entity::UserTableEntity::isSeat(seat) || !EmoteRules::isKnown(code)) {
        return;
    }
    context_.screen().playBiaoQing(seat, context_.player().getCDNUrl(), std::string(code));
}

void TableEmotes::moFaUserMoneyToPlayer(const ParsedMessage& message) {
    auto& me = context_.player();
    if (message.wholeNumber(kMoneyUserId) != me.getUid()) {
        return;
    }
    // A balance that is no number would wipe the real one; it is left as it was.
    const double balance = util::NumberText::toNumber(message.field(kMoneyBalance));
    // isfinite keeps out NaN and infinities. The empty field is tested separately, so it is
    // ignored whatever number an empty text converts to.
    if (std::isfinite(balance) && !message.field(kMoneyBalance).empty()) {
        me.setMoney(balance);
    }
}

}  // namespace zado::userplayer
