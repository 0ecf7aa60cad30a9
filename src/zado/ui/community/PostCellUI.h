#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/FigureDescriptor.h"
#include "zado/entity/PostInfo.h"
#include "zado/ui/community/ForumTextUI.h"
#include "zado/ui/wardrobe/RenWuUI.h"

namespace zado::ui::community {

// One post of the grid: the author's name, half-size figure seen through its window, the text
// and the date, with the open button and, for a moderator, the delete button. Events:
// "ClickOpenPostEvent" and "ClickDeletePostEvent".
class PostCellUI : public platform::Sprite {
public:
    static constexpr double kWidth = 210;
    static constexpr double kHeight = 108;
    static constexpr double kFigureScale = 0.5;
    static constexpr double kFigureWindowWidth = 58;
    static constexpr double kFigureWindowHeight = 78;

    PostCellUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "PostCellUI"; }

    void setCDNUrl(const std::string& cdnUrl) { cdnUrl_ = cdnUrl; }
    void showPostInfo(const entity::PostInfo& post, int isGM);
    void clearAll();

    const std::optional<entity::PostInfo>& postInfo() const { return postInfo_; }
    const wardrobe::RenWuUI& figure() const { return *figure_; }
    bool showsFigure() const { return figure_->parent() == this; }

    // The first sixteen values of a figure string; a missing or unreadable one is 0.
    static entity::FigureParts partsOf(const std::string& xingxiang);

private:
    void drawFigure(const std::string& xingxiang);

    std::string cdnUrl_;
    std::optional<entity::PostInfo> postInfo_;
    std::shared_ptr<ForumTextUI> title_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostCellTitle);
    std::shared_ptr<ForumTextUI> content_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostCellContent);
    std::shared_ptr<ForumTextUI> createTime_ =
        std::make_shared<ForumTextUI>(ForumTextUI::kPostCellCreateTime);
    std::shared_ptr<wardrobe::RenWuUI> figure_;
    std::shared_ptr<platform::DisplayObject> figureWindow_;
    std::shared_ptr<platform::DisplayObject> deleteBtn_;
    std::shared_ptr<platform::DisplayObject> openBtn_;
    std::array<platform::Subscription, 2> taps_;
};

// The post grid: four cells, two by two. It raises its cells' events again with the cell's
// post as the chosen one.
class PostListUI : public platform::Sprite {
public:
    static constexpr std::size_t kCells = 4;
    static constexpr double kColumnStep = 216;
    static constexpr double kRowStep = 113;

    PostListUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil, platform::EventLoop& loop);
    std::string className() const override { return "PostListUI"; }

    void setCDNUrl(const std::string& cdnUrl);
    void showPostList(const std::vector<entity::PostInfo>& posts, int isGM);
    const entity::PostInfo& chosenPost() const { return chosenPost_; }
    const PostCellUI& cell(std::size_t index) const { return *cells_.at(index); }

private:
    std::vector<std::shared_ptr<PostCellUI>> cells_;
    entity::PostInfo chosenPost_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::ui::community
