#include "zado/ui/tablechat/PlayerGameChatContentText.h"

#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {

void PlayerGameChatContentText::initChatText(std::string_view /*address*/) {
    replaceAll(util::ApplicationConst::ENTER_ZADO_TYPE == "yuyin"
                   ? ChatLineMarkup::voiceTableBanner()
                   : ChatLineMarkup::textTableBanner());
}

}  // namespace zado::ui::tablechat
