/*
 * Keeps the shell's shared dialogs in static pointers, so that a screen can use them without being
 * handed a reference. The setters fill the slots; the operations then forward to the registered
 * object and return quietly while its slot is null. After reset() they do nothing until objects
 * are registered again.
 */
#include "zado/common/PublicCommonUICollection.h"

#include "zado/util/StaticReset.h"

#include <utility>

namespace zado::common {

// Replaces the previous prompt. A null pointer unregisters it, and setPrompt() and removePrompt()
// then do nothing.
void PublicCommonUICollection::setCommonPromptUI(std::shared_ptr<ui::shell::MessageSimUI> prompt) {
    Common_Prompt_UI = std::move(prompt);
}

void PublicCommonUICollection::setCommonSysMessageUI(
    std::shared_ptr<ui::shell::SystemInfomationForm> message) {
    Common_SYS_MESSAGE_UI = std::move(message);
}

void PublicCommonUICollection::setCommonAskForm(std::shared_ptr<ui::shell::CommonAskForm> askForm) {
    commonAskForm = std::move(askForm);
}

void PublicCommonUICollection::setCommonLaBaUI(std::shared_ptr<ui::shell::LaBaUI> laBa) {
    // While one object is held, a later one is ignored; swapping it takes a reset() first. A null
    // pointer leaves the slot open, so the next registration still counts.
    if (!Common_LA_BA_UI) {
        Common_LA_BA_UI = std::move(laBa);
    }
}

void PublicCommonUICollection::setCommonRenWuInfoUI(
    std::shared_ptr<platform::DisplayObject> panel) {
    Common_REN_WU_INFO_UI = std::move(panel);
}

std::shared_ptr<platform::DisplayObject> PublicCommonUICollection::getCommonRenWuInfoUI() {
    return Common_REN_WU_INFO_UI;
}

void PublicCommonUICollection::setPrompt(std::string_view text) {
    if (Common_Prompt_UI) {
        Common_Prompt_UI->setMessage(text);
    }
}

void PublicCommonUICollection::removePrompt() {
    if (Common_Prompt_UI) {
        Common_Prompt_UI->close();
    }
}

void PublicCommonUICollection::setSysMessage(std::string_view text) {
    if (Common_SYS_MESSAGE_UI) {
        Common_SYS_MESSAGE_UI->setMessageText(text);
    }
}

void PublicCommonUICollection::removeSysMessage() {
    if (Common_SYS_MESSAGE_UI) {
        Common_SYS_MESSAGE_UI->removeSystemInfomationForm();
    }
}

void PublicCommonUICollection::setCommonAskFormInfo(
    std::optional<ui::shell::EventInfoObject> info) {
    if (commonAskForm) {
        commonAskForm->setAskFormInfo(std::move(info));
    }
}

void PublicCommonUICollection::setLaBaMessage(std::string_view text) {
    if (Common_LA_BA_UI) {
        Common_LA_BA_UI->setLaBaMessage(text);
    }
}

void PublicCommonUICollection::setLaBaWidth(double width, bool shown) {
    if (Common_LA_BA_UI) {
        Common_LA_BA_UI->setWidth(width, shown);
    }
}

void PublicCommonUICollection::hideLaBaMessageText() {
    if (Common_LA_BA_UI) {
        Common_LA_BA_UI->hideMessageText();
    }
}

void PublicCommonUICollection::reset() {
    // The chat view is held weakly, so this drops just a link. The other five slots give up a
    // share of ownership, which destroys an object that nobody else holds.
    GAME_CHAT_VIEW_LOCATION.reset();
    Common_Prompt_UI.reset();
    Common_SYS_MESSAGE_UI.reset();
    Common_REN_WU_INFO_UI.reset();
    Common_LA_BA_UI.reset();
    commonAskForm.reset();
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kSharedDialogsReset{&PublicCommonUICollection::reset};

}  // namespace zado::common
