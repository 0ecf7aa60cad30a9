#pragma once

#include <string>
#include <string_view>

#include "zado/ui/tablechat/PlainChatContentText.h"

namespace zado::ui::tablechat {

// The table's bottom log of table chat and judge lines.
class PlayerGameChatContentText : public PlainChatContentText {
public:
    std::string className() const override { return "PlayerGameChatContentText"; }
    // Starts again with the table banner of the variant in use; the address plays no part.
    void initChatText(std::string_view address);
};

}  // namespace zado::ui::tablechat
