#include "zado/socketdata/SeatLists.h"

#include "zado/util/NumberText.h"
#include "zado/util/TextParts.h"

namespace zado::socketdata {
namespace {

int seatOf(std::string_view entry) {
    return util::NumberText::leadingInt(entry);
}

}  // namespace

std::vector<int> SeatLists::injectedSeats(std::string_view text) {
    std::vector<int> seats;
    const util::TextParts entries(text, ',');
    for (const std::string_view entry : entries.all()) {
        if (!entry.empty()) {
            seats.push_back(seatOf(entry));
        }
    }
    return seats;
}

std::vector<int> SeatLists::debateSeats(std::string_view text) {
    std::vector<int> seats;
    if (!text.empty()) {
        const util::TextParts entries(text, ',');
        for (const std::string_view entry : entries.all()) {
            seats.push_back(seatOf(entry));
        }
    }
    return seats;
}

std::vector<SeatLists::SeatCard> SeatLists::revealedCards(std::string_view text) {
    std::vector<SeatCard> pairs;
    const util::TextParts entries(text, ',');
    for (const std::string_view entry : entries.all()) {
        if (entry.empty()) {
            continue;
        }
        const util::TextParts pair(entry, ':');
        pairs.push_back({seatOf(pair.at(0)), std::string(pair.at(1))});
    }
    return pairs;
}

}  // namespace zado::socketdata
