#include "zado/ui/table/GamePane.h"

#include <utility>

#include "zado/util/ApplicationConst.h"
#include "zado/util/NumberText.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::table {

namespace {

constexpr int kSeatColumns = 4;
constexpr double kSeatWidth = 170;
constexpr double kSeatHeight = 40;
constexpr double kSeatsTop = 120;

bool isSeat(int seat) {
    return seat >= 0 && seat < 16;
}

}  // namespace

GamePane::GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil)
    : renWuUtil_(std::move(renWuUtil)) {
    gameRoomText_->setName("gameRoomText");
    gameRoomText_->setMouseEnabled(false);
    addChild(gameRoomText_);
    for (std::size_t seat = 0; seat < seatNames_.size(); ++seat) {
        auto name = std::make_shared<platform::TextField>();
        name->setName("renWuName" + std::to_string(seat));
        name->setMouseEnabled(false);
        name->setPosition(static_cast<double>(seat % kSeatColumns) * kSeatWidth,
                          kSeatsTop + static_cast<double>(seat / kSeatColumns) * kSeatHeight);
        addChild(name);
        seatNames_[seat] = std::move(name);
    }
}

void GamePane::setRenWuMessage(const std::string&, int renWuIndex, const std::string& userName,
                               const std::string&, int, const std::string&, int, const std::string&,
                               const std::string&, int) {
    if (isSeat(renWuIndex)) {
        seatNames_[static_cast<std::size_t>(renWuIndex)]->setText(userName);
    }
}

void GamePane::setRenWuMessageFirstSitDown(const std::string& cdnUrl, int renWuIndex,
                                           const std::string& userName, const std::string& card,
                                           int siWang, const std::string& renWuStr, int grade,
                                           const std::string& familyNickname,
                                           const std::string& gmFlg, int isIchair) {
    setRenWuMessage(cdnUrl, renWuIndex, userName, card, siWang, renWuStr, grade, familyNickname,
                    gmFlg, isIchair);
}

void GamePane::setInitRenWuByIndex(int renWuIndex) {
    if (isSeat(renWuIndex)) {
        seatNames_[static_cast<std::size_t>(renWuIndex)]->setText("");
    }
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
