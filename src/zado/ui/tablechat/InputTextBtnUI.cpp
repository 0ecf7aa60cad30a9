/*
 * Builds a chat input bar from one of two sets of art and keeps track of whether its field holds a
 * placeholder or the player's text. The constructor creates the parts, lays them out from the
 * right edge and then wires either an editable field or a tap cover, depending on the client type.
 * The placeholder is ordinary text in the field, so placeholderShown_ alone tells it from a
 * message; each path that changes the text here keeps that flag in step.
 */
#include "zado/ui/tablechat/InputTextBtnUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::tablechat {

namespace {

constexpr double kFieldX = 12;
constexpr double kFieldHeight = 40;
constexpr double kButtonGap = 4;
constexpr double kRightMargin = 8;

// Art symbols of one look. The speaker and send symbols are read on "mobile" only, and just one of
// the two backgrounds is used per bar.
struct Look {
    const char* mobileBackground;
    const char* background;
    const char* quickNormal;
    const char* quickPressed;
    const char* laBaNormal;
    const char* laBaPressed;
    const char* sendNormal;
    const char* sendPressed;
};

constexpr Look kVoiceLook{"InputTextBtnIOSPic",      "InputTextBtnPic",
                          "RoomQuickChatNormalBtn",  "RoomQuickChatPressedBtn",
                          "SendLabaBtnNormalIOSPic", "SendLabaBtnPressedIOSPic",
                          "SendChatBtnNormalIOSPic", "SendChatBtnPressedIOSPic"};
constexpr Look kTextLook{"TextInputBtnIOSPic",       "TextInputBtnPic",
                         "QuickChatBtnNormalPic",    "QuickChatBtnPressedPic",
                         "TextXiaoLabaBtnNormalPic", "TextXiaoLabaBtnPressedPic",
                         "TextSendChatBtnNormalPic", "TextSendChatBtnPressedPic"};

std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> button(const char* normal,
                                                              const char* pressed) {
    auto made = shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols(normal, pressed);
    made->setName(normal);
    return made;
}

// Device-pixel art of the voice look shows at 1:1 on the devices whose root is scaled.
bool scalesDeviceArt() {
    const std::string& screen = util::ZadoGameConst::SCREEN_TYPE;
    // An empty screen type and "iphoneX" both leave the buttons at their own size.
    return !screen.empty() && screen != "iphoneX";
}

}  // namespace

InputTextBtnUI::InputTextBtnUI(std::string_view isText)
    : mobile_(util::ApplicationConst::CLIENTTYPE == "mobile") {
    // Anything but exactly "text" gives the voice look, an empty string included.
    const bool voiceLook = isText != "text";
    const Look& look = voiceLook ? kVoiceLook : kTextLook;
    setName("inputTextBtnUI");
    background_ = platform::ArtLibrary::create(mobile_ ? look.mobileBackground : look.background);
    background_->setName("inputTextBtnBG");
    addChild(background_);
    field_ = makeChatField(mobile_);
    addChild(field_);
    quickBtn_ = button(look.quickNormal, look.quickPressed);
    addChild(quickBtn_);
    quickTap_ = quickBtn_->onTap([this] { dispatchEvent(kShowQuickChatUIEvent); });
    if (mobile_) {
        laBaBtn_ = button(look.laBaNormal, look.laBaPressed);
        sendBtn_ = button(look.sendNormal, look.sendPressed);
        addChild(laBaBtn_);
        addChild(sendBtn_);
        focusIn_ =
            field_->addEventListener(platform::TextField::kFocusInEvent, [this] { focusIn(); });
        focusOut_ =
            field_->addEventListener(platform::TextField::kFocusOutEvent, [this] { focusOut(); });
        // After an edit the content counts as the player's, even if it happens to read like the
        // placeholder.
        edited_ = field_->addEventListener(platform::TextField::kChangeEvent,
                                           [this] { placeholderShown_ = false; });
    }
    // Needs the buttons to exist already, and must run before the cover below copies the field's
    // width and x.
    layOutButtons(voiceLook);
    if (!mobile_) {
        // Added last, so it lies over the field and takes its taps. It spans only the field's
        // width, which leaves the quick-phrase button reachable; the background handles taps
        // elsewhere on the bar.
        tapCover_ = std::make_shared<shell::TransparentShelterUI>();
        tapCover_->setName("inputTextCover");
        tapCover_->setAlpha(0);
        tapCover_->setSize(field_->boxWidth(), background_->height());
        tapCover_->setX(field_->x());
        addChild(tapCover_);
        coverTap_ = tapCover_->onTap([this] { dispatchEvent(kClickTextBtnEvent); });
        backgroundTap_ = background_->onTap([this] { dispatchEvent(kClickTextBtnEvent); });
    }
    showPlaceholder();
}

