#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "zado/ui/shell/CommonAskForm.h"
#include "zado/ui/shell/EventInfoObject.h"
#include "zado/ui/shell/LaBaUI.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/ui/shell/SystemInfomationForm.h"

namespace zado::common {

// The registry through which any screen reaches the shell's single prompt, system message,
// ask form and loudspeaker line, the lobby's personal panel and the chat view location. An
// operation whose object is not registered does nothing.
class PublicCommonUICollection {
public:
    // The room-chat panel built last, to which the GPU layer's chat text is anchored.
    static inline std::weak_ptr<platform::DisplayObject> GAME_CHAT_VIEW_LOCATION;

    static void setCommonPromptUI(std::shared_ptr<ui::shell::MessageSimUI> prompt);
    static void setCommonSysMessageUI(std::shared_ptr<ui::shell::SystemInfomationForm> message);
    static void setCommonAskForm(std::shared_ptr<ui::shell::CommonAskForm> askForm);
    // The first registration counts.
    static void setCommonLaBaUI(std::shared_ptr<ui::shell::LaBaUI> laBa);
    static void setCommonRenWuInfoUI(std::shared_ptr<platform::DisplayObject> panel);
    static std::shared_ptr<platform::DisplayObject> getCommonRenWuInfoUI();

    static void setPrompt(std::string_view text);
    // Takes the prompt off the screen at once, as its own time or a tap on it would.
    static void removePrompt();
    static void setSysMessage(std::string_view text);
    static void removeSysMessage();
    static void setCommonAskFormInfo(std::optional<ui::shell::EventInfoObject> info);
    static void setLaBaMessage(std::string_view text);
    static void setLaBaWidth(double width, bool shown);
    static void hideLaBaMessageText();

    // Forgets every registration (for tests).
    static void reset();

private:
    static inline std::shared_ptr<ui::shell::MessageSimUI> Common_Prompt_UI;
    static inline std::shared_ptr<ui::shell::SystemInfomationForm> Common_SYS_MESSAGE_UI;
    static inline std::shared_ptr<platform::DisplayObject> Common_REN_WU_INFO_UI;
    static inline std::shared_ptr<ui::shell::LaBaUI> Common_LA_BA_UI;
    static inline std::shared_ptr<ui::shell::CommonAskForm> commonAskForm;
};

}  // namespace zado::common
