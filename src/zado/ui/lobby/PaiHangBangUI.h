#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/ui/lobby/PaiHangBangPane.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::lobby {

// The leaderboard overlay of the lobby shell: it fetches the board whose button is tapped
// (the overall one at each opening), ranks it and has its screen show it. Nothing is cached
// and no request is cancelled: each reply shows the board it was asked for when it arrives,
// and the last to arrive stays on view. A reply arriving after the controller is gone is
// dropped.
class PaiHangBangUI : public platform::Sprite {
public:
    static constexpr const char* CLOSE_PAI_HANG_BANG_EVENT =
        PaiHangBangPane::CLOSE_PAI_HANG_BANG_EVENT;
    static constexpr const char* kBusyText = "正在获取列表.....";

    PaiHangBangUI(web::WebRequestPoster& poster, roles::ShellFeedback& dialogs);
    std::string className() const override { return "PaiHangBangUI"; }

    // Keeps the player's record, whose service address the boards are asked at and whose
    // name finds the own rank, and fetches the overall board.
    void initPaiHangBang(std::shared_ptr<const entity::UserEntity> myUserEntity);

    // The board buttons' taps: the busy message, then the board's request.
    void clickBoardBtn(PaiHangBoard::Kind kind);
    void clickZhBangBtn() { clickBoardBtn(PaiHangBoard::kZongHe); }
    void clickSsBangBtn() { clickBoardBtn(PaiHangBoard::kShaShou); }
    void clickJcBangBtn() { clickBoardBtn(PaiHangBoard::kJingCha); }
    void clickYxBangBtn() { clickBoardBtn(PaiHangBoard::kPingMin); }
    void clickMlBangBtn() { clickBoardBtn(PaiHangBoard::kMeiLi); }
    void clickMqBangBtn() { clickBoardBtn(PaiHangBoard::kMingQi); }

    std::string getMyPaiMing() const;
    const std::optional<PaiMingRanking::PaiHangList>& paiHangList() const { return paiHangList_; }
    PaiHangBangPane& pane() { return *pane_; }

private:
    void sendBoardXml(const PaiHangBoard& board);
    void boardComplete(const PaiHangBoard& board, const std::string& reply);
    void paiHangBangError();

    web::WebRequestPoster& poster_;
    roles::ShellFeedback& dialogs_;
    std::shared_ptr<const entity::UserEntity> myUserEntity_;
    std::optional<PaiMingRanking::PaiHangList> paiHangList_;
    std::shared_ptr<PaiHangBangPane> pane_ = std::make_shared<PaiHangBangPane>();
    std::array<platform::Subscription, PaiHangBoard::kCount> boardTaps_;
    platform::Subscription closeEvent_;
    // Replies hold it weakly: one that comes after the controller is gone finds it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace zado::ui::lobby
