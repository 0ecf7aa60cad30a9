/*
 * Sorts password tables by what they ask of a player, and turns typed passwords into a prompt or a
 * seat request's password and flag. Nothing is stored between calls, and the checks stop at the
 * first rule broken, so one prompt comes back at a time.
 */
#include "zado/ui/lobby/ConfirmPasswdRoomCheck.h"

#include <string>

#include "platform/display/Utf8.h"
#include "zado/util/NumberText.h"

namespace zado::ui::lobby {

namespace {
const std::string kNoPasswd = "请输入密码。";
const std::string kNoRepetition = "请输入确认密码。";
const std::string kBadLength = "密码长度不正确。";
const std::string kRepetitionDiffers = "2次输入密码不同。";
}  // namespace

ConfirmPasswdRoomCheck::Road ConfirmPasswdRoomCheck::roadFor(std::string_view passwdUidAndRenShu,
                                                             int ownUid, int grade) {
    // Without a comma the whole text is the owner, as substr reads npos as "to the end", and the
    // count stays empty.
    const std::size_t comma = passwdUidAndRenShu.find(',');
    const std::string_view owner = passwdUidAndRenShu.substr(0, comma);
    const std::string_view renShu =
        comma == std::string_view::npos ? std::string_view() : passwdUidAndRenShu.substr(comma + 1);
    if (owner == "-1") {
        return Road::EnterWithoutPasswd;
    }
    if (owner == "0") {
        // At grade 21 "0,0" leads to CreatePasswd, while "0,2" or grade 20 leads to
        // EnterWithoutPasswd.
        const bool peopled = util::NumberText::toReal(renShu) != 0;
        return grade < kCreateGrade || peopled ? Road::EnterWithoutPasswd : Road::CreatePasswd;
    }
    if (owner == std::to_string(ownUid)) {
        return Road::EnterWithoutPasswd;
    }
    return Road::EnterPasswd;
}

ConfirmPasswdRoomCheck::Result ConfirmPasswdRoomCheck::enter(std::string_view passwd) {
    if (passwd.empty()) {
        return Refusal{kNoPasswd};
    }
    if (platform::Utf8::length(passwd) > kEnterMaxChars) {
        return Refusal{kBadLength};
    }
    return SeatRequest{std::string(passwd), FLAG_ENTER};
}

ConfirmPasswdRoomCheck::Result ConfirmPasswdRoomCheck::create(std::string_view passwd,
                                                              std::string_view repetition) {
    if (passwd.empty()) {
        return Refusal{kNoPasswd};
    }
    if (repetition.empty()) {
        return Refusal{kNoRepetition};
    }
    // Judged before the two are compared, so "abc" and "abd" get the length prompt, not the one
    // about differing passwords.
    const std::size_t length = platform::Utf8::length(passwd);
    if (length < kCreateMinChars || length > kCreateMaxChars) {
        return Refusal{kBadLength};
    }
    if (passwd != repetition) {
        return Refusal{kRepetitionDiffers};
    }
    return SeatRequest{std::string(passwd), FLAG_CREATE};
}

}  // namespace zado::ui::lobby
