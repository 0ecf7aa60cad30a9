#include "zado/ui/tablechat/TableChatUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kBarTop = 1189;
constexpr double kKindWidth = 140;

}  // namespace

TableChatUI::TableChatUI() {
    setName("TableChatUI");
    auto backdrop = addChild(std::make_shared<shell::TransparentShelterUI>());
    backdrop->setName("tableChatBackdrop");
    backdrop->setAlpha(kBackdropAlpha);
    taps_.push_back(backdrop->onTap([this] { dispatchEvent(kRemoveEvent); }));

    shell::NamedSymbol::place(*this, "ChatInputTextBGPicBM", 0, kBarTop);
    for (const char* symbol : {"TableCurrentChatBtn", "TableTeamChatBtn", "TableXiaoLaBaChatBtn"}) {
        auto look = platform::ArtLibrary::create(symbol);
        look->setName(symbol);
        look->setPosition(5, kBarTop + 18);
        look->setMouseEnabled(false);
        kindLooks_.push_back(look);
    }
    daLaBa_ = shell::NamedSymbol::place(*this, "DalabaBtnNormalPic", 720 - 3 * 72, kBarTop + 14);
    xiaoLaBa_ =
        shell::NamedSymbol::place(*this, "SendLabaBtnNormalIOSPic", 720 - 2 * 72, kBarTop + 14);
    send_ = shell::NamedSymbol::place(*this, "SendChatBtnNormalIOSPic", 720 - 72, kBarTop + 14);
    const double fieldLeft = kKindWidth + 15;
    input_ = std::make_shared<ChatInputField>(daLaBa_->x() - fieldLeft - 8, 40, true);
    input_->setPosition(fieldLeft, kBarTop + 25);
    addChild(input_);
    setChatType(1);
}

void TableChatUI::setChatType(int chatType) {
    chatType_ = chatType;
    for (const auto& look : kindLooks_) {
        shell::DialogParts::detach(*look);
    }
    if (chatType >= 1 && chatType <= static_cast<int>(kindLooks_.size())) {
        addChild(kindLooks_[static_cast<std::size_t>(chatType - 1)]);
    }
}

void TableChatUI::setFoucs() {
    if (platform::Stage* stage = this->stage()) {
        stage->setFocus(input_->field().get());
    }
}

void TableChatUI::removeFoucs() {
    platform::Stage* stage = this->stage();
    if (stage != nullptr && stage->focus() == input_->field().get()) {
        stage->setFocus(nullptr);
    }
}

}  // namespace zado::ui::tablechat
