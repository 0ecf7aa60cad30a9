#pragma once

#include <string>

#include "zado/entity/UserEntity.h"
#include "zado/main/ShellState.h"

namespace zado::main {

// The web service's answer to the personal-info request: the player's figure, beans, record,
// pet and large picture, taken only when its "flg" is "0".
class PersonalInfoReply {
public:
    static constexpr const char* kPath = "/web/ZadoGame/PersonalInfo.do";

    // Fills the record from the reply and the shell's account; false (the record untouched)
    // when the reply is unreadable or its flag is not "0".
    static bool apply(const std::string& replyText, const ShellState& state,
                      entity::UserEntity& user);
};

}  // namespace zado::main
