#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/ui/lobby/PaiHangBangPane.h"
#include "zado/ui/lobby/PaiHangBoard.h"
#include "zado/ui/lobby/PaiMingRanking.h"
#include "zado/web/NamedEnvelope.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::ui::lobby {

// The leaderboard overlay of the lobby shell: it fetches the board whose button is tapped
// (the overall one at each opening), ranks it and has its screen show it. Nothing is cached
// and no request is cancelled: each reply shows the board it was asked for when it arrives,
// and the last to arrive stays on view. A reply arriving after the controller is gone is
// dropped. A tapped row asks for that player's figure, which the screen's own figure panel
// shows until the next board; the personal panel always shows the player's own.
class PaiHangBangUI : public platform::Sprite {
public:
    static constexpr const char* CLOSE_PAI_HANG_BANG_EVENT =
        PaiHangBangPane::CLOSE_PAI_HANG_BANG_EVENT;
    static constexpr const char* kBusyText = "正在获取列表.....";
    static constexpr const char* kXingXiangPath = "/web/ZadoGame/GetPaiHangRenWuXingXiangInfo.do";
    // The listed player's background reloads whatever address it had.
    static constexpr int kFigureBackgroundLoadFlag = 2;

    PaiHangBangUI(web::WebRequestPoster& poster, roles::ShellFeedback& dialogs,
                  std::shared_ptr<killrw::RenWuUtil> renWuUtil, platform::EventLoop& loop);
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

    // A tapped row: asks for the figure of that row's player; nothing for a position without a
    // row.
    void onSelectionChanged(int index);
    // The pet of the listed player on the screen's figure panel, placed as on the personal
    // panel; an empty pet string removes it.
    void showPetFigure(int yuanXingId, const std::string& cdnUrl, const std::string& petFigureStr);

    // A room was chosen or forgotten: the boards asked for from now on are its variant's.
    void setVariant(const util::TableVariant::Traits& variant) { variant_ = variant; }

    std::string getMyPaiMing() const;
    const std::optional<PaiMingRanking::PaiHangList>& paiHangList() const { return paiHangList_; }
    PaiHangBangPane& pane() { return *pane_; }

private:
    void sendBoardXml(const PaiHangBoard& board);
    void boardComplete(const PaiHangBoard& board, const std::string& reply);
    void paiHangBangError();
    void paiHangBangUserXingXiangComplete(int boardShown, const std::string& reply);
    std::string cdnUrl() const;
    // Posts to the player's service address; the handlers run only while the controller lives.
    void post(std::string_view path, const web::NamedEnvelope& envelope,
              std::function<void(const std::string&)> onReply);

    web::WebRequestPoster& poster_;
    roles::ShellFeedback& dialogs_;
    std::shared_ptr<const entity::UserEntity> myUserEntity_;
    util::TableVariant::Traits variant_ = util::TableVariant::of("");
    std::optional<PaiMingRanking::PaiHangList> paiHangList_;
    // Counts the boards shown, so that a figure asked for on one board is not shown on the next.
    int boardsShown_ = 0;
    std::shared_ptr<PaiHangBangPane> pane_;
    std::array<platform::Subscription, PaiHangBoard::kCount> boardTaps_;
    platform::Subscription closeEvent_;
    platform::Subscription rowTap_;
    // Replies hold it weakly: one that comes after the controller is gone finds it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace zado::ui::lobby
