/*
 * Lays out the chat overlay and keeps track of whether its field holds a hint or real text.
 * showPlaceholder sets initFlg_, and focus, an edit or setInputChatText clears it; while it is
 * set, getInputChatText reports nothing. The chat kind has its own loop: a tap on the kind button
 * toggles the selector, and a pick goes to setChatType, which changes the button's picture and
 * closes the selector.
 */
#include "zado/ui/tablechat/TableChatUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/tablechat/InputTextBtnUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {

namespace {
constexpr double kMargin = 12;
constexpr double kButtonGap = 8;
}  // namespace

TableChatUI::TableChatUI()
    : backdrop_(std::make_shared<shell::TransparentShelterUI>()),
      field_(InputTextBtnUI::makeChatField(true)),
      sendBtn_(platform::ArtLibrary::create("TableChatBtnRes")),
      laBaBtn_(platform::ArtLibrary::create("XiaoLaBaBtn")),
      daLaBaBtn_(shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols("DalabaBtnNormalPic",
                                                                    "DalabaBtnPressedPic")),
      chatTypeBtn_(std::make_shared<TableChatInputChatTypeBtnUI>()),
      chatTypeSel_(std::make_shared<TableChatTypeSelUI>()) {
    setName("tableChatUI");
    backdrop_->setName("tableChatBackdrop");
    backdrop_->setSize(util::ZadoGameConst::SCREEN_USE_WIDTH,
                       util::ZadoGameConst::SCREEN_USE_HEIGHT);
    backdrop_->setAlpha(kBackdropAlpha);
    // Added first, so it lies beneath everything that follows.
    addChild(backdrop_);
    // Only raises the event: taking the overlay off is left to the listener.
    backdropTap_ = backdrop_->onTap([this] { dispatchEvent(kRemoveTableChatEvent); });

    const auto row = shell::NamedSymbol::place(*this, "ChatInputTextBGPic", 0, kInputRowY);
    sendBtn_->setName("tableChatSendBtn");
    sendBtn_->setPosition(row->width() - kMargin - sendBtn_->width(),
                          kInputRowY + (row->height() - sendBtn_->height()) / 2);
    field_->setName("tableChatInput");
    field_->setSelectable(true);
    field_->setPosition(kMargin, kInputRowY + (row->height() - field_->height()) / 2);
    // The field fills what the send button leaves, so the button has to be placed first. In a row
    // 700 wide with a button 100 wide, the button stands at 588 and the field runs from 12 to 580.
    field_->setWidth(sendBtn_->x() - kButtonGap - kMargin);
    addChild(field_);
    addChild(sendBtn_);

    laBaBtn_->setName("tableChatXiaoLaBaBtn");
    laBaBtn_->setPosition(kMargin, kInputRowY - kButtonGap - laBaBtn_->height());
    addChild(laBaBtn_);
    daLaBaBtn_->setName("tableChatDaLaBaBtn");
    // Each speaker button's y is worked back from its own height, so both bottoms sit 8 above the
    // row even if the heights differ.
    daLaBaBtn_->setPosition(laBaBtn_->x() + laBaBtn_->width() + kButtonGap,
                            kInputRowY - kButtonGap - daLaBaBtn_->height());
    // Only the "android" client answers the big speaker here; elsewhere the button would
    // do nothing.
    if (util::ApplicationConst::CLIENTTYPE == "android") {
        addChild(daLaBaBtn_);
    }
    // The kind button and its selector are kept below the input row, though nothing puts
    // them on the screen: the panels' tabs choose the kind.
    chatTypeBtn_->setPosition(kMargin, kInputRowY + row->height() + kButtonGap);
    // Centres the selector on the kind button. A selector 100 wide over a button 60 wide starts 20
    // to its left; its options then rise from the button's top edge.
    chatTypeSel_->setPosition(
        chatTypeBtn_->x() + (chatTypeBtn_->width() - chatTypeSel_->width()) / 2, chatTypeBtn_->y());
    chatTypeTap_ = chatTypeBtn_->onTap([this] { clickChatTypeBtn(); });
    chatTypePicked_ =
        chatTypeSel_->addEventListener(util::DefinitionEventName::ClickChatInputChatTypePicEvent,
                                       [this] { setChatType(chatTypeSel_->getSelType()); });

    focusIn_ = field_->addEventListener(platform::TextField::kFocusInEvent, [this] { focusIn(); });
    focusOut_ =
        field_->addEventListener(platform::TextField::kFocusOutEvent, [this] { focusOut(); });
    edited_ =
        field_->addEventListener(platform::TextField::kChangeEvent, [this] { initFlg_ = false; });
}

