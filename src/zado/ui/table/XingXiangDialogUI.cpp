/*
 * Builds the whole card in the constructor, with the close button, picture and lines all placed
 * from the background. showMessage then fills the lines, records the uid and hides the picture;
 * showDialogPic shows it again for that same uid. So showMessage has to come first.
 */
#include "zado/ui/table/XingXiangDialogUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::table {
namespace {

constexpr double kPictureCentreX = 127;
constexpr double kPictureCentreY = 188;
constexpr double kLinesGap = 20;
constexpr double kLinePitch = 30;

// TextUI needs its texts ready for HTML, so the conversion comes first and the filter works on its
// result.
std::string shown(const std::string& text) {
    return util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(text));
}

}  // namespace

XingXiangDialogUI::XingXiangDialogUI(platform::EventLoop& loop)
    : picture_(std::make_shared<shell::LoaderBigImages>(loop)) {
    setName("XingXiangDialogUI");
    auto background = platform::ArtLibrary::create("XingXiangBGPic");
    background->setName("XingXiangBGPic");
    background->setMouseEnabled(false);
    shell::DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(),
                                      background);
    auto closeBtn = shell::NamedSymbol::place(*this, "MsgConfirmCloseBtnPic");
    // Lines the button's right and top edges up with those of the background.
    closeBtn->setPosition(background->x() + background->width() - closeBtn->width(),
                          background->y());
    closeTap_ = closeBtn->onTap([this] { shell::DialogParts::detach(*this); });

    picture_->setName("bigPicture");
    picture_->setPosition(background->x() + kPictureCentreX, background->y() + kPictureCentreY);
    picture_->setVisible(false);
    addChild(picture_);

    const double linesX = picture_->x() + shell::LoaderBigImages::kFrameWidth / 2 + kLinesGap;
    const double linesTop = picture_->y() - shell::LoaderBigImages::kFrameHeight / 2;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = std::make_shared<TextUI>();
        lines_[i]->setName("line" + std::to_string(i));
        lines_[i]->setPosition(linesX, linesTop + kLinePitch * static_cast<double>(i));
        addChild(lines_[i]);
    }
}

void XingXiangDialogUI::showMessage(const std::string&, const std::string&, int uid,
                                    const std::string& userName, int winInt, int loseInt,
                                    const std::string& grade, const std::string& familyNickname,
                                    const std::string& spouseName) {
    uid_ = uid;
    lines_[kName]->setText("名称：", shown(userName), shown(familyNickname));
    lines_[kWin]->setText("得分：", std::to_string(winInt));
    lines_[kLose]->setText("失分：", std::to_string(loseInt));
    // Widened before the subtraction: 2000000000 less -2000000000 is 4000000000, which a 32-bit
    // int cannot hold.
    lines_[kScore]->setText("积分：", std::to_string(static_cast<long long>(winInt) - loseInt));
    lines_[kGrade]->setText("等级：", grade);
    lines_[kSpouse]->setText("伴侣：", spouseName.empty() ? "无" : shown(spouseName));
    // The picture may still be that of the player shown before, so it stays hidden until
    // showDialogPic brings one for this uid.
    removeImage();
}

void XingXiangDialogUI::showDialogPic(int uid, const std::string& url) {
    if (uid != uid_) {
        return;
    }
    picture_->showImage(url);
    picture_->setVisible(true);
}

void XingXiangDialogUI::removeImage() {
    picture_->setVisible(false);
}

}  // namespace zado::ui::table
