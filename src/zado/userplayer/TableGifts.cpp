/*
 * Carries a gift from the picker to the server and plays the gifts the server announces. The
 * picker opens with a suggested seat, its recipient list is built from the table, and the give
 * step reads seat and gift back from the screen before it sends. Sending does not start the
 * animation here: that waits for "ServerPresent", which rows() binds to presentToPlayer. The class
 * keeps no choice of its own; the picker's state lives in the screen and the names in the table.
 */
#include "zado/userplayer/TableGifts.h"

#include <algorithm>
#include <string_view>

#include "zado/socketdata/GiftRules.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/EffectSounds.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {
namespace {

using socketdata::GiftRules;
using socketdata::ParsedMessage;

// The fields of "ServerPresent".
constexpr socketdata::FieldName kPresentSeat = "c1";
constexpr socketdata::FieldName kPresentId = "c2";
constexpr socketdata::FieldName kPresentAfterPlay = "c4";

}  // namespace

std::span<const TableRow<TableGifts>> TableGifts::rows() {
    // Static, because the returned span only points at the rows and must stay valid after the
    // call.
    static const TableRow<TableGifts> table[] = {
        {"ServerPresent", &TableGifts::presentToPlayer},
    };
    return table;
}

void TableGifts::clickPresentBtn() {
    auto& screen = context_.screen();
    const auto& me = context_.player();
    const int seat = screen.getXuanZheRenWuChairId();
    // A seat without a name still opens the picker, with an empty recipient name; the check comes
    // when the gift is given.
    screen.showPresentOptionUI(me.getUrl(), me.getUsername(), seat,
                               context_.table().getUserNameByChairId(seat).value_or(""),
                               me.getNeiShiPin());
}

// Accepts one or two digits and nothing else: "7" gives 7 and "11" gives 11, while an empty text,
// "-1" or "123" gives -1. The result may still be no real seat, so the caller also asks for a
// name.
int TableGifts::recipientSeat() const {
    const std::string number = context_.screen().getSelNumber();
    const bool digits =
        !number.empty() && number.size() <= 2 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? util::NumberText::leadingInt(number) : -1;
}

void TableGifts::clickPresentZengSongBtn() {
    auto& screen = context_.screen();
    const int seat = recipientSeat();
    const int giftId = screen.getPresentId();
    // The name is read now: a recipient who left since he was chosen is no recipient.
    const std::string name = context_.table().getUserNameByChairId(seat).value_or("");
    switch (GiftRules::decide(seat > -1 && !name.empty(), giftId)) {
        case GiftRules::Decision::ChooseSeatedPlayer:
            context_.prompt(std::string(GiftRules::CHOOSE_SEATED_PLAYER));
            return;
        case GiftRules::Decision::ChooseGift:
            context_.prompt(std::string(GiftRules::CHOOSE_GIFT));
            return;
        case GiftRules::Decision::Send:
            break;
    }
    const auto& me = context_.player();
    const std::string xml = socketdata::SendXmlHelper::buildClientSongLiWuXml(
        context_.tableIdText(), context_.uidText(), me.getUsername(), me.getPwd(),
        std::to_string(seat), std::to_string(giftId));
    // Seat and gift id were read before this point, so the picker can close without losing them.
    // The refusals above return earlier and leave it open for another choice.
    screen.removePresentOptionEvent();
    context_.send(xml);
    sound::EffectSounds::playGift();
}

void TableGifts::presentToPlayer(const ParsedMessage& message) {
    const int seat = message.wholeNumber(kPresentSeat);
    const std::string_view giftId = message.field(kPresentId);
    // The gift id names the animation to download and its store entry.
    if (!entity::UserTableEntity::isSeat(seat) || !GiftRules::isGiftId(giftId)) {
        return;
    }
    context_.screen().playPresentMC(seat, context_.player().getCDNUrl(), std::string(giftId),
                                    std::string(message.field(kPresentAfterPlay)));
}

std::vector<std::string> TableGifts::getAllPlayerInfoList() const {
    std::vector<std::string> list;
    const auto& table = context_.table();
    for (int seat = 0; seat < entity::UserTableEntity::SEATS; ++seat) {
        // A uid of 0 marks an empty seat. An occupied seat without a known name still gets its
        // entry, such as "3,".
        if (table.getUidByChairId(seat) != 0) {
            list.push_back(std::to_string(seat) + "," +
                           table.getUserNameByChairId(seat).value_or(""));
        }
    }
    return list;
}

void TableGifts::showViewPresentAccepterUI() {
    context_.screen().showViewPresentAccepterUI(getAllPlayerInfoList());
}

void TableGifts::clickViewPresentAccepterCellUI() {
    auto& screen = context_.screen();
    // The name and number are taken over while the list is still open; it is removed afterwards.
    screen.setAccepterText(screen.getAccepterName(), screen.getAccepterNumber());
    screen.removeViewPresentAccepterUI();
}

}  // namespace zado::userplayer
