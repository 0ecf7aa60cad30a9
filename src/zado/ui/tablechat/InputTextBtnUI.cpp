#include "zado/ui/tablechat/InputTextBtnUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kFieldLeft = 20;
constexpr double kButtonGap = 8;

}  // namespace

InputTextBtnUI::InputTextBtnUI(bool textLook) : height_(textLook ? kTextHeight : kVoiceHeight) {
    setName("InputTextBtnUI");
    const bool mobile = util::ApplicationConst::CLIENTTYPE == "mobile";
    shell::NamedSymbol::place(*this, textLook ? "InputTextBtnTextPicBM" : "InputTextBtnPicBM")
        ->setMouseEnabled(mobile);

    std::vector<std::string> buttons = {textLook ? "QuickChatBtnNormalPic"
                                                 : "RoomQuickChatNormalBtn"};
    if (mobile) {
        buttons.push_back(textLook ? "TextXiaoLabaBtnNormalPic" : "SendLabaBtnNormalIOSPic");
        buttons.push_back(textLook ? "TextSendChatBtnNormalPic" : "SendChatBtnNormalIOSPic");
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> views;
    double widthOfButtons = 0;
    for (const auto& symbol : buttons) {
        views.push_back(platform::ArtLibrary::create(symbol));
        views.back()->setName(symbol);
        widthOfButtons += views.back()->width() + kButtonGap;
    }
    double x = 720 - widthOfButtons;
    input_ = std::make_shared<ChatInputField>(x - kFieldLeft - kButtonGap, 40, mobile);
    input_->setPosition(kFieldLeft, (height_ - 40) / 2);
    input_->setMouseChildren(mobile);
    input_->setMouseEnabled(mobile);
    addChild(input_);
    for (const auto& view : views) {
        view->setPosition(x, (height_ - view->height()) / 2);
        addChild(view);
        x += view->width() + kButtonGap;
    }
    quick_ = views[0];
    // The phrase button is no tap on the bar itself.
    taps_.push_back(
        quick_->addTouchListener(platform::TouchType::Tap, [this](platform::TouchEvent& event) {
            event.stopPropagation();
            dispatchEvent(kShowQuickChatEvent);
        }));
    if (mobile) {
        xiaoLaBa_ = views[1];
        send_ = views[2];
    } else {
        taps_.push_back(onTap([this] { dispatchEvent(kClickTextBtnEvent); }));
    }
}

}  // namespace zado::ui::tablechat
