/*
 * Lays a message and an underlined link over a stretched background; setMessage replaces the text
 * and the stored address, which the tap handler installed in the constructor reads at each tap.
 */
#include "zado/ui/shell/UpdateMessageSimUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/browser/Browser.h"
#include "zado/util/URLUtil.h"

namespace zado::ui::shell {

namespace {
constexpr double kMargin = 30;
constexpr double kMessageSize = 26;
constexpr double kLinkSize = 32;
constexpr uint32_t kMessageColor = 0xFFFFFF;
constexpr uint32_t kLinkColor = 0xFFD24A;

std::shared_ptr<platform::TextField> makeLine(const char* name, double size, uint32_t color,
                                              bool underline, double y, double height) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    platform::TextFormat format;
    format.size = size;
    format.color = color;
    format.underline = underline;
    format.align = platform::TextAlign::Center;
    // Set while the field is still empty, since a default format applies to text put in
    // afterwards.
    field->setDefaultTextFormat(format);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setSelectable(false);
    // 600 - 2 * 30 gives 540, which with x at 30 leaves equal margins on both sides.
    field->setWidth(UpdateMessageSimUI::kWidth - 2 * kMargin);
    field->setHeight(height);
    field->setPosition(kMargin, y);
    return field;
}

}  // namespace

// The message box spans y 30 to 150 and the link box 170 to 220, so both fit the height of 260
// without overlapping.
UpdateMessageSimUI::UpdateMessageSimUI()
    : message_(makeLine("updateMessageText", kMessageSize, kMessageColor, false, kMargin, 120)),
      link_(makeLine("updateLinkText", kLinkSize, kLinkColor, true, 170, 50)) {
    setName("updateMessageSimUI");
    auto background = addChild(platform::ArtLibrary::create("MessageSimBG"));
    background->setWidth(kWidth);
    background->setHeight(kHeight);
    addChild(message_);
    addChild(link_);
    link_->setText(kLinkText);
    linkTap_ = link_->onTap([this] {
        // Any other text the service sent stays unopened.
        if (platform::Browser::isWebUrl(downloadUrl_)) {
            util::URLUtil::openWindow(downloadUrl_, "_blank");
        }
    });
}

void UpdateMessageSimUI::setMessage(const std::string& message, const std::string& downloadUrl) {
    message_->setText(message);
    downloadUrl_ = downloadUrl;
    notice_.refresh();
}

}  // namespace zado::ui::shell
