/*
 * Restarts the log with one of two banners: the voice table's for the Voice catalogue, the text
 * table's for any other.
 */
#include "zado/ui/tablechat/PlayerGameChatContentText.h"

#include "zado/ui/tablechat/ChatLineMarkup.h"

namespace zado::ui::tablechat {

void PlayerGameChatContentText::initChatText(std::string_view /*address*/) {
    replaceAll(catalogue_ == util::TableVariant::Catalogue::Voice
                   ? ChatLineMarkup::voiceTableBanner()
                   : ChatLineMarkup::textTableBanner());
}

}  // namespace zado::ui::tablechat
