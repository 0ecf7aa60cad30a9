/*
 * Makes the three pictures once and swaps them as the only child, so a change of kind creates no
 * new art.
 */
#include "zado/ui/tablechat/TableChatInputChatTypeBtnUI.h"

#include "platform/art/ArtLibrary.h"

namespace zado::ui::tablechat {

TableChatInputChatTypeBtnUI::TableChatInputChatTypeBtnUI()
    : pictures_{platform::ArtLibrary::create("TableCurrentChatBtn"),
                platform::ArtLibrary::create("TableTeamChatBtn"),
                platform::ArtLibrary::create("TableXiaoLaBaChatBtn")} {
    setName("tableChatInputChatTypeBtnUI");
    showTableCurrentChatBtn();
}

// kind indexes pictures_ unchecked, so it must be 0 to 2.
void TableChatInputChatTypeBtnUI::show(std::size_t kind) {
    removeAllBtn();
    addChild(pictures_[kind]);
}

}  // namespace zado::ui::tablechat
