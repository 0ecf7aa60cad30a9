/*
 * Stacks three options upwards from y 0 and turns a tap on one into an event. The kind is stored
 * before the event is raised, because the event carries no kind and listeners read it through
 * getSelType.
 */
#include "zado/ui/tablechat/TableChatTypeSelUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::tablechat {

namespace {
// Each option overlaps the one below by a pixel.
constexpr double kOverlap = 1;
}  // namespace

TableChatTypeSelUI::TableChatTypeSelUI() {
    setName("tableChatTypeSelUI");
    struct Option {
        const char* symbol;
        int kind;
    };
    constexpr std::array<Option, 3> kBottomUp{{{"TableXiaoLaBaChatTypeBtn", 3},
                                               {"TableTeamChatTypeBtn", 2},
                                               {"TableCurrentChatTypeBtn", 1}}};
    double top = 0;
    for (std::size_t index = 0; index < kBottomUp.size(); ++index) {
        const Option option = kBottomUp[index];
        auto view = platform::ArtLibrary::create(option.symbol);
        view->setName(option.symbol);
        // top is the upper edge of the option just placed. With heights of 40, say, the tops are
        // -40, -79 and -118: the first option has nothing below it to overlap.
        top -= view->height() - (index == 0 ? 0 : kOverlap);
        view->setY(top);
        addChild(view);
        taps_[index] = view->onTap([this, kind = option.kind] {
            selType_ = kind;
            dispatchEvent(util::DefinitionEventName::ClickChatInputChatTypePicEvent);
        });
    }
}

}  // namespace zado::ui::tablechat
