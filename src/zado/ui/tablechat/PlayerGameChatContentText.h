#pragma once

#include <string>

#include "zado/ui/tablechat/ChatContentText.h"

namespace zado::ui::tablechat {

// The bottom table log: every table-chat line and every judge line.
class PlayerGameChatContentText : public ChatContentText {
public:
    PlayerGameChatContentText() { setName("playerGameChatContentText"); }
    std::string className() const override { return "PlayerGameChatContentText"; }

    // The table banner of the variant in use; the address plays no part.
    void initChatText(const std::string& address);
};

}  // namespace zado::ui::tablechat