std::shared_ptr<platform::TextField> InputTextBtnUI::makeChatField(bool editable) {
    auto field = std::make_shared<platform::TextField>();
    field->setName("inputChat");
    field->setType(editable ? platform::TextField::Type::Input
                            : platform::TextField::Type::Dynamic);
    field->setMaxChars(kMaxChars);
    field->setSelectable(false);
    field->setDefaultTextFormat(
        shell::DialogParts::format(0x000000, kFontSize, platform::TextAlign::Left));
    field->setHeight(kFieldHeight);
    return field;
}

void InputTextBtnUI::layOutButtons(bool voiceLook) {
    const bool scaled = mobile_ && voiceLook && scalesDeviceArt();
    // The running right edge of the free space. With a background 600 wide and three buttons of
    // 80, it starts at 592, the buttons land at 512, 428 and 344, and 340 is left, so the field is
    // 328 wide.
    double right = background_->width() - kRightMargin;
    // From the right end leftwards: send, small speaker, quick phrases.
    for (const auto& btn : {sendBtn_, laBaBtn_, quickBtn_}) {
        // Without send and speaker buttons, the quick-phrase button moves to the right end.
        if (!btn) {
            continue;
        }
        // Set before the width and height are read, so the layout uses the size the scale gives.
        if (scaled) {
            btn->setScale(util::ZadoGameConst::SIZE_X_IOS, util::ZadoGameConst::SIZE_Y_IOS);
        }
        right -= btn->width();
        btn->setPosition(right, (background_->height() - btn->height()) / 2);
        right -= kButtonGap;
    }
    field_->setPosition(kFieldX, (background_->height() - kFieldHeight) / 2);
    // Clamped so that a background too narrow for its buttons gives a zero width, not a negative
    // one.
    field_->setWidth(std::max(0.0, right - kFieldX));
}

void InputTextBtnUI::setInputChatText(std::string_view chatText) {
    if (!chatText.empty()) {
        field_->setText(chatText);
        placeholderShown_ = false;
        return;
    }
    // A focused field gets no new focus-in event that would clear a placeholder, so none is put
    // there.
    if (field_->hasFocus()) {
        // Whatever is typed next starts from an empty field.
        field_->setText("");
        placeholderShown_ = false;
        return;
    }
    showPlaceholder();
}

std::string InputTextBtnUI::getInputChatText() const {
    // The placeholder reads as an empty string, so callers cannot take it for a typed message.
    return placeholderShown_ ? std::string() : field_->text();
}

void InputTextBtnUI::showPlaceholder() {
    field_->setText(kPlaceholder);
    placeholderShown_ = true;
    // Rearms focusIn, which clears the field only while this is 0.
    inputflg_ = 0;
}

void InputTextBtnUI::focusIn() {
    // Text set by setInputChatText has already lowered placeholderShown_, so a draft survives the
    // field gaining focus.
    if (inputflg_ == 0 && placeholderShown_) {
        field_->setText("");
        placeholderShown_ = false;
    }
    inputflg_ = 1;
}

void InputTextBtnUI::focusOut() {
    // Only a truly empty field gets the placeholder back; spaces count as text.
    if (field_->text().empty()) {
        showPlaceholder();
    }
}

}  // namespace zado::ui::tablechat
