#pragma once

#include <string>
#include <string_view>

#include "zado/ui/tablechat/PlainChatContentText.h"

namespace zado::ui::tablechat {

// A log of the team's lines: the night panel's, and the text variant's bottom team log.
class TeamChatContentText : public PlainChatContentText {
public:
    std::string className() const override { return "TeamChatContentText"; }
    void initChatText(std::string_view html) { replaceAll(html); }
};

}  // namespace zado::ui::tablechat
