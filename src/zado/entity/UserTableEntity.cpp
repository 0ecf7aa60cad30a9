/*
 * Answers lookups over the seats and the microphone queue and resets the table's state. The seat
 * searches run from seat 0 upwards and return the first match, or -1. Seats are searched by user
 * id or exact name, while the queue is matched through upper-cased text, so the two kinds of name
 * lookup can differ for the same player.
 */
#include "zado/entity/UserTableEntity.h"

#include <algorithm>

#include "platform/text/UpperCase.h"
#include "zado/util/TextParts.h"

namespace zado::entity {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return platform::UpperCase::of(a) == platform::UpperCase::of(b);
}

}  // namespace

// An id of 0 finds the first empty seat, so callers that mean a real user must rule out 0 first,
// as isWanJia does.
int UserTableEntity::getChairIdByUid(int uid) const {
    const auto seat = std::ranges::find(seats_, uid, &Seat::uid);
    return seat == seats_.end() ? -1 : static_cast<int>(seat - seats_.begin());
}

int UserTableEntity::getYuanXingByUid(int uid) const {
    const int chairId = getChairIdByUid(uid);
    return chairId == -1 ? 0 : getYuanXingByChairId(chairId);
}

int UserTableEntity::getChairIdByUsername(std::string_view userName) const {
    const auto seat = std::ranges::find_if(
        seats_, [userName](const Seat& s) { return s.userName && *s.userName == userName; });
    return seat == seats_.end() ? -1 : static_cast<int>(seat - seats_.begin());
}

bool UserTableEntity::isWanJia(int uid) const {
    return uid != 0 && getChairIdByUid(uid) != -1;
}

bool UserTableEntity::isInit() const {
    return std::ranges::all_of(seats_, [](const Seat& s) { return s.uid == 0; });
}

// Only a missing name leaves a seat out; one whose name is set to empty text still counts.
int UserTableEntity::getPlayerNumber() const {
    return static_cast<int>(
        std::ranges::count_if(seats_, [](const Seat& s) { return s.userName.has_value(); }));
}

// Empty text stores an empty queue, not a queue holding one empty name.
void UserTableEntity::setPaiMaiNameStr(std::string_view paiMaiNameStr) {
    if (paiMaiNameStr.empty()) {
        paiMaiNameList_.emplace();
        return;
    }
    const util::TextParts names(paiMaiNameStr, ',');
    paiMaiNameList_.emplace(names.all().begin(), names.all().end());
}

// Empty pieces never match but still take up a place: in "Ann,,Bob" the name "bob" is at 2.
int UserTableEntity::getMyPaiMaiIndex(std::string_view myUserName) const {
    if (myUserName.empty() || !paiMaiNameList_) {
        return -1;
    }
    const auto& queue = *paiMaiNameList_;
    const auto place = std::ranges::find_if(queue, [myUserName](const std::string& name) {
        return !name.empty() && equalIgnoringCase(name, myUserName);
    });
    return place == queue.end() ? -1 : static_cast<int>(place - queue.begin());
}

void UserTableEntity::initTableEntity() {
    chairId_ = -1;
    for (Seat& seat : seats_) {
        seat.uid = 0;
        seat.yuanXing = -1;
        seat.userName.reset();
        seat.win = 0;
        seat.lose = 0;
        seat.escape = 0;
        seat.charm = 0;
        seat.lagerPic.clear();
        // Counted up, not reset to 0, so that a list remembering the earlier number sees that the
        // seat changed.
        ++seat.rosterRevision;
    }
    chairCard_ = "-1";
    sayPlayer_ = -1;
    liveName_ = "0";
    sayPlayerName_.clear();
    chatFlag_ = true;
    qieMaiFlag_ = true;
    kickFlag_ = true;
    gameStart_ = 1;
    siWang_ = 0;
    tianShu_ = 0;
    sayUserId_ = 0;
}

}  // namespace zado::entity
