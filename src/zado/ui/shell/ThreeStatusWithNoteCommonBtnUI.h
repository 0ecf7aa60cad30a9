#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The shared picture button: one look at a time (normal, selected, pressed or disabled), with
// the note badge over the selected or pressed look. A tap while enabled shows the selected
// look and raises "CommonBtnClickEvent"; a disabled button raises nothing, though the plain
// tap still reaches listeners of the view. The pictures take no touches of their own.
class ThreeStatusWithNoteCommonBtnUI : public platform::Sprite {
public:
    using Picture = std::shared_ptr<platform::DisplayObject>;

    // All pictures but the normal one may be absent. With a disabled picture the button starts
    // disabled, showing it, until showNomalBtn.
    explicit ThreeStatusWithNoteCommonBtnUI(Picture nomalBtn, Picture selBtn = nullptr,
                                            Picture clickBtn = nullptr, Picture notePic = nullptr,
                                            Picture disBtn = nullptr);
    std::string className() const override { return "ThreeStatusWithNoteCommonBtnUI"; }

    // The button of two art symbols: the normal one, which also serves as the selected look,
    // and the pressed one.
    static std::shared_ptr<ThreeStatusWithNoteCommonBtnUI> fromSymbols(const std::string& normal,
                                                                       const std::string& pressed);

    // Shows the normal look and enables the button.
    void showNomalBtn();
    // Without the look's picture these do nothing.
    void showSelBtn();
    void showClickBtn();
    // Shows the disabled look and disables the button.
    void showDisBtn();

    bool getFlg() const { return flg_; }
    // Takes every look and the badge away.
    void removeAllBtn();

    // The tap handler the button installs on itself.
    void mouseClickBtn();
    // Handlers an owner may attach to press, pointer over and pointer out; each changes the
    // look only while enabled.
    void downBtn();
    void overBtn();
    void outBtn();

private:
    enum Look { kNormal, kSelected, kPressed, kNote, kDisabled, kLookCount };

    // Shows one look (with the badge over it when asked); false without its picture.
    bool showLook(Look look, bool withNote);

    std::array<Picture, kLookCount> pictures_;
    bool flg_ = false;
    platform::Subscription tap_;
};

}  // namespace zado::ui::shell
