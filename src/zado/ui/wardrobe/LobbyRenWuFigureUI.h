#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/wardrobe/LoadLobbyRenWuBGUI.h"
#include "zado/ui/wardrobe/PetFigureHolder.h"
#include "zado/ui/wardrobe/RenWuUI.h"

namespace zado::ui::wardrobe {

// The lobby figure panel: the player's background cut to the panel's shape, the large figure,
// the VIP mark and the pet in front of the figure. The personal panel owns the only one; the
// wardrobe and the prop shop borrow it for their try-ons.
// Event: "IsChangeSuitEvent" when the figure draws the placeholder suit and when a reworked
// background is drawn as the regular one.
class LobbyRenWuFigureUI : public platform::Sprite {
public:
    static constexpr const char* IS_CHANGE_SUIT_EVENT = RenWuUI::IS_CHANGE_SUIT_EVENT;
    static constexpr double kFigureX = 130;
    static constexpr double kMaleFigureY = 47;
    static constexpr double kFemaleFigureY = 60;
    static constexpr double kFigureScale = 2.4;
    static constexpr double kBackgroundScale = 1.71;

    LobbyRenWuFigureUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                       platform::EventLoop& loop);
    std::string className() const override { return "LobbyRenWuFigureUI"; }

    // loadFlag as LoadLobbyRenWuBGUI takes it. No address or a negative id shows the built-in
    // default background.
    void setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag = 0);
    void removeRenWuBG();
    void setRenWu(const std::string& cdnUrl, const RenWuUI::Parts& parts);

    // The pet, in front of the figure.
    PetFigureHolder& pet() { return *petHolder_; }
    const PetFigureHolder& pet() const { return *petHolder_; }

    const RenWuUI& renWuUI() const { return *renWuUI_; }
    const LoadLobbyRenWuBGUI& backgroundLoader() const { return *bgLoader_; }
    const platform::DisplayObject& defaultBackground() const { return *defaultBackground_; }
    const platform::DisplayObject& backgroundMask() const { return *mask_; }
    bool showsVipMark() const { return vip_->parent() == this; }

private:
    std::shared_ptr<LoadLobbyRenWuBGUI> bgLoader_;
    std::shared_ptr<platform::DisplayObject> defaultBackground_;
    std::shared_ptr<platform::DisplayObject> mask_;
    std::shared_ptr<RenWuUI> renWuUI_;
    std::shared_ptr<PetFigureHolder> petHolder_;
    std::shared_ptr<platform::DisplayObject> vip_;
    platform::Subscription changeSuit_;
};

}  // namespace zado::ui::wardrobe
