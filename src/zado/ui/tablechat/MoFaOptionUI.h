#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/LineTextUI.h"
#include "zado/ui/tablechat/PictureTabRow.h"

namespace zado::ui::tablechat {

// The magic-emote chooser over a backdrop: four tabs (ordinary 9 emotes, moon, sun and
// detective 5 each), a white notice naming the tab's terms and a red one for refusals. The
// buttons live as long as the chooser, so the engine's handlers on them stay valid across tab
// switches and openings; the chooser decides nothing about sending. Its close button takes it
// off the screen and raises "CanTouchEvent".
class MoFaOptionUI : public platform::Sprite {
public:
    using View = std::shared_ptr<platform::DisplayObject>;

    static constexpr std::string_view kCanTouchEvent = "CanTouchEvent";
    static constexpr std::size_t kTabs = 4;
    static constexpr std::size_t kEmotes = 24;
    static constexpr std::string_view kRateNotice =
        "游戏开始了,您发送表情太快(表情每五分钟可以发送一次)";
    static constexpr std::string_view kGradeNotice = "您的等级不满足要求";
    // The emote buttons' symbols in tab order: ordinary, moon, sun, detective.
    static const std::array<std::string_view, kEmotes>& emoteNames();

    MoFaOptionUI();
    std::string className() const override { return "MoFaOptionUI"; }

    // Tab 0 ordinary, 1 moon, 2 sun, 3 detective, for a player of that grade; any other tab
    // shows no tabs and no emotes.
    void showUIByIndex(int tab, int grade);
    void setOptMessage();

    const View& getMoFaGanTan() const { return emotes_[0]; }
    const View& getMoFaJiuMing() const { return emotes_[1]; }
    const View& getMoFaKongHe() const { return emotes_[2]; }
    const View& getMoFaLiYou() const { return emotes_[3]; }
    const View& getMoFaQinPei() const { return emotes_[4]; }
    const View& getMoFaQuanShuo() const { return emotes_[5]; }
    const View& getMoFaTanBai() const { return emotes_[6]; }
    const View& getMoFaTiaoJing() const { return emotes_[7]; }
    const View& getMoFaYingXiong() const { return emotes_[8]; }
    const View& getYueLiangChangGe() const { return emotes_[9]; }
    const View& getYueLiangDanTiao() const { return emotes_[10]; }
    const View& getYueLiangDaoMei() const { return emotes_[11]; }
    const View& getYueLiangJianXiao() const { return emotes_[12]; }
    const View& getYueLiangShuiJiao() const { return emotes_[13]; }
    const View& getTaiYangDaKu() const { return emotes_[14]; }
    const View& getTaiYangDaXiao() const { return emotes_[15]; }
    const View& getTaiYangDingZhu() const { return emotes_[16]; }
    const View& getTaiYangFaNu() const { return emotes_[17]; }
    const View& getTaiYangGanBei() const { return emotes_[18]; }
    const View& getZhenTanChiFan() const { return emotes_[19]; }
    const View& getZhenTanChongBai() const { return emotes_[20]; }
    const View& getZhenTanChuHan() const { return emotes_[21]; }
    const View& getZhenTanHaiXiu() const { return emotes_[22]; }
    const View& getZhenTanJingYa() const { return emotes_[23]; }

    int tempGrade() const { return tempGrade_; }
    const PictureTabRow& tabs() const { return *tabs_; }
    const platform::TextField& tabNotice() const { return *tabNotice_; }
    const platform::TextField& redNotice() const { return *redNotice_; }

private:
    void clickTab(std::size_t tab);

    std::array<View, kEmotes> emotes_;
    std::shared_ptr<PictureTabRow> tabs_;
    std::shared_ptr<BiaoQingTextUI> tabNotice_;
    std::shared_ptr<BiaoQingTextUI> redNotice_;
    View closeBtn_;
    platform::Subscription closeTap_;
    int tempGrade_ = -1;
};

}  // namespace zado::ui::tablechat
