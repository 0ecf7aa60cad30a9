#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/ui/lobby/ConfirmPasswdRoomCheck.h"
#include "zado/ui/lobby/ConfirmPasswdRoomCreate.h"
#include "zado/ui/lobby/ConfirmPasswdRoomEnter.h"

namespace zado::ui::lobby {

// The lobby controller's handling bound to the OK and cancel pictures of the two password
// dialogs: a refused password is prompted and the dialog stays; an accepted one, or the
// set-password dialog's cancel, asks the game server for the seat and closes the dialog
// (fields emptied, taken off its parent); the enter-password dialog's cancel only closes it.
// The seat is at the table in the player's record, or the hall's chosen one while the record
// holds none; with neither there is no seat to ask for and the dialog just closes. Typed
// passwords go nowhere but into the seat request.
class PasswdTableEntry {
public:
    struct Seat {
        std::shared_ptr<socketdata::MessageSink> gameSocket;
        std::shared_ptr<entity::UserEntity> userEntity;
        // The hall's chosen table, -1 for none.
        std::function<int()> selTableId;
    };
    // The lobby shell's prompt.
    using Prompt = std::function<void(const std::string&)>;

    PasswdTableEntry(std::shared_ptr<ConfirmPasswdRoomEnter> enterDialog,
                     std::shared_ptr<ConfirmPasswdRoomCreate> createDialog, Seat seat,
                     Prompt prompt);
    PasswdTableEntry(const PasswdTableEntry&) = delete;
    PasswdTableEntry& operator=(const PasswdTableEntry&) = delete;

    void clickEnterAgree();
    void clickEnterNoAgree();
    void clickCreateAgree();
    void clickCreateNoAgree();

private:
    // Prompts a refusal; sends an accepted request and closes the dialog.
    void decide(const ConfirmPasswdRoomCheck::Result& result, ConfirmPasswdRoomForm& dialog);
    void sendSeatRequest(const ConfirmPasswdRoomCheck::SeatRequest& request);
    int tableId() const;

    std::shared_ptr<ConfirmPasswdRoomEnter> enterDialog_;
    std::shared_ptr<ConfirmPasswdRoomCreate> createDialog_;
    Seat seat_;
    Prompt prompt_;
    platform::Subscription enterAgree_;
    platform::Subscription enterNoAgree_;
    platform::Subscription createAgree_;
    platform::Subscription createNoAgree_;
};

}  // namespace zado::ui::lobby
