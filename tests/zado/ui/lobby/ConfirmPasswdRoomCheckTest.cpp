/*
 * Checks the password rules of the room dialogs without opening a dialog. The enter and create
 * checks each answer with either a refusal and its prompt or a seat request, and describe turns
 * both into one line of text, so a table can list its outcomes as plain strings. The choice of
 * road is compared directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "zado/ui/lobby/ConfirmPasswdRoomCheck.h"

using Check = zado::ui::lobby::ConfirmPasswdRoomCheck;
using Refusal = Check::Refusal;
using SeatRequest = Check::SeatRequest;
using Road = Check::Road;

namespace {

// Asks for the refusal first, since get_if gives null when the result holds something else; only
// then is std::get sure not to throw on a seat request. The brackets make an empty password or
// outer spaces visible.
std::string describe(const Check::Result& result) {
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        return "refused: " + refusal->prompt;
    }
    const auto& request = std::get<SeatRequest>(result);
    return "seat: [" + request.passwd + "] " + request.flg;
}

TEST(ConfirmPasswdRoomCheckTest, TheEnteredPasswordIsRequiredAndAtMostTwentyCharacters) {
    // The multi-byte rows hold 20 and 21 characters, which is 60 and 63 bytes in UTF-8. A limit
    // counted in bytes would refuse both.
    const struct {
        const char* passwd;
        const char* expected;
    } kCases[] = {
        {"", "refused: 请输入密码。"},
        {"a", "seat: [a] enter"},
        {"12345678901234567890", "seat: [12345678901234567890] enter"},
        {"123456789012345678901", "refused: 密码长度不正确。"},
        // Twenty characters of three bytes each are still twenty characters.
        {"密码密码密码密码密码密码密码密码密码密码",
         "seat: [密码密码密码密码密码密码密码密码密码密码] enter"},
        {"密码密码密码密码密码密码密码密码密码密码码", "refused: 密码长度不正确。"},
        // Any character is allowed and kept as typed, markup and spaces too.
        {" <a&b>]]> ", "seat: [ <a&b>]]> ] enter"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.passwd);
        EXPECT_EQ(describe(Check::enter(entry.passwd)), entry.expected);
    }
}

TEST(ConfirmPasswdRoomCheckTest, TheSetPasswordIsFourToSixteenCharactersRepeatedExactly) {
    // The rows also fix which prompt wins when several rules are broken: an empty password comes
    // before the repetition, so "" with "1234" asks for the password. Three characters are refused
    // even at nine bytes.
    const struct {
        const char* passwd;
        const char* repetition;
        const char* expected;
    } kCases[] = {
        {"", "", "refused: 请输入密码。"},
        {"", "1234", "refused: 请输入密码。"},
        {"1234", "", "refused: 请输入确认密码。"},
        // Length is checked before the repetition is compared.
        {"123", "124", "refused: 密码长度不正确。"},
        {"12345678901234567", "12345678901234567", "refused: 密码长度不正确。"},
        {"1234", "1235", "refused: 2次输入密码不同。"},
        {"abcd", "ABCD", "refused: 2次输入密码不同。"},
        {"1234", "1234", "seat: [1234] create"},
        {"1234567890123456", "1234567890123456", "seat: [1234567890123456] create"},
        {"密码四字", "密码四字", "seat: [密码四字] create"},
        {"密码三", "密码三", "refused: 密码长度不正确。"},
        {"a b<&>", "a b<&>", "seat: [a b<&>] create"},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(std::string(entry.passwd) + " / " + entry.repetition);
        EXPECT_EQ(describe(Check::create(entry.passwd, entry.repetition)), entry.expected);
    }
}

TEST(ConfirmPasswdRoomCheckTest, CancellingTheSetPasswordDialogEntersWithoutOne) {
    // Compares the whole request: the flag must be "enter", not "create", although the dialog was
    // the one for setting a password.
    EXPECT_EQ(Check::withoutPasswd(), (SeatRequest{"", "enter"}));
}

TEST(ConfirmPasswdRoomCheckTest, TheTablesOwnerAndCountPickTheRoad) {
    constexpr int kOwnUid = 4711;
    // The text holds the owner's uid, then the count. With "0,0" the grade decides: 20 enters, 21
    // sets a password. The player's own uid enters freely, while 815 is asked even at count 0.
    const struct {
        const char* passwdUidAndRenShu;
        int grade;
        Road expected;
    } kCases[] = {
        {"-1,0", 35, Road::EnterWithoutPasswd},
        {"0,0", 20, Road::EnterWithoutPasswd},
        {"0,0", 21, Road::CreatePasswd},
        {"0,3", 21, Road::EnterWithoutPasswd},
        // A missing or unreadable count is 0.
        {"0", 30, Road::CreatePasswd},
        {"0,x", 30, Road::CreatePasswd},
        {"4711,0", 1, Road::EnterWithoutPasswd},
        {"4711,5", 35, Road::EnterWithoutPasswd},
        {"815,5", 35, Road::EnterPasswd},
        {"815,0", 1, Road::EnterPasswd},
        {"", 1, Road::EnterPasswd},
    };
    for (const auto& entry : kCases) {
        SCOPED_TRACE(std::string(entry.passwdUidAndRenShu) + " grade " +
                     std::to_string(entry.grade));
        EXPECT_EQ(Check::roadFor(entry.passwdUidAndRenShu, kOwnUid, entry.grade), entry.expected);
    }
}

}  // namespace
