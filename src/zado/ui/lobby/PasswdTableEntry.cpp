/*
 * Carries the two password dialogs from a button tap to a seat request. Three of the four taps go
 * through decide(), which either prompts and leaves the dialog open or sends the request and
 * closes it; cancelling the enter dialog skips it. sendSeatRequest finds the table at the moment
 * of sending, not when the dialog opened.
 */
#include "zado/ui/lobby/PasswdTableEntry.h"

#include <utility>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::lobby {

namespace {
constexpr int kNoTable = -1;

void closeDialog(ConfirmPasswdRoomForm& dialog) {
    dialog.clear();
    shell::DialogParts::detach(dialog);
}
}  // namespace

PasswdTableEntry::PasswdTableEntry(std::shared_ptr<ConfirmPasswdRoomEnter> enterDialog,
                                   std::shared_ptr<ConfirmPasswdRoomCreate> createDialog, Seat seat,
                                   Prompt prompt)
    : enterDialog_(std::move(enterDialog)),
      createDialog_(std::move(createDialog)),
      seat_(std::move(seat)),
      prompt_(std::move(prompt)) {
    // The handlers capture this, which is why the class cannot be copied.
    enterAgree_ = enterDialog_->getAgreeBtn()->onTap([this] { clickEnterAgree(); });
    enterNoAgree_ = enterDialog_->getNoAgreeBtn()->onTap([this] { clickEnterNoAgree(); });
    createAgree_ = createDialog_->getAgreeBtn()->onTap([this] { clickCreateAgree(); });
    createNoAgree_ = createDialog_->getNoAgreeBtn()->onTap([this] { clickCreateNoAgree(); });
}

void PasswdTableEntry::clickEnterAgree() {
    decide(ConfirmPasswdRoomCheck::enter(enterDialog_->getConfirmPasswdRoomEnterValue()),
           *enterDialog_);
}

void PasswdTableEntry::clickEnterNoAgree() {
    closeDialog(*enterDialog_);
}

void PasswdTableEntry::clickCreateAgree() {
    decide(ConfirmPasswdRoomCheck::create(createDialog_->getConfirmPasswdRoomCreateValue1(),
                                          createDialog_->getConfirmPasswdRoomCreateValue2()),
           *createDialog_);
}

void PasswdTableEntry::clickCreateNoAgree() {
    // Cancel here still asks for a seat, only without a password, so it takes the same path as an
    // accepted one.
    decide(ConfirmPasswdRoomCheck::withoutPasswd(), *createDialog_);
}

void PasswdTableEntry::decide(const ConfirmPasswdRoomCheck::Result& result,
                              ConfirmPasswdRoomForm& dialog) {
    if (const auto* refusal = std::get_if<ConfirmPasswdRoomCheck::Refusal>(&result)) {
        // Calling an empty std::function would throw, so a refusal without a prompt handler just
        // leaves the dialog open.
        if (prompt_) {
            prompt_(refusal->prompt);
        }
        return;
    }
    sendSeatRequest(std::get<ConfirmPasswdRoomCheck::SeatRequest>(result));
    // The dialog closes even when sendSeatRequest returned without sending.
    closeDialog(dialog);
}

void PasswdTableEntry::sendSeatRequest(const ConfirmPasswdRoomCheck::SeatRequest& request) {
    // The record is checked before tableId() is called, because that method dereferences it.
    if (!seat_.gameSocket || !seat_.userEntity) {
        return;
    }
    const int table = tableId();
    if (table == kNoTable) {
        return;
    }
    seat_.gameSocket->sendXmlToServer(socketdata::SendXmlHelper::buildUserSelectGameTableXml(
        seat_.userEntity->getUid(), std::to_string(table), request.passwd, request.flg));
}

int PasswdTableEntry::tableId() const {
    const int recorded = seat_.userEntity->getTableId();
    // A recorded table 12 is used as it is. With -1 recorded and 7 chosen in the hall the result
    // is 7; with no selTableId callback it stays -1 and nothing is sent.
    if (recorded != kNoTable || !seat_.selTableId) {
        return recorded;
    }
    return seat_.selTableId();
}

}  // namespace zado::ui::lobby
