/*
 * Draws a dimmed layer with a centred panel, and lets one box be reused for successive messages.
 * The constructor lays out the parts once; show replaces the text and raises the box, and the
 * close button detaches it.
 */
#include "zado/ui/community/ForumMessageBox.h"

#include "platform/display/Shape.h"
#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {
namespace {

constexpr double kBoxWidth = 240;
constexpr double kBoxHeight = 110;
constexpr uint32_t kShelter = 0x000000;
constexpr double kShelterAlpha = 0.3;
constexpr uint32_t kPanel = 0xF4F1E6;

}  // namespace

ForumMessageBox::ForumMessageBox() {
    setName("ForumMessageBox");
    // Added first so that the panel, texts and button lie above it.
    auto shelter = std::make_shared<platform::Shape>();
    shelter->graphics().beginFill(kShelter, kShelterAlpha);
    shelter->graphics().drawRect(0, 0, FamilyArt::kDesignWidth, FamilyArt::kDesignHeight);
    shelter->graphics().endFill();
    addChild(shelter);
    // The parts are direct children of the box, not of the panel, so each position adds left and
    // top itself. On a 480-wide design, left is (480 - 240) / 2 = 120.
    const double left = (FamilyArt::kDesignWidth - kBoxWidth) / 2;
    const double top = (FamilyArt::kDesignHeight - kBoxHeight) / 2;
    auto panel = std::make_shared<platform::Shape>();
    panel->graphics().beginFill(kPanel);
    panel->graphics().drawRoundRect(left, top, kBoxWidth, kBoxHeight, 8);
    panel->graphics().endFill();
    addChild(panel);
    auto title =
        FamilyArt::lineText(FamilyArt::kBlack, platform::TextAlign::Left, kBoxWidth - 40, 20);
    title->setText(kTitle);
    addChild(title)->setPosition(left + 10, top + 6);
    text_ = FamilyArt::lineText(FamilyArt::kBlack, platform::TextAlign::Center, kBoxWidth - 20, 40);
    text_->setName("forumMessageBoxText");
    addChild(text_)->setPosition(left + 10, top + 40);
    FamilyArt::button(
        *this, "SmallCloseBtn", left + kBoxWidth - 30, top + 4,
        [this] { FamilyArt::takeOff(*this); }, close_);
}

// Static because the parent needs the shared pointer, which must not be null.
void ForumMessageBox::show(platform::DisplayObjectContainer& parent,
                           const std::shared_ptr<ForumMessageBox>& box, std::string_view text) {
    box->text_->setText(text);
    FamilyArt::putOnTop(parent, box);
}

}  // namespace zado::ui::community
