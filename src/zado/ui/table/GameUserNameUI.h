#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// A seat's player name across the top of the tile, in one colour and underline for the whole
// text, with the editor's mask button over it that tells a tap on the name from one elsewhere.
class GameUserNameUI : public platform::Sprite {
public:
    static constexpr double kWidth = 130;
    static constexpr double kHeight = 32;
    static constexpr uint32_t kRed = 0xFF0000;
    static constexpr uint32_t kPink = 0xED6C9E;
    static constexpr uint32_t kGreen = 0x60FF00;
    static constexpr uint32_t kWhite = 0xFFFFFF;

    GameUserNameUI();
    std::string className() const override { return "GameUserNameUI"; }

    // Voice variant: the colour follows the moderator flag ("1" red, "2" pink, "0" green on the
    // own seat and white elsewhere, any other flag keeps the last colour); never underlined.
    void setUIText(const std::string& name, bool underline, const std::string& familyNickname,
                   const std::string& gmFlg, int ownSeat);
    // Text variant: green on the own seat, white elsewhere, underlined with the flag.
    void setTextUsernameColor(const std::string& name, bool underline,
                              const std::string& familyNickname, int ownSeat);
    // The name shown when it was set as a player's name (the underline flag), else "".
    std::string getUserNameText() const;
    std::shared_ptr<platform::DisplayObject> getUserNameMaskPicBtn() const { return maskBtn_; }

    uint32_t color() const { return text_->defaultTextFormat().color; }
    bool underlined() const { return text_->defaultTextFormat().underline; }
    std::string text() const { return text_->text(); }

private:
    void show(const std::string& name, bool underline, uint32_t color);

    std::shared_ptr<platform::TextField> text_ = std::make_shared<platform::TextField>();
    std::shared_ptr<platform::DisplayObject> maskPic_;
    std::shared_ptr<platform::DisplayObject> maskBtn_;
    bool underline_ = false;
};

}  // namespace zado::ui::table
