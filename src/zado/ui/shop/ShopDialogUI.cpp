/*
 * Builds the parts the shop dialogs share and fills them for an item. The constructor puts on only
 * the backdrop and the background; the other parts are created and positioned, and a derived
 * dialog adds them itself, at once or while filling. fillForItem stores the id, asks for the
 * picture, shows the name and collects the option rows, which appear only when the derived dialog
 * calls showAllRadioBtn.
 */
#include "zado/ui/shop/ShopDialogUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/FormTextInput.h"
#include "zado/ui/shop/ShopPictures.h"
#include "zado/util/NumberText.h"

namespace zado::ui::shop {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kNameColour = 0xFEE900;
constexpr double kNameWidth = 280;
// Tall enough for the bold 36-unit glyphs, which a 40-unit line cuts at the foot.
constexpr double kNameHeight = 48;
constexpr double kNameSize = 36;
constexpr double kInputSize = 20;
constexpr double kInputHeight = 30;

std::string price(double value) {
    return util::NumberText::plainDecimal(value);
}

}  // namespace

ShopDialogUI::ShopDialogUI(const std::string& name, const char* backgroundSymbol,
                           platform::EventLoop& loop)
    : background_(platform::ArtLibrary::create(backgroundSymbol)),
      picture_(std::make_shared<LoaderBigImageUI>(loop)),
      name_(shell::DialogParts::lineText(kNameColour, kNameSize, platform::TextAlign::Center,
                                         kNameWidth, kNameHeight)),
      confirm_(platform::ArtLibrary::create("ConfirmBtn")),
      cancel_(platform::ArtLibrary::create("CancelBtn")) {
    setName(name);
    confirm_->setName(name + "QueDing");
    cancel_->setName(name + "QuXiao");
    // Changing a copy of the current format keeps the colour, size and alignment set above and
    // alters only the weight.
    platform::TextFormat bold = name_->defaultTextFormat();
    bold.bold = true;
    name_->setDefaultTextFormat(bold);
    // Has to come before the place calls, which add their offsets to the background's position.
    shell::DialogParts::addOnBackdrop(*this, shelter_, background_);
    place(*picture_, kPictureX, kPictureY);
    place(*name_, kNameX, kNameY);
    place(*options_, kOptionsX, kOptionsY);
}

// The parts are children of the dialog and not of the background, so the background's position is
// added by hand. A part does not follow if the background moves afterwards.
void ShopDialogUI::place(platform::DisplayObject& view, double dx, double dy) const {
    view.setPosition(background_->x() + dx, background_->y() + dy);
}

void ShopDialogUI::placeButtons() const {
    const double y = background_->y() + background_->height() - 2 * confirm_->height();
    // With a background 800 wide at x 100 and buttons 120 wide, confirm starts at 100 + 200 - 60 =
    // 240 and cancel at 100 + 600 - 60 = 640.
    const double quarter = background_->width() / 4;
    confirm_->setPosition(background_->x() + quarter - confirm_->width() / 2, y);
    cancel_->setPosition(background_->x() + 3 * quarter - cancel_->width() / 2, y);
}

bool ShopDialogUI::fillForItem(const entity::GameItemsEntity& item, const std::string& cdnUrl) {
    // Stored before the check, so after an item of id 0 getBiaoId returns 0 while the picture,
    // name and rows are still those of the earlier item.
    biaoId_ = item.getId();
    if (biaoId_ == 0) {
        return false;
    }
    fetchPicture(ShopPictures::bigItem(cdnUrl, item.getItemType(), item.getYuanXing(),
                                       item.getItemNumber()));
    showName(item.getItemName());
    // Without this the new options would be appended below those of the earlier item.
    options_->clearRadioBtn();
    // The option number belongs to the price and is not a running count: an item with only the two
    // 30-day prices gets rows 0 and 1 with the numbers 2 and 5. A gold price of 0 still makes a
    // row, a silver price of 0 does not.
    if (offersGold(item.getJiaGe1())) {
        options_->addContent(1, "7天-" + price(item.getJiaGe1()) + "金豆");
    }
    if (offersGold(item.getJiaGe2())) {
        options_->addContent(2, "30天-" + price(item.getJiaGe2()) + "金豆");
    }
    if (offersSilver(item.getSilverJiaGe1())) {
        options_->addContent(4, "7天-" + price(item.getSilverJiaGe1()) + "银豆");
    }
    if (offersSilver(item.getSilverJiaGe2())) {
        options_->addContent(5, "30天-" + price(item.getSilverJiaGe2()) + "银豆");
    }
    return true;
}

void ShopDialogUI::fetchPicture(const std::optional<entity::WuPinPicture>& picture) {
    if (picture) {
        picture_->showBigImage(picture->url, picture->storeName);
    } else {
        // Keeps the earlier picture from staying up beside the new name.
        picture_->removePicture();
    }
}

void ShopDialogUI::showName(const std::string& text) {
    name_->setText(text);
    // Added on each call, since PropBuyDiaUI::removeAllPic takes the name off between cards.
    addChild(name_);
}

void ShopDialogUI::removeIfShown(const platform::DisplayObject& view) {
    // Lets callers pass a part that may not be on the dialog; it is then left alone.
    if (view.parent() == this) {
        removeChild(&view);
    }
}

void ShopDialogUI::addParts(std::initializer_list<std::shared_ptr<platform::DisplayObject>> parts) {
    for (const auto& part : parts) {
        addChild(part);
    }
}

std::shared_ptr<platform::TextField> ShopDialogUI::label(double width, double height, double size) {
    return shell::DialogParts::lineText(kWhite, size, platform::TextAlign::Left, width, height);
}

}  // namespace zado::ui::shop

namespace zado::ui::shop {

std::shared_ptr<platform::TextField> ShopDialogUI::inputField(const std::string& name, double width,
                                                              std::size_t maxChars) {
    auto field = shell::FormTextInput::create(name, width, maxChars);
    // Only the text size is replaced, so the rest of the format stays as FormTextInput set it.
    platform::TextFormat format = field->defaultTextFormat();
    format.size = kInputSize;
    field->setDefaultTextFormat(format);
    field->setHeight(kInputHeight);
    return field;
}

}  // namespace zado::ui::shop
