/*
 * Draws a post into a cell and groups four cells into a grid that passes on their clicks.
 * showPostList hands the posts to the cells in order and clears the cells left over; showPostInfo
 * keeps a copy of its post, which the list's listeners read when a button is tapped. The list
 * copies that post into chosenPost_ and then raises the same event itself, so a listener on the
 * grid can ask which post was meant. The CDN address has to be set before posts are shown, because
 * the figure is created with it.
 */
#include "zado/ui/community/PostCellUI.h"

#include <string_view>

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/ForumScreen.h"
#include "zado/util/NumberText.h"

namespace zado::ui::community {
namespace {

using Events = ForumScreen::Events;

constexpr std::size_t kDateChars = 10;
constexpr double kFigureX = 6;
constexpr double kFigureY = 24;
constexpr double kTextX = 66;
constexpr double kButtonX = 156;

}  // namespace

PostCellUI::PostCellUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                       platform::EventLoop& loop)
    : figure_(std::make_shared<wardrobe::RenWuUI>(renWuUtil, loop)) {
    FamilyArt::place(*this, "PostCellBGPic", 0, 0, kWidth, kHeight);
    addChild(title_)->setPosition(8, 3);
    addChild(content_)->setPosition(kTextX, kFigureY);
    addChild(createTime_)->setPosition(kTextX, 80);
    figure_->setScale(kFigureScale, kFigureScale);
    figure_->setPosition(kFigureX, kFigureY);
    // The figure takes no mouse input, neither itself nor through its children, so it cannot catch
    // clicks meant for the cell.
    figure_->setMouseEnabled(false);
    figure_->setMouseChildren(false);
    figureWindow_ = FamilyArt::place(*this, "RenWuMask", kFigureX, kFigureY, kFigureWindowWidth,
                                     kFigureWindowHeight);
    figure_->setMask(figureWindow_);
    deleteBtn_ = FamilyArt::button(
        *this, "DeletePostBtn", kButtonX, 3, [this] { dispatchEvent(Events::kDeletePost); },
        taps_[0]);
    openBtn_ = FamilyArt::button(
        *this, "OpenPostBtn", kButtonX, 80, [this] { dispatchEvent(Events::kOpenPost); }, taps_[1]);
    // Both buttons start off the display list and stay alive through their members; showPostInfo
    // puts them back when there is a post to act on.
    FamilyArt::takeOff(*deleteBtn_);
    FamilyArt::takeOff(*openBtn_);
}

entity::FigureParts PostCellUI::partsOf(const std::string& xingxiang) {
    // Value initialisation sets the parts to 0, so a short string leaves the rest at 0: "12;5"
    // gives 12, 5 and then zeros. Values past the last part are ignored, since the loop runs over
    // the parts.
    entity::FigureParts parts{};
    std::string_view rest = xingxiang;
    for (int& part : parts) {
        // With no ";" left, end is npos and substr takes the whole remainder, so the last value
        // needs no closing separator.
        const std::size_t end = rest.find(';');
        part = util::NumberText::toInt32(util::NumberText::toNumber(rest.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return parts;
}

void PostCellUI::drawFigure(const std::string& xingxiang) {
    FamilyArt::takeOff(*figure_);
    // An empty string draws nothing: the figure of an earlier post goes with it.
    if (xingxiang.empty()) {
        return;
    }
    figure_->createRenWu(cdnUrl_, partsOf(xingxiang));
    addChild(figure_);
}

void PostCellUI::showPostInfo(const entity::PostInfo& post, int isGM) {
    postInfo_ = post;
    // The figure is added as the topmost child, so it is drawn before the buttons are raised
    // below.
    drawFigure(post.xingxiang);
    title_->setValue(post.name);
    content_->setValue(post.postcontent);
    createTime_->setValue(ForumTextUI::firstChars(post.createtime, kDateChars));
    // Exactly 1 counts as moderator; any other value, even another non-zero one, takes the button
    // away.
    if (isGM == 1) {
        FamilyArt::putOnTop(*this, deleteBtn_);
    } else {
        FamilyArt::takeOff(*deleteBtn_);
    }
    FamilyArt::putOnTop(*this, openBtn_);
}

void PostCellUI::clearAll() {
    // An empty postInfo_ is what makes the list's listener ignore events from this cell.
    postInfo_.reset();
    FamilyArt::takeOff(*figure_);
    title_->setValue("");
    content_->setValue("");
    createTime_->setValue("");
    FamilyArt::takeOff(*deleteBtn_);
    FamilyArt::takeOff(*openBtn_);
}

PostListUI::PostListUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                       platform::EventLoop& loop) {
    setName("PostListUI");
    for (std::size_t index = 0; index < kCells; ++index) {
        auto cell = std::make_shared<PostCellUI>(renWuUtil, loop);
        // Index 3 gives column 1 and row 1, so it lands at 216, 113.
        cell->setPosition(static_cast<double>(index % 2) * kColumnStep,
                          static_cast<double>(index / 2) * kRowStep);
        addChild(cell);
        for (const std::string* event : {&Events::kOpenPost, &Events::kDeletePost}) {
            // The raw cell pointer is enough because cells_ keeps the cell alive. The post is
            // copied before the event is raised, so chosenPost() is already current when listeners
            // run.
            listening_.push_back(cell->addEventListener(*event, [this, cell = cell.get(), event] {
                if (cell->postInfo()) {
                    chosenPost_ = *cell->postInfo();
                    dispatchEvent(*event);
                }
            }));
        }
        cells_.push_back(std::move(cell));
    }
}

void PostListUI::setCDNUrl(const std::string& cdnUrl) {
    for (const auto& cell : cells_) {
        cell->setCDNUrl(cdnUrl);
    }
}

void PostListUI::showPostList(const std::vector<entity::PostInfo>& posts, int isGM) {
    for (std::size_t index = 0; index < kCells; ++index) {
        if (index < posts.size()) {
            cells_[index]->showPostInfo(posts[index], isGM);
        } else {
            cells_[index]->clearAll();
        }
    }
}

}  // namespace zado::ui::community
