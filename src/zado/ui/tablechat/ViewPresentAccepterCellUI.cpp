/*
 * Fills one row and changes its look by taking the background off, not by adding another picture.
 * The number and name are kept apart from the displayed line, so the list can read them on a tap.
 */
#include "zado/ui/tablechat/ViewPresentAccepterCellUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::tablechat {
namespace {

constexpr double kTextX = 5;
constexpr double kTextY = 25;

}  // namespace

ViewPresentAccepterCellUI::ViewPresentAccepterCellUI()
    : background_(platform::ArtLibrary::create("ViewAccepterCellBGPic")) {
    setName("viewPresentAccepterCellUI");
    setMouseChildren(false);
    background_->setName("ViewAccepterCellBGPic");
    text_->setPosition(kTextX, kTextY);
    addChild(text_);
    showViewAccepterCellBGPic();
}

void ViewPresentAccepterCellUI::setPlayerNumberAndName(const std::string& number,
                                                       const std::string& name) {
    selNumber_ = number;
    selName_ = name;
    text_->setText(number, name);
}

void ViewPresentAccepterCellUI::showViewAccepterCellBGPic() {
    if (background_->parent() != this) {
        // The text may already be a child, as it is in the constructor, so the background goes in
        // beneath it at index 0.
        addChildAt(background_, 0);
    }
}

void ViewPresentAccepterCellUI::showViewAccepterCellOverPic() {
    shell::DialogParts::detach(*background_);
}

// The line on screen stays, but ViewPresentAccepterListUI::pick ignores the row from here on.
void ViewPresentAccepterCellUI::initSelInfo() {
    selNumber_.clear();
    selName_.clear();
}

}  // namespace zado::ui::tablechat
