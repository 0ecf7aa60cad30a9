/*
 * Shows one prop card at a time and turns taps on the two buttons into events for the owner. For
 * each card showPropBuyDiaUI first takes off the parts of the earlier one, stores the new id and
 * type, and then adds back just the parts this card needs.
 */
#include "zado/ui/shop/PropBuyDiaUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shop/ShopPictures.h"
#include "zado/util/NumberText.h"

namespace zado::ui::shop {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kTextSize = 20;
constexpr double kNewNameY = 210;
constexpr double kDetailWidth = 310;
constexpr double kDetailHeight = 60;

std::shared_ptr<platform::TextField> detailField() {
    auto field = std::make_shared<platform::TextField>();
    field->setName("PropDetailTextUI");
    field->setDefaultTextFormat(
        shell::DialogParts::format(kWhite, kTextSize, platform::TextAlign::Left));
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setSelectable(false);
    field->setWidth(kDetailWidth);
    field->setHeight(kDetailHeight);
    return field;
}

}  // namespace

PropBuyDiaUI::PropBuyDiaUI(platform::EventLoop& loop)
    : ShopDialogUI("PropBuyDiaUI", "GouMaiBGPic", loop), detail_(detailField()) {
    // Set once, because the loader keeps the size and applies it to each picture it shows later.
    picture_->setSize(kPictureWidth, kPictureHeight);
    // The new-name field's input ends at 210 + 30 + 30 = 270, which keeps it above the description
    // at 290.
    place(*newName_, kNameX, kNewNameY);
    place(*detail_, kNameX, kBelowOptionsY);
    placeButtons();
    addChild(options_);
    taps_.push_back(confirm_->onTap([this] { dispatchEvent(Events::kConfirm); }));
    taps_.push_back(cancel_->onTap([this] { dispatchEvent(Events::kCancel); }));
}

void PropBuyDiaUI::removeAllPic() {
    for (const auto* part : std::initializer_list<const platform::DisplayObject*>{
             picture_.get(), name_.get(), detail_.get(), confirm_.get(), cancel_.get(),
             newName_.get()}) {
        // Which parts are on depends on the card shown before; the new-name field, for one, is on
        // only after the rename card.
        removeIfShown(*part);
    }
}

void PropBuyDiaUI::showPropBuyDiaUI(const entity::PropItemsEntity& card,
                                    const std::string& cdnUrl) {
    removeAllPic();
    biaoId_ = card.getId();
    propType_ = card.getPropType();
    if (biaoId_ <= 0) {
        return;
    }
    fetchPicture(ShopPictures::bigProp(cdnUrl, biaoId_));
    addChild(picture_);
    options_->clearRadioBtn();
    if (!card.getPropName().empty()) {
        showName(card.getPropName());
    }
    // The rename card shows its fixed instructions whatever description the card carries.
    showDetail(biaoId_ == kRenameCard ? RENAME_DETAIL : card.getPropShuoMing());
    if (propType_ == kTypeWithOptions) {
        options_->addContent(1,
                             "价格：" + util::NumberText::plainDecimal(card.getJiaGe1()) + "金豆");
        // Option 2 means silver here, while fillForItem gives 2 to the 30-day gold price, so the
        // number from getJiaGeIndex must be read per dialog. A silver price of 0 adds no row and
        // leaves option 1 alone.
        if (offersSilver(card.getSilverJiaGe1())) {
            options_->addContent(
                2, "价格：" + util::NumberText::plainDecimal(card.getSilverJiaGe1()) + "银豆");
        }
        // Has to follow the addContent calls, since it places the rows present at that moment and
        // chooses the first, here option 1.
        options_->showAllRadioBtn();
        if (biaoId_ == kRenameCard) {
            // A name typed during an earlier showing would otherwise still be in the field.
            newName_->clearUIText();
            addChild(newName_);
        }
    }
    addChild(confirm_);
    addChild(cancel_);
}

void PropBuyDiaUI::showDetail(const std::string& text) {
    // An empty description keeps the text shown before, and shows nothing.
    if (text.empty()) {
        return;
    }
    detail_->setText(text);
    addChild(detail_);
}

}  // namespace zado::ui::shop
