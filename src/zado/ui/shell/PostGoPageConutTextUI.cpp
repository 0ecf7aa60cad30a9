#include "zado/ui/shell/PostGoPageConutTextUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shell {

PostGoPageConutTextUI::PostGoPageConutTextUI()
    : background_(platform::ArtLibrary::create("PostGoPageConutBGPic")),
      goButtonPic_(std::make_shared<ThreeStatusWithNoteCommonBtnUI>(
          platform::ArtLibrary::create("GoPageBtnNormalPic"),
          platform::ArtLibrary::create("GoPageBtnNormalPic"),
          platform::ArtLibrary::create("GoPageBtnPressedPic"))) {
    shelter_->setName("shelter");
    shelterTap_ = shelter_->onTap([this] { dispatchEvent(kCloseEvent); });
    addChild(shelter_);

    background_->setPosition(0, (shelter_->height() - background_->height()) / 2);
    addChild(background_);

    inputText_->setName("inputText");
    inputText_->setPosition(background_->x() + 95, background_->y() + 27);
    inputText_->setWidth(350);
    inputText_->setHeight(40);
    platform::TextFormat format = DialogParts::format(0x000000, 30, platform::TextAlign::Center);
    format.font = "宋体";
    inputText_->setDefaultTextFormat(format);
    inputText_->setType(platform::TextField::Type::Input);
    inputText_->setSelectable(true);
    inputText_->setMaxChars(4);
    inputText_->setRestrict("0-9");
    addChild(inputText_);

    goButtonPic_->setName("goButtonPic");
    goButtonPic_->setPosition(background_->x() + 500, background_->y() + 18);
    addChild(goButtonPic_);
}

}  // namespace zado::ui::shell