// Resetting the toggle along with the selector makes the next tap on the kind button open it
// again. A kind outside 1 to 3 is stored all the same, and the button keeps its previous picture.
void TableChatUI::setChatType(int chatType) {
    chatType_ = chatType;
    clickChatInputChatTypeFlg_ = false;
    removeTableChatTypeSelUI();
    switch (chatType) {
        case 1:
            chatTypeBtn_->showTableCurrentChatBtn();
            break;
        case 2:
            chatTypeBtn_->showTableTeamChatBtn();
            break;
        case 3:
            chatTypeBtn_->showTableXiaoLaBaChatBtn();
            break;
        default:
            break;
    }
}

std::string TableChatUI::getInputChatText() const {
    return initFlg_ ? std::string() : field_->text();
}

// The text counts as real even if it equals the hint. An empty text also takes the focus while the
// overlay is on the stage; any other text leaves the focus where it is.
void TableChatUI::setInputChatText(std::string_view chatStr) {
    initFlg_ = false;
    field_->setText(chatStr);
    if (chatStr.empty() && stage() != nullptr) {
        setFoucs();
    }
}

void TableChatUI::initInputChatText() {
    // A focused field is emptied instead of given the hint, which would otherwise stand where the
    // user is about to type.
    if (stage() != nullptr && field_->hasFocus()) {
        field_->setText("");
        initFlg_ = false;
        return;
    }
    showPlaceholder();
}

void TableChatUI::showPlaceholder() {
    field_->setText(InputTextBtnUI::kPlaceholder);
    // Set after the text, so a change event raised by setText could not leave the hint marked as
    // typed text.
    initFlg_ = true;
}

void TableChatUI::setFoucs() {
    // Off the stage the request is dropped, not remembered for the next showing.
    if (platform::Stage* shown = stage()) {
        shown->setFocus(field_.get());
    }
}

void TableChatUI::removeFoucs() {
    if (platform::Stage* shown = stage()) {
        // Clears the stage's focus whichever object holds it, not just this field's.
        shown->setFocus(nullptr);
    }
}

void TableChatUI::showTableChatTypeSelUI() {
    // Taking the selector off first means it comes back as the last child, above its siblings.
    removeTableChatTypeSelUI();
    addChild(chatTypeSel_);
}

void TableChatUI::removeTableChatTypeSelUI() {
    if (chatTypeSel_->parent() == this) {
        removeChild(chatTypeSel_.get());
    }
}

void TableChatUI::clickChatTypeBtn() {
    // The flag, not the selector's parent, decides what a tap does, so whatever else closes the
    // selector has to reset it, as setChatType does.
    clickChatInputChatTypeFlg_ = !clickChatInputChatTypeFlg_;
    if (clickChatInputChatTypeFlg_) {
        showTableChatTypeSelUI();
    } else {
        removeTableChatTypeSelUI();
    }
}

void TableChatUI::focusIn() {
    // Text typed earlier meets neither condition, so coming back to the field keeps it.
    if (initFlg_ || field_->text().empty()) {
        initFlg_ = false;
        field_->setText("");
    }
}

void TableChatUI::focusOut() {
    // Only a field without a single character gets the hint back; one space counts as text and
    // stays.
    if (field_->text().empty()) {
        showPlaceholder();
    }
}

}  // namespace zado::ui::tablechat
