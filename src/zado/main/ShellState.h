#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "zado/entity/UserEntity.h"
#include "zado/util/GameConfigUtil.h"

namespace zado::main {

// What the entry object keeps across the login road: the service addresses, the account as
// logged in, the two guards, and what the web login and the sync yield.
struct ShellState {
    // Base of the shell's web requests; a setting until the host or the service info sets it.
    std::string serveUrl;
    std::string CDNUrl;
    // The request tag that comes with the addresses; the game socket reads it at connect.
    std::string requestURL;

    std::string userName;
    std::string passWord;
    // Whether a successful web login stores the password; read from the account store.
    bool saveMiMa = true;

    // 1 while a login started by startLogin is under way.
    int loginClick = 0;
    // From the sending of the web login until a failure, or after a success until the return
    // to the login screen.
    bool submitToWeb = false;

    // "-1" when the account has a figure; anything else sends it to the first-figure screen.
    std::string registerfigure = "-1";
    util::GameConfigUtil gameConfigUtil;
    std::shared_ptr<entity::UserEntity> myUserEntity;
    std::shared_ptr<killrw::RenWuUtil> renWuUtil;

    // The player's record, made by the first road that needs it and kept for the process.
    const std::shared_ptr<entity::UserEntity>& userEntity() {
        if (!myUserEntity) {
            myUserEntity = std::make_shared<entity::UserEntity>();
        }
        return myUserEntity;
    }

    void clearGuards() {
        loginClick = 0;
        submitToWeb = false;
    }
};

}  // namespace zado::main
