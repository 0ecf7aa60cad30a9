/*
 * Stacks the figure panel from back to front: loaded background, built-in background, mask, figure
 * and pet. Either background can be the one on show, and the single mask shape goes to whichever
 * that is. The VIP mark is created with the rest but joins the panel only when setRenWu finds it
 * among the figure's parts. The figure's suit event is raised again as the panel's own.
 */
#include "zado/ui/wardrobe/LobbyRenWuFigureUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::wardrobe {

namespace {
using util::ZadoGameConst;
constexpr double kVipX = 8;
constexpr double kVipY = 94;
}  // namespace

LobbyRenWuFigureUI::LobbyRenWuFigureUI(const std::shared_ptr<killrw::RenWuUtil>& renWuUtil,
                                       platform::EventLoop& loop)
    : bgLoader_(std::make_shared<LoadLobbyRenWuBGUI>(loop)),
      defaultBackground_(platform::ArtLibrary::create("RenWuBGNormalPic")),
      mask_(platform::ArtLibrary::create("RenWuBGMaskMC")),
      renWuUI_(std::make_shared<RenWuUI>(renWuUtil, loop)),
      petHolder_(std::make_shared<PetFigureHolder>(loop)),
      vip_(platform::ArtLibrary::create("VipIconPic")) {
    setName("lobbyRenWuFigureUI");
    bgLoader_->setScale(kBackgroundScale, kBackgroundScale);
    addChild(bgLoader_);
    defaultBackground_->setName("defaultRenWuBG");
    defaultBackground_->setVisible(false);
    addChild(defaultBackground_);
    mask_->setName("renWuBGMask");
    addChild(mask_);
    bgLoader_->setMask(mask_);
    renWuUI_->setPosition(kFigureX, kMaleFigureY);
    renWuUI_->setScale(kFigureScale, kFigureScale);
    addChild(renWuUI_);
    addChild(petHolder_);
    vip_->setName("vipIcon");
    vip_->setPosition(kVipX, kVipY);
    changeSuit_ = renWuUI_->addEventListener(IS_CHANGE_SUIT_EVENT,
                                             [this] { dispatchEvent(IS_CHANGE_SUIT_EVENT); });
}

void LobbyRenWuFigureUI::setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag) {
    if (cdnUrl.empty() || beiJingId < 0) {
        removeRenWuBG();
        defaultBackground_->setVisible(true);
        // The mask is taken from the loader before the built-in picture gets it; the other branch
        // swaps it back in the same order.
        bgLoader_->setMask(nullptr);
        defaultBackground_->setMask(mask_);
        return;
    }
    if (ZadoGameConst::isReworkedBackground(beiJingId)) {
        beiJingId = ZadoGameConst::REGULAR_BGID;
        dispatchEvent(IS_CHANGE_SUIT_EVENT);
    }
    defaultBackground_->setVisible(false);
    defaultBackground_->setMask(nullptr);
    bgLoader_->setMask(mask_);
    // An id of 12 that is not replaced above gives "12.png", which ends both the address and the
    // store name.
    const std::string file = std::to_string(beiJingId) + ".png";
    bgLoader_->showRenWuBG(cdnUrl + ZadoGameConst::DJSCRENWUBBGPATH + "/" + file, loadFlag,
                           ZadoGameConst::djscRenWuBBgFolderName + "_" + file);
}

void LobbyRenWuFigureUI::removeRenWuBG() {
    bgLoader_->removeLoader();
    // Without forgetting the address, asking for the same background again with flag 0 would be
    // skipped and the panel would stay blank.
    bgLoader_->clearUrl();
}

void LobbyRenWuFigureUI::setRenWu(const std::string& cdnUrl, const RenWuUI::Parts& parts) {
    renWuUI_->createRenWu(cdnUrl, parts);
    renWuUI_->setY(parts[entity::kYuanXing] == 0 ? kMaleFigureY : kFemaleFigureY);
    // Removed on every call, so a mark from earlier parts does not linger, and a mark that is
    // still due returns in front.
    if (vip_->parent() == this) {
        removeChild(vip_.get());
    }
    if (parts[entity::kNeiShiPin] == entity::kVipMark) {
        addChild(vip_);
    }
}

}  // namespace zado::ui::wardrobe
