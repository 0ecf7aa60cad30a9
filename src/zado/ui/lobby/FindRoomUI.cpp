/*
 * Builds the room-number dialog and keeps track of whether its field holds a typed number or the
 * placeholder. Gaining focus empties the field, losing it while empty brings the placeholder, and
 * a change event marks the text as typed. Confirm and cancel only raise events; the owner then
 * reads the number through getInputChatText.
 */
#include "zado/ui/lobby/FindRoomUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/FormTextInput.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::lobby {
namespace {

using shell::DialogParts;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kFieldWidth = 230;
constexpr double kFieldHeight = 40;
constexpr double kFieldLeft = 328;
constexpr double kFieldTop = 170;
constexpr double kTextSize = 30;
constexpr double kConfirmLeft = 100;
constexpr double kConfirmTop = 308;
constexpr double kButtonGap = 100;

}  // namespace

FindRoomUI::FindRoomUI() {
    auto background = platform::ArtLibrary::create("FindRoomBGPic");
    background->setName("FindRoomBGPic");
    background->setMouseEnabled(false);
    DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(), background);

    field_ = DialogParts::lineText(kWhite, kTextSize, platform::TextAlign::Center, kFieldWidth,
                                   kFieldHeight);
    field_->setName("findRoomNumber");
    field_->setType(platform::TextField::Type::Input);
    field_->setSelectable(true);
    field_->setMaxChars(kMaxDigits);
    field_->setRestrict("0-9");
    shell::FormTextInput::frame(*field_);
    // Counted from the picture's place at this moment; moving the picture later would not carry
    // the field or the buttons along.
    field_->setPosition(background->x() + kFieldLeft, background->y() + kFieldTop);
    addChild(field_);
    // A number typed earlier goes too, so each visit to the field starts from nothing.
    focusIn_ = field_->addEventListener(platform::TextField::kFocusInEvent,
                                        [this] { field_->setText(""); });
    focusOut_ =
        field_->addEventListener(platform::TextField::kFocusOutEvent, [this] { focusOut(); });
    change_ = field_->addEventListener(platform::TextField::kChangeEvent,
                                       [this] { placeholderShown_ = false; });

    confirmBtn_ = platform::ArtLibrary::create("ConfirmBtn");
    confirmBtn_->setName("findRoomConfirm");
    confirmBtn_->setPosition(background->x() + kConfirmLeft, background->y() + kConfirmTop);
    addChild(confirmBtn_);
    cancelBtn_ = platform::ArtLibrary::create("CancelBtn");
    cancelBtn_->setName("findRoomCancel");
    // Follows the width of the confirm picture: with confirm at x 150 and 120 wide, cancel stands
    // at 150 + 120 + 100 = 370.
    cancelBtn_->setPosition(confirmBtn_->x() + confirmBtn_->width() + kButtonGap, confirmBtn_->y());
    addChild(cancelBtn_);
    confirmTap_ = confirmBtn_->onTap([this] { dispatchEvent(CLICK_FIND_ROOM_BTN_EVENT); });
    cancelTap_ = cancelBtn_->onTap([this] { dispatchEvent(CLICK_CLOSE_BTN_EVENT); });
}

// The flag is needed because the placeholder is ordinary text in the field and would otherwise be
// read as a room number.
std::string FindRoomUI::getInputChatText() const {
    return placeholderShown_ ? "" : field_->text();
}

void FindRoomUI::focusOut() {
    if (field_->text().empty()) {
        field_->setText(PLACEHOLDER);
        // Raised after the text is set, so it stands even if setting the text runs the change
        // handler, which lowers it.
        placeholderShown_ = true;
    }
}

}  // namespace zado::ui::lobby
