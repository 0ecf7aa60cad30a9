#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::lobby {

// What the two password dialogs of password tables share: a translucent backdrop, the
// dialog's picture, the OK, cancel and close pictures and masked password fields. The close
// picture takes the dialog off its parent and leaves the fields as typed; OK and cancel do
// nothing by themselves: their owner binds its handling to them.
class ConfirmPasswdRoomForm : public platform::Sprite {
public:
    static constexpr double kBackgroundX = 77;
    static constexpr double kBackgroundY = 53;
    static constexpr double kButtonTop = 210;
    static constexpr double kAgreeX = 121;
    static constexpr double kNoAgreeX = 279;
    static constexpr double kCloseX = 357;
    static constexpr double kFieldWidth = 144;
    static constexpr double kFieldHeight = 20;
    static constexpr double kFieldTextSize = 12;

    // Empties every password field.
    virtual void clear() = 0;

    const std::shared_ptr<platform::DisplayObject>& getAgreeBtn() const { return agreeBtn_; }
    const std::shared_ptr<platform::DisplayObject>& getNoAgreeBtn() const { return noAgreeBtn_; }
    const std::shared_ptr<platform::DisplayObject>& getCloseBtn() const { return closeBtn_; }

protected:
    struct Look {
        std::string background;
        bool backgroundTakesTouches;
        double closeY;
    };
    explicit ConfirmPasswdRoomForm(const Look& look);

    // A typed field that shows "*" for each character, white bold text, added on top.
    std::shared_ptr<platform::TextField> addPasswdField(const std::string& name, double x, double y,
                                                        std::size_t maxChars);

private:
    std::shared_ptr<platform::DisplayObject> agreeBtn_;
    std::shared_ptr<platform::DisplayObject> noAgreeBtn_;
    std::shared_ptr<platform::DisplayObject> closeBtn_;
    platform::Subscription closeTap_;
};

}  // namespace zado::ui::lobby
