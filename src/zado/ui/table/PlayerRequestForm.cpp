/*
 * Builds one dialog with an agree and a refuse button for two kinds of request. formType_ decides
 * the dialog's name and how setLabelText words its text, while the layout is common to both. The
 * label's width is fixed at construction but its height follows the text, so each new text is
 * centred again.
 */
#include "zado/ui/table/PlayerRequestForm.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::table {
namespace {

constexpr double kTextWidthShare = 0.9;
constexpr double kButtonLift = 0.4;

// Centres the button at a share of the background's width, its bottom lifted by a share of
// its own height above the background's bottom.
void placeButton(platform::DisplayObject& button, const platform::DisplayObject& background,
                 double widthShare) {
    // On a background 600 by 400 at 0,0, a button of 160 by 50 with share 0.25 lands at x 70, y
    // 330, which leaves 20 px below it.
    button.setPosition(background.x() + background.width() * widthShare - button.width() / 2,
                       background.y() + background.height() - button.height() * (1 + kButtonLift));
}

}  // namespace

PlayerRequestForm::PlayerRequestForm(std::string formType)
    : formType_(std::move(formType)),
      background_(platform::ArtLibrary::create("ConfirmFormBGPic")),
      agree_(platform::ArtLibrary::create("AgreeBtnPic")),
      refuse_(platform::ArtLibrary::create("RefuseBtnPic")) {
    setName(formType_ == kKick ? "kickRequestForm" : "proposeForm");
    background_->setMouseEnabled(false);
    // Comes before the label and buttons, which take their places from the background and must lie
    // above it.
    shell::DialogParts::addOnBackdrop(*this, std::make_shared<shell::TransparentShelterUI>(),
                                      background_);
    platform::TextFormat format =
        shell::DialogParts::format(0xFFFFFF, 30, platform::TextAlign::Left);
    format.leading = 2;
    label_ = std::make_shared<platform::TextField>();
    label_->setName("labelText");
    label_->setDefaultTextFormat(format);
    label_->setMultiline(true);
    label_->setWordWrap(true);
    label_->setSelectable(false);
    label_->setMouseEnabled(false);
    label_->setWidth(background_->width() * kTextWidthShare);
    label_->setAutoSize(platform::TextField::AutoSize::Left);
    label_->setX(background_->x() + (background_->width() - label_->width()) / 2);
    addChild(label_);

    agree_->setName("AgreeBtnPic");
    refuse_->setName("RefuseBtnPic");
    placeButton(*agree_, *background_, 0.25);
    placeButton(*refuse_, *background_, 0.75);
    showAgreeBtn();
    showRefuseBtn();
}

void PlayerRequestForm::setLabelText(const std::string& labelText) {
    // Filtered before the question is joined on, so the fixed wording does not pass through the
    // filter. A proposal keeps its line breaks; other forms lose theirs.
    const std::string masked = util::ChatUtil::getChatToFilter(labelText);
    label_->setText(formType_ == kPropose ? masked + kProposeQuestion
                                          : util::ChatUtil::replace(masked, "\n", ""));
    // Has to follow setText, because the height used here depends on how the new text wraps.
    shell::DialogParts::centreVertically(*label_, label_->height(), *background_);
}

}  // namespace zado::ui::table
