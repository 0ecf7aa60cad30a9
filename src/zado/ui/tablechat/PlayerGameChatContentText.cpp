#include "zado/ui/tablechat/PlayerGameChatContentText.h"

#include "zado/ui/tablechat/ChatLineFormat.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {

void PlayerGameChatContentText::initChatText(const std::string&) {
    showBanner(ChatLineFormat::tableBanner(util::ApplicationConst::ENTER_ZADO_TYPE == "yuyin"));
}

}  // namespace zado::ui::tablechat
