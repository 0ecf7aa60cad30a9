/*
 * Shows an item's description, masked and bracketed, in a single multi-line text field.
 */
#include "zado/ui/wardrobe/WuPinMiaoShuUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::wardrobe {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kTextSize = 18;

}  // namespace

WuPinMiaoShuUI::WuPinMiaoShuUI()
    : field_(shell::DialogParts::lineText(kWhite, kTextSize, platform::TextAlign::Left, kWidth,
                                          kHeight)) {
    field_->setMultiline(true);
    field_->setWordWrap(false);
    addChild(field_);
}

void WuPinMiaoShuUI::setUIText(std::string_view description) {
    // The empty text is handled apart so that the field does not show "()". Masking comes first,
    // and the brackets are put round its result.
    field_->setText(description.empty() ? std::string()
                                        : "(" + util::ChatUtil::getChatToFilter(description) + ")");
}

}  // namespace zado::ui::wardrobe
