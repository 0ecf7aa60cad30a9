/*
 * Fills a player record from the login reply and derives scores, rates and figure views from its
 * fields. fillFromLoginInfo reads by position and passes the figure values through setFigureValue,
 * which relies on figureFields for the slot order. The game count and the two rates are computed
 * by GradeCount from the stored counts on each call, so they need no refresh when a count changes.
 */
#include "zado/entity/UserEntity.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"

namespace zado::entity {

using util::GradeCount;
using util::NumberText;

namespace {

// Field positions of the "LoginInfo" reply (position 0 is the message kind). The user name and
// room id at positions 2 and 5 are not stored: the record already holds them.
enum LoginInfoField : size_t {
    kUserId = 1,
    kGrade = 3,
    kBaseMoney = 4,
    kMoney = 6,
    kWin = 7,
    kLose = 8,
    kEscapeNum = 9,
    // The seventeen figure values take positions 10 to 26, which is why the next field sits at 27;
    // another slot would shift all that follow.
    kFirstFigureValue = 10,
    kFigureFlag = 27,
    kSilver = 28,
    kCrown = 29,
};

}  // namespace

// The state changes along with the start time, so a probe reads as open until setWangSu stores its
// delay.
void UserEntity::setWangSu0(double startMs) {
    wangSu0_ = startMs;
    wangSuState_ = WANG_SU_TEST;
}

void UserEntity::setWangSu(double delayMs) {
    wangSu_ = delayMs;
    wangSuState_ = WANG_SU_WAIT;
}

// With win_ 2147483647 and lose_ -1, the 64-bit difference 2147483648 narrows to -2147483648.
int UserEntity::getScore() const {
    // Wraps like the 32-bit arithmetic of the server's counts instead of overflowing.
    return static_cast<int>(static_cast<int64_t>(win_) - lose_);
}

int UserEntity::countGameNumber() const {
    auto [win, lose, escapeNum] = countTexts();
    return GradeCount::countGameNumber(win, lose, escapeNum);
}

std::string UserEntity::getWinning() const {
    auto [win, lose, escapeNum] = countTexts();
    return GradeCount::countWinning(win, lose, escapeNum);
}

std::string UserEntity::getLosing() const {
    auto [win, lose, escapeNum] = countTexts();
    return GradeCount::countLosing(win, lose, escapeNum);
}

std::array<std::string, 3> UserEntity::countTexts() const {
    return {std::to_string(win_), std::to_string(lose_), std::to_string(escapeNum_)};
}

// Stepping back adds 4, which is one less modulo 5: 3 becomes 7, then 2, and 0 becomes 4. Stepping
// on from 4 gives 5, then 0. Sums up to 4 are stored as they are, so -1 steps on to 0. The 64-bit
// sum keeps a large stored value from overflowing.
void UserEntity::stepLook(int& part, int step) {
    int64_t sum = static_cast<int64_t>(part) + step;
    part = static_cast<int>(sum > 4 ? sum % 5 : sum);
}

void UserEntity::fillFromLoginInfo(std::span<const std::string> message) {
    // A short message yields empty text instead of a read past its end. The views point into the
    // message, so the crown is copied into its own string below.
    auto text = [&](size_t position) -> std::string_view {
        return position < message.size() ? std::string_view(message[position]) : "";
    };
    auto whole = [&](size_t position) { return NumberText::leadingInt(text(position)); };

    uid_ = whole(kUserId);
    grade_ = whole(kGrade);
    basemoney_ = whole(kBaseMoney);
    money_ = NumberText::toReal(text(kMoney));
    win_ = whole(kWin);
    lose_ = whole(kLose);
    escapeNum_ = whole(kEscapeNum);
    for (size_t slot = 0; slot < kFigureSlotCount; ++slot) {
        setFigureValue(static_cast<FigureSlot>(slot), whole(kFirstFigureValue + slot));
    }
    figureFlag_ = whole(kFigureFlag);
    silver_ = NumberText::toReal(text(kSilver));
    crown_ = std::string(text(kCrown));
}

// The order must match FigureSlot and figureValues, because setFigureValue indexes this list by
// slot. The pointers are built anew on each call and so belong to this very record, even after it
// was copied.
std::array<int*, kFigureSlotCount> UserEntity::figureFields() {
    return {&yuanXing_, &faXing_,    &yanJing_, &biZi_,    &zui_,       &er_,
            &yiFu_,     &kuZi_,      &xie_,     &shiPin_,  &neiShiPin_, &taoZhuang_,
            &erHuan_,   &xiangLian_, &weiJin_,  &wenShen_, &beiJing_};
}

FigureValues UserEntity::figureValues() const {
    return {yuanXing_, faXing_,    yanJing_, biZi_,    zui_,       er_,
            yiFu_,     kuZi_,      xie_,     shiPin_,  neiShiPin_, taoZhuang_,
            erHuan_,   xiangLian_, weiJin_,  wenShen_, beiJing_};
}

void UserEntity::setFigureValue(FigureSlot slot, int value) {
    *figureFields()[slot] = value;
}

}  // namespace zado::entity
