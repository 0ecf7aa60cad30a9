#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/QingLvInfo.h"
#include "zado/ui/community/ForumTextUI.h"
#include "zado/ui/shell/GradeIconUI.h"
#include "zado/ui/wardrobe/RenWuUI.h"

namespace zado::ui::community {

// One married couple of the wedding hall: the woman on the left and the man on the right, each
// with the name, the grade badge and the figure, and between them the heart, the blessings
// received, the wedding date and the blessing button. An empty cell shows nothing. Event:
// "clickHunYinDianTangSendZFBtn".
class HunLiDianTangInfoCellUI : public platform::Sprite {
public:
    static constexpr double kWidth = 224;
    static constexpr double kHeight = 118;
    static constexpr double kWomenFigureScale = 0.325;
    static constexpr double kManFigureScale = 0.3;
    static constexpr const char* kNoCouple = "-1";

    HunLiDianTangInfoCellUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                            platform::EventLoop& loop);
    std::string className() const override { return "HunLiDianTangInfoCellUI"; }

    // Takes every part off; the cell shows no couple.
    void init();
    void setCellInfo(const std::string& cdnUrl, const entity::QingLvInfo& row);
    void showZhufuCountText(const std::string& count);
    const std::string& getId() const { return id_; }
    std::string getWomenUserNameTextUI() const { return womenName_->getValue(); }
    std::string getManUserNameTextUI() const { return manName_->getValue(); }

    const wardrobe::RenWuUI& womenFigure() const { return *womenFigure_; }
    const wardrobe::RenWuUI& manFigure() const { return *manFigure_; }
    std::string zhuFuCountText() const { return zhuFuCount_->getValue(); }
    std::string dateText() const { return date_->getValue(); }

    // The two lines of a wedding time: the date, then the time without its fraction; the
    // second line is empty when the time has no blank.
    static std::string dateLinesOf(const std::string& createtime);

private:
    // The figure of a figure string; an empty string shows none.
    void showFigure(const std::shared_ptr<wardrobe::RenWuUI>& figure, const std::string& cdnUrl,
                    const std::string& xingxiang);
    void showGrade(shell::GradeIconUI& badge, const std::string& win, const std::string& lose);

    std::string id_ = kNoCouple;
    std::shared_ptr<platform::DisplayObject> heart_;
    std::shared_ptr<wardrobe::RenWuUI> womenFigure_;
    std::shared_ptr<wardrobe::RenWuUI> manFigure_;
    std::shared_ptr<ForumTextUI> womenName_;
    std::shared_ptr<ForumTextUI> manName_;
    std::shared_ptr<shell::GradeIconUI> womenGrade_ = std::make_shared<shell::GradeIconUI>();
    std::shared_ptr<shell::GradeIconUI> manGrade_ = std::make_shared<shell::GradeIconUI>();
    std::shared_ptr<ForumTextUI> zhuFuCount_;
    std::shared_ptr<ForumTextUI> date_;
    std::shared_ptr<platform::DisplayObject> sendZFBtn_;
    platform::Subscription tap_;
};

}  // namespace zado::ui::community
