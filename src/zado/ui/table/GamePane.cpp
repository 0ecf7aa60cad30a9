#include "zado/ui/table/GamePane.h"

#include <utility>

#include "zado/util/ApplicationConst.h"
#include "zado/util/NumberText.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::table {

GamePane::GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil)
    : renWuUtil_(std::move(renWuUtil)) {
    gameRoomText_->setName("gameRoomText");
    gameRoomText_->setMouseEnabled(false);
    addChild(gameRoomText_);
    parts_ = std::make_unique<GamePaneParts>(*this);
    parts_->place();
}

void GamePane::setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                                 const std::string& requestURL, int roomId) {
    const int id = util::NumberText::leadingInt(tableId);
    if (id <= 0) {
        return;
    }
    const bool voice = util::ApplicationConst::ENTER_ZADO_TYPE == "yuyin";
    gameRoomText_->setText(roomText +
                           (voice ? util::ZadoGameConst::getTableText(requestURL, roomId, id)
                                  : util::ZadoTextGameConst::getTableText(requestURL, roomId, id)));
}

}  // namespace zado::ui::table
