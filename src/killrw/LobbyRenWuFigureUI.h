#pragma once

#include <memory>
#include <optional>
#include <string>

#include "killrw/RenWuUI.h"
#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"

namespace killrw {

// The lobby's figure widget: the figure on its background, with the pet holder. Until the
// composer downloads backgrounds, parts and pets, it shows a drawn default background and the
// figure's stand-in, keeps what it was asked to show, and leaves the pet holder hidden (a pet
// shows once its parts have loaded). Event: "IsChangeSuitEvent" when a worn background is
// replaced by the stand-by one.
class LobbyRenWuFigureUI : public platform::Sprite {
public:
    static constexpr const char* IS_CHANGE_SUIT_EVENT = "IsChangeSuitEvent";
    static constexpr double kFigureX = 130;
    static constexpr double kMaleFigureY = 47;
    static constexpr double kFemaleFigureY = 60;
    static constexpr double kFigureScale = 2.4;

    explicit LobbyRenWuFigureUI(std::shared_ptr<RenWuUtil> renWuUtil);
    std::string className() const override { return "LobbyRenWuFigureUI"; }

    // loadFlag 2 reloads at once, 1 reloads the same address, 0 loads only a changed one.
    void setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag);
    void removeRenWuBG();
    // The background asked for (the stand-by one for a reworked id); none for the default.
    const std::optional<int>& backgroundId() const { return backgroundId_; }

    void setRenWu(const std::string& cdnUrl, const RenWuUI::Parts& parts);
    const RenWuUI& renWuUI() const { return *renWuUI_; }

    // An empty pet string removes the pet.
    void loadPetFigure(const std::string& cdnUrl, const std::string& petFigureStr, int motionType,
                       int motionNumber, int playType);
    void removePetFigure();
    void setPetLocal(double x, double y);
    void setPetScale(double x, double y);
    const std::string& petFigureStr() const { return petFigureStr_; }
    int petMotionNumber() const { return petMotionNumber_; }
    const platform::Sprite& petHolder() const { return *petHolder_; }

private:
    std::shared_ptr<platform::Sprite> defaultBackground_;
    std::shared_ptr<RenWuUI> renWuUI_;
    std::shared_ptr<platform::Sprite> petHolder_;
    std::optional<int> backgroundId_;
    std::string petFigureStr_;
    int petMotionNumber_ = -1;
};

}  // namespace killrw
