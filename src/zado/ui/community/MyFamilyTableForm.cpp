/*
 * Puts the member rows into a scroll box and passes their taps upward. A tap raises the event on
 * detail_, and this form raises it again on itself, so that listeners need not know the rows. They
 * then ask getChoseIndex which row was meant.
 */
#include "zado/ui/community/MyFamilyTableForm.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

MyFamilyTableForm::MyFamilyTableForm(platform::EventLoop& loop)
    : scrollBox_(std::make_shared<shell::ScrollBarTool>(
          platform::ArtLibrary::create("UpArrowPic"), platform::ArtLibrary::create("DownArrowPic"),
          platform::ArtLibrary::create("ScrollBarPic"), platform::ArtLibrary::create("ScrollBGPic"),
          kViewWidth, kViewHeight, loop)) {
    setName("myFamilyTableForm");
    addChild(scrollBox_);
    scrollBox_->setCartBody(detail_);
    rowTap_ = detail_->addEventListener(FamilyScreen::Events::kFamilyMember, [this] {
        dispatchEvent(FamilyScreen::Events::kFamilyMember);
    });
}

void MyFamilyTableForm::showTable(const std::vector<entity::ZadoFamilyMemberEntity>& list) {
    detail_->showTable(list);
    // Hands the same body over again after the rows change, since whether the bar shows depends on
    // their new height.
    scrollBox_->setCartBody(detail_);
}

}  // namespace zado::ui::community
