/*
 * Turns one parsed table message into a TableSnapshot by reading its fields at fixed positions,
 * and looks up seats in the result. Seat data lies in two runs of sixteen fields, user ids and
 * then records, so a seat's field is the run's start plus the seat number.
 */
#include "zado/socketdata/TableSnapshot.h"

#include <cmath>

#include "zado/util/NumberText.h"

namespace zado::socketdata {
namespace {

constexpr std::size_t kUserIdField = 2;
// Seat 0 is field 18 and seat 15 field 33, right before the spectators.
constexpr std::size_t kRecordField = 18;
constexpr std::size_t kSpectatorsField = 34;
constexpr std::size_t kDayField = 35;
constexpr std::size_t kRunningField = 36;
constexpr std::size_t kSpeakerIdField = 37;
constexpr std::size_t kSpeakerNameField = 38;
constexpr std::size_t kOwnerField = 39;
constexpr std::size_t kFilterIdField = 40;

}  // namespace

TableSnapshot TableSnapshot::from(const ParsedMessage& message) {
    TableSnapshot snapshot;
    snapshot.tableId = message.field(1);
    for (int seat = 0; seat < SEATS; ++seat) {
        snapshot.userIds[seat] = message.field(kUserIdField + seat);
        // The user id must be stored first, because occupied() reads it from the snapshot.
        if (snapshot.occupied(seat)) {
            snapshot.records[seat] = SeatRecord::parse(message.field(kRecordField + seat));
        }
    }
    snapshot.spectatorField = message.field(kSpectatorsField);
    snapshot.spectators = SpectatorList::parse(snapshot.spectatorField);
    snapshot.day = message.wholeNumber(kDayField);
    snapshot.gameRunning = message.field(kRunningField) == "1";
    snapshot.speakerUserId = message.field(kSpeakerIdField);
    snapshot.speakerName = message.field(kSpeakerNameField);
    snapshot.ownerSeat = ownerSeatOf(message.field(kOwnerField));
    snapshot.filterId = message.field(kFilterIdField);
    return snapshot;
}

std::int32_t TableSnapshot::ownerSeatOf(std::string_view field) {
    const double seat = util::NumberText::toNumber(field);
    // Blank text is tested apart from NaN, so that it can't pass as seat 0.
    if (field.find_first_not_of(" \t\r\n") == std::string_view::npos || std::isnan(seat)) {
        return -1;
    }
    return util::NumberText::toInt32(seat);
}

int TableSnapshot::seatOf(std::int64_t userId) const {
    const std::string wanted = std::to_string(userId);
    for (int seat = 0; seat < SEATS; ++seat) {
        // Compares text, so "07" doesn't match user id 7.
        if (userIds[seat] == wanted) {
            return seat;
        }
    }
    return -1;
}

}  // namespace zado::socketdata
