#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// The table screen, so far its caption: the room text and the table's name of the variant in
// use. Built once per table engine, which places it at the origin as its only child.
class GamePane : public platform::Sprite {
public:
    explicit GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    std::string className() const override { return "GamePane"; }

    // Where the seat pictures and animations come from.
    void setCDNUrl(const std::string& url) { cdnUrl_ = url; }
    const std::string& cdnUrl() const { return cdnUrl_; }
    // For a table id above 0, the caption becomes the room text followed by the table's name.
    void setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                           const std::string& requestURL, int roomId);
    std::string gameRoomText() const { return gameRoomText_->text(); }
    // Entering a table.
    void initNewGameUI(int tableId) { tableId_ = tableId; }
    int tableId() const { return tableId_; }

private:
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    std::shared_ptr<platform::TextField> gameRoomText_ = std::make_shared<platform::TextField>();
    std::string cdnUrl_;
    int tableId_ = 0;
};

}  // namespace zado::ui::table
