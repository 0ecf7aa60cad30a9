#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/LoaderBigImages.h"
#include "zado/ui/table/TextUI.h"

namespace zado::ui::table {

// The profile card of a seated player: six lines (name, won and lost points, score, grade,
// spouse) beside the player's big picture, which shows only for the player last shown.
class XingXiangDialogUI : public platform::Sprite {
public:
    enum Line { kName, kWin, kLose, kScore, kGrade, kSpouse, kLineCount };

    explicit XingXiangDialogUI(platform::EventLoop& loop);
    std::string className() const override { return "XingXiangDialogUI"; }

    // requestURL and url are taken and not shown.
    void showMessage(const std::string& requestURL, const std::string& url, int uid,
                     const std::string& userName, int winInt, int loseInt, const std::string& grade,
                     const std::string& familyNickname, const std::string& spouseName);
    // Loads the picture only when uid is the player shown.
    void showDialogPic(int uid, const std::string& url);
    void removeImage();
    int uid() const { return uid_; }
    const TextUI& line(Line which) const { return *lines_[which]; }
    bool pictureShown() const { return picture_->visible(); }

private:
    int uid_ = 0;
    std::array<std::shared_ptr<TextUI>, kLineCount> lines_;
    std::shared_ptr<shell::LoaderBigImages> picture_;
    platform::Subscription closeTap_;
};

}  // namespace zado::ui::table
