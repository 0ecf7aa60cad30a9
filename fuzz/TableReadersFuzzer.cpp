// Feeds texts of the input to every reader of the table's messages: seat records and the seat
// lists, spectators, the judge's and the pop-up texts, picture addresses, emotes, gifts and the
// team chat's labels; and a message made of the texts to the readers of whole messages: the
// table snapshot, the turn tokens and the game over.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "zado/socketdata/EmoteRules.h"
#include "zado/socketdata/GameOverRecord.h"
#include "zado/socketdata/GiftRules.h"
#include "zado/socketdata/JudgeText.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/socketdata/PictureAddress.h"
#include "zado/socketdata/PopUpText.h"
#include "zado/socketdata/SeatLists.h"
#include "zado/socketdata/SeatRecord.h"
#include "zado/socketdata/SpectatorList.h"
#include "zado/socketdata/SyncTokens.h"
#include "zado/socketdata/TableSnapshot.h"
#include "zado/socketdata/TeamChatLabel.h"

namespace {

using namespace zado::socketdata;

void readText(const std::string& text, const std::string& other, std::int32_t number) {
    (void)SeatRecord::parse(text);
    (void)SeatLists::injectedSeats(text);
    (void)SeatLists::debateSeats(text);
    (void)SeatLists::revealedCards(text);
    (void)SpectatorList::parse(text);
    (void)JudgeText::cue(JudgeText::classify(text));
    (void)JudgeText::knockedOutCues(text);
    (void)PopUpText::shownByLobby(PopUpText::classify(text));
    (void)PopUpText::shownText(text);
    if (const auto address = PictureAddress::resolve(other, text)) {
        zado::fuzz::require(!address->empty());
    }
    (void)EmoteRules::decide(text, number % 2 == 0, number, number / 3.0);
    (void)GiftRules::isGiftId(text);
    (void)TeamChatLabel::split(text);
    (void)TeamChatLabel::splitLabel(text);
    (void)TableSnapshot::ownerSeatOf(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::int32_t number = input.ConsumeIntegral<std::int32_t>();
    std::vector<std::string> items{input.ConsumeRandomLengthString(16)};
    while (input.remaining_bytes() > 0 && items.size() < 90) {
        items.push_back(input.ConsumeRandomLengthString());
    }
    for (std::size_t i = 1; i < items.size(); ++i) {
        readText(items[i], items[i - 1], number);
    }
    const ParsedMessage message(items);
    (void)TableSnapshot::from(message);
    for (int seat = -1; seat <= TableSnapshot::SEATS; ++seat) {
        (void)SyncTokens::atSeat(message, seat);
    }
    const int own = GameOverRecord::ownSeat(message, number);
    zado::fuzz::require(own >= -1 && own < TableSnapshot::SEATS);
    return 0;
}
