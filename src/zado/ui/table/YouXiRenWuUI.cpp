/*
 * Draws one seat from children built once in the constructor and afterwards shown, hidden or
 * restacked. Marks, role icons and action buttons stay on the tile and switch their visible flag,
 * while the figure, VIP mark, chair frame, own marker and chair number are added and taken off, so
 * the getters test the flag for the first group and the parent for the second. The choices hang on
 * ownSeat_, renWuStr_, card_ and siWang_, which initPic sets back for an empty seat. setIsIchair
 * has to come before setUserNameText and removeChair, as both read the own seat when called.
 */
#include "zado/ui/table/YouXiRenWuUI.h"

#include <string_view>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/entity/FigureDescriptor.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/ui/table/TableViews.h"
#include "zado/ui/tablechat/AnimationAddress.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

using platform::ArtLibrary;
using util::ZadoGameConst;

constexpr double kBGX = 9;
constexpr double kBGY = 11;
constexpr double kBGScaleX = 1.43;
constexpr double kBGScaleY = 1.41;
// The mask starts one unit inside the background's corner (10 against 9, 12 against 11), so the
// figure is cut just within the picture.
constexpr double kMaskX = 10;
constexpr double kMaskY = 12;
constexpr double kFigureX = 30;
constexpr double kFigureY = 50;
constexpr double kFigureScale = 1.55;
constexpr double kGradeX = 2;
constexpr double kGradeY = 48;
constexpr double kFangZhuX = 126;
constexpr double kFangZhuY = 10;
constexpr double kKongZhenX = 73;
constexpr double kKongZhenY = 178;
// Used with a minus sign: the clip starts 43 to the left of the tile's edge.
constexpr double kPkOutside = 43;
constexpr double kPkY = 90;
constexpr double kKuLouX = 55;
constexpr double kKuLouY = 80;
constexpr double kDeadX = 28;
constexpr double kDeadY = 22;
constexpr double kRoleX = 122;
constexpr double kRoleY = 156;
constexpr double kBiaoQingX = 8;
constexpr double kBiaoQingY = 15;
constexpr double kBiaoQingScale = 1.3;
constexpr double kLaBaX = 128;
constexpr double kLaBaY = 42;
// Comes to 103 + 30 = 133; buttons of different heights share this middle line.
constexpr double kButtonCentreY = 206.0 / 2 + 30;
constexpr double kNameX = 38;
constexpr double kNameY = 7;
constexpr double kCornerSide = 42;
constexpr double kMobileDrop = 4;
constexpr double kVipX = 8;
constexpr double kVipY = 94;
// The seat's pet sits inside the figure widget, behind the figure, shouting in portrait.
constexpr double kPetY = 120;
constexpr double kPetScale = 0.8;
// Starts each seat's pet at a frame of its own, so a full table does not move in step.
constexpr int kPetPlayRandom = 2;

// Indexed by role, the number in the card code: card "2" takes the third icon.
constexpr std::array<const char*, YouXiRenWuUI::kRoleCount> kRoleIcons = {
    "PingMingIconMC", "ShaShouIconMC", "JingChaIconMC", "YiShengIconMC", "JuJiShouIconMC"};

struct ActionArt {
    const char* symbol;
    std::string_view event;
};
// Indexed by ActionBtn, so the order has to follow the enum. ZevEdu and ZiSha share one picture
// and one event, so a listener cannot tell the two apart by the event.
constexpr std::array<ActionArt, YouXiRenWuUI::kActionCount> kActions = {{
    {"TouPiaoPic", TableScreen::Events::kVoteTapped},
    {"YanRenPic", TableScreen::Events::kCheckTapped},
    {"ZevEduPic", TableScreen::Events::kZadoTapped},
    {"ZevEduPic", TableScreen::Events::kZadoTapped},
    {"ZhaZhenPic", TableScreen::Events::kBombTapped},
    {"AnShaPic", TableScreen::Events::kSnipeTapped},
}};

std::shared_ptr<platform::DisplayObject> placed(const std::string& symbol, double x, double y) {
    auto view = ArtLibrary::create(symbol);
    view->setPosition(x, y);
    return view;
}

std::shared_ptr<platform::MovieClip> clipAt(const std::string& symbol, double x, double y) {
    auto clip = TableViews::clipOf(symbol);
    clip->setPosition(x, y);
    return clip;
}

// A card code "0" to "4" as its role index, or -1 for any other text.
int roleOf(const std::string& card) {
    for (int role = 0; role < YouXiRenWuUI::kRoleCount; ++role) {
        // Compares whole texts, so "03" or "3 " gives -1 where parsing a number would accept it.
        if (card == std::to_string(role)) {
            return role;
        }
    }
    return -1;
}

}  // namespace

// Children are added from back to front, so the order of the addChild calls is the stacking order.
// The figure, VIP mark, own marker, chair frame and chair number are made here but put on later,
// by the methods that show them.
YouXiRenWuUI::YouXiRenWuUI(int seat, std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                           const util::TableVariant::Traits& variant, platform::EventLoop& loop)
    : seat_(seat),
      voice_(variant.voiceRoom),
      chairBG_(std::make_shared<ChairBGUI>(seat)),
      renWuBG_(std::make_shared<LoadGameRenWuSBGUI>(loop)),
      renWuMask_(placed("RenWuMask", kMaskX, kMaskY)),
      renWu_(std::make_shared<wardrobe::RenWuUI>(std::move(renWuUtil), loop)),
      fangZhu_(placed("FangZhuPic", kFangZhuX, kFangZhuY)),
      kongZhen_(placed("KongZhenPic", kKongZhenX, kKongZhenY)),
      pk_(clipAt("PkMC", -kPkOutside, kPkY)),
      kuLou_(placed("KuLouPic", kKuLouX, kKuLouY)),
      dead_(clipAt("DeadAnimateMC", kDeadX, kDeadY)),
      biaoQing_(std::make_shared<tablechat::BiaoQingUI>(loop)),
      laBa_(clipAt("LaBaPic", kLaBaX, kLaBaY)),
      xuanZe_(placed("XuanZeBian", 0, 0)),
      chairFrame_(placed("ChairBGPic", 0, 0)),
      ownMarker_(placed("ChairPressedPic", 0, 0)),
      vip_(placed("VipIconPic", kVipX, kVipY)) {
    const bool mobile = util::ApplicationConst::CLIENTTYPE == "mobile";
    setName("seat" + std::to_string(seat));
    chairBG_->setChairPic(ChairBGUI::kEmpty);
    addChild(chairBG_);
    renWuBG_->setPosition(kBGX, kBGY);
    renWuBG_->setScale(kBGScaleX, kBGScaleY);
    addChild(renWuBG_);
    addChild(renWuMask_);
    renWu_->setPosition(kFigureX, kFigureY);
    renWu_->setScale(kFigureScale, kFigureScale);
    // The mask is a child of the tile rather than of the figure, so it keeps its place while the
    // figure comes and goes.
    renWu_->setMask(renWuMask_);
    renWu_->pet().setPetLocal(0, kPetY);
    renWu_->pet().setPetScale(kPetScale, kPetScale);
    TableViews::letTapsThrough(*renWu_);
    grade_->setPosition(kGradeX, kGradeY);
    TableViews::letTapsThrough(*grade_);
    addChild(grade_);
    for (const auto& mark : {fangZhu_, kongZhen_, std::shared_ptr<platform::DisplayObject>(pk_),
                             kuLou_, std::shared_ptr<platform::DisplayObject>(dead_)}) {
        addChild(mark);
    }
    for (int role = 0; role < kRoleCount; ++role) {
        roleIcons_[role] = clipAt(kRoleIcons[role], kRoleX, kRoleY);
        addChild(roleIcons_[role]);
    }
    biaoQing_->setPosition(kBiaoQingX, kBiaoQingY);
    biaoQing_->setScale(kBiaoQingScale, kBiaoQingScale);
    addChild(biaoQing_);
    addChild(laBa_);
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        auto& btn = actionBtns_[i];
        btn = ArtLibrary::create(kActions[i].symbol);
        // Seat 3 gives "YanRenPic3". The two ZevEduPic buttons of a seat get the same name, so
        // find them by ActionBtn and not by name.
        btn->setName(std::string(kActions[i].symbol) + std::to_string(seat));
        // Centred on the tile's width: a button 100 wide stands at (174 - 100) / 2 = 37.
        btn->setPosition((kWidth - btn->width()) / 2, kButtonCentreY - btn->height() / 2);
        btn->setVisible(false);
        addChild(btn);
        actionTaps_[i] = btn->onTap([this, event = kActions[i].event] {
            // Raised before the event, so a listener already finds getClickFlg() true. It stays up
            // until setClickFlg or initPic lowers it.
            clickFlg_ = true;
            dispatchEvent(event);
        });
    }
    TableViews::letTapsThrough(*xuanZe_);
    addChild(xuanZe_);
    name_->setPosition(kNameX, kNameY + (mobile ? kMobileDrop : 0));
    addChild(name_);
    TableViews::letTapsThrough(*chairFrame_);
    chairId_->setPosition((kCornerSide - GameChairIdUI::kWidth) / 2,
                          (kCornerSide - GameChairIdUI::kHeight) / 2 + (mobile ? kMobileDrop : 0));
    // Seats count from 0 in the code and from 1 on the tile: seat 15 shows "16".
    chairId_->setUIText(std::to_string(seat + 1));
    nameTap_ = name_->getUserNameMaskPicBtn()->onTap([this] { viewRenWuDialog(); });
    biaoQingOver_ = biaoQing_->addEventListener(tablechat::BiaoQingUI::BIAO_QING_OVER, [this] {
        biaoQing_->removeAllBiaoQing();
        // A seat that died while the emote played keeps its figure off; showKuLou has set siWang_
        // to 1 by then.
        if (siWang_ == 0) {
            showFigure();
        }
    });
    // Runs once the children are built, because the reset reaches into the marks, role icons,
    // emote, name and chair.
    initPic();
    // A new tile differs from a reset one only in its death animation: shown, still on frame 1.
    dead_->gotoAndStop(1);
    dead_->setVisible(true);
}

void YouXiRenWuUI::setUserNameText(const std::string& name, bool underline,
                                   const std::string& familyNickname, const std::string& gmFlg) {
    const std::string shownName = util::ChatUtil::getChatToFilter(name);
    const std::string shownNickname = util::ChatUtil::getChatToFilter(familyNickname);
    // Worked out at each call and not kept: a later setIsIchair does not change a name already
    // set.
    const int own = isOwnSeat() ? 1 : 0;
    // gmFlg reaches the name only in a voice room; the other style takes no such flag.
    if (voice_) {
        name_->setUIText(shownName, underline, shownNickname, gmFlg, own);
    } else {
        name_->setTextUsernameColor(shownName, underline, shownNickname, own);
    }
}

void YouXiRenWuUI::setRenWu(const std::string& cdnUrl, const std::string& renWuStr) {
    // initPic clears renWuStr_, so a string equal to the last one is built anew after a reset.
    if (renWuStr.empty() || renWuStr == renWuStr_) {
        return;
    }
    renWuStr_ = renWuStr;
    const auto seatFigure = entity::SeatFigure::read(renWuStr_);
    const entity::FigureValues& values = seatFigure->values;
    showRenWuBG(cdnUrl, values[entity::kBeiJing]);
    renWu_->createRenWu(cdnUrl, entity::partsOf(values));
    showFigure();
    petText_ = seatFigure->petFigureStr;
    renWu_->pet().loadPetFigure(cdnUrl, petText_, ZadoGameConst::PET_MOTION_TYPE_PORTRAIT,
                                ZadoGameConst::PET_PORTRAIT_MOTION_NUMBER_SHOUT, kPetPlayRandom);
    TableViews::takeOff(vip_);
    if (values[entity::kNeiShiPin] == entity::kVipMark) {
        // Added last, so it stands above the children on the tile at that moment; a later
        // removeChair stacks the frame, name and number over it.
        addChild(vip_);
    }
}

void YouXiRenWuUI::showRenWuBG(const std::string& cdnUrl, int bgId) {
    const std::optional<int> id = ZadoGameConst::backgroundIdToFetch(cdnUrl, bgId);
    // Returns before the loader is cleared, so the present background stays when there is nothing
    // to fetch.
    if (!id) {
        return;
    }
    renWuBG_->removeLoader();
    // The same file name ends both the address and the store name: id 12 gives "12.jpg" in each.
    const std::string file = std::to_string(*id) + ".jpg";
    renWuBG_->showRenWuBG(cdnUrl + ZadoGameConst::GAMERENWUSBGPATH + "/" + file,
                          ZadoGameConst::gameRenWuSBgFolderName + "_" + file);
}

void YouXiRenWuUI::showGrade(int grade) {
    grade_->showIcon(grade);
}

// Stacks the frame lowest, then the name, the own marker if this is the own seat, and the number
// on top. The marker is taken off otherwise, as the tile may still carry it from before.
void YouXiRenWuUI::removeChair() {
    chairBG_->setChairPic(ChairBGUI::kPlain);
    if (isOwnSeat()) {
        TableViews::stackOnTop(*this, {chairFrame_, name_, ownMarker_, chairId_});
    } else {
        TableViews::takeOff(ownMarker_);
        TableViews::stackOnTop(*this, {chairFrame_, name_, chairId_});
    }
}

// Passes through the occupied look to bring the name to the top, then takes the frame and number
// off again. The own marker stays on if ownSeat_ still names this seat.
void YouXiRenWuUI::showChair() {
    removeChair();
    TableViews::takeOff(chairFrame_);
    chairBG_->setChairPic(ChairBGUI::kEmpty);
    TableViews::takeOff(chairId_);
}

void YouXiRenWuUI::initPic() {
    card_ = "-1";
    // Has to come before setUserNameText and showChair, which would otherwise still treat the tile
    // as the player's own.
    ownSeat_ = -1;
    // An empty string also marks the seat as unoccupied for setXuanZeStatus.
    renWuStr_.clear();
    renWuBG_->removeLoader();
    takeFigureOff();
    setUserNameText("", false, "", "0");
    TableViews::takeOff(ownMarker_);
    hideRoleIcons();
    selected_ = false;
    xuanZe_->setVisible(false);
    kuLou_->setVisible(false);
    siWang_ = 0;
    hidePkMC();
    // Hidden so that the next showKuLou plays the death animation; it does so only when the clip
    // is not visible.
    dead_->setVisible(false);
    removeLaBa();
    grade_->removeAllPic();
    kongZhen_->setVisible(false);
    biaoQing_->removeAllBiaoQing();
    fangZhu_->setVisible(false);
    clickFlg_ = false;
    showChair();
}

void YouXiRenWuUI::setXuanZeStatus(bool selected) {
    selected_ = selected;
    xuanZe_->setVisible(false);
    // A figure string means an occupied seat, marked by the selection frame; without one the chair
    // itself changes its look.
    if (!renWuStr_.empty()) {
        xuanZe_->setVisible(selected);
        return;
    }
    TableViews::takeOff(chairFrame_);
    const int look = chairBG_->getFlg();
    // Only the empty and pressed looks swap with each other; a chair in another look, such as
    // kPlain, keeps it.
    if (look == ChairBGUI::kEmpty || look == ChairBGUI::kPressed) {
        chairBG_->setChairPic(selected ? ChairBGUI::kPressed : ChairBGUI::kEmpty);
    }
}

void YouXiRenWuUI::showKuLou() {
    kuLou_->setVisible(false);
    siWang_ = 0;
    renWuBG_->removeLoader();
    takeFigureOff();
    kuLou_->setVisible(true);
    // A repeated call on a dead seat leaves the clip where it is instead of playing the death
    // again.
    if (!dead_->visible()) {
        dead_->setVisible(true);
        dead_->gotoAndPlay(1);
    }
    siWang_ = 1;
    kongZhen_->setVisible(false);
}

void YouXiRenWuUI::showCard(bool animate) {
    hideRoleIcons();
    // A card such as "-1" has no role, so the icons hidden above stay hidden and none is shown.
    const int role = roleOf(card_);
    if (role < 0) {
        return;
    }
    auto& icon = roleIcons_[role];
    icon->setVisible(true);
    if (animate) {
        icon->gotoAndPlay(1);
    } else {
        TableViews::stopOnLastFrame(*icon);
    }
}

std::string YouXiRenWuUI::cardShown() const {
    // Reads the icons and not card_, so a card that was set but not yet shown gives "".
    for (int role = 0; role < kRoleCount; ++role) {
        if (roleIcons_[role]->visible()) {
            return std::to_string(role);
        }
    }
    return "";
}

void YouXiRenWuUI::playPkMC() {
    // A repeated call does not throw a visible clip back to frame 1; hidePkMC has to come between
    // two plays.
    if (pk_->visible()) {
        return;
    }
    pk_->setVisible(true);
    pk_->gotoAndPlay(1);
}

void YouXiRenWuUI::hidePkMC() {
    pk_->setVisible(false);
    pk_->gotoAndStop(1);
}

// Unlike playPkMC, starts over from frame 1 on each call, even when the clip is already visible.
void YouXiRenWuUI::showLaBa() {
    laBa_->gotoAndStop(1);
    laBa_->setVisible(true);
    laBa_->gotoAndPlay(1);
}

void YouXiRenWuUI::removeLaBa() {
    laBa_->gotoAndStop(1);
    laBa_->setVisible(false);
}

void YouXiRenWuUI::playBiaoQing(const std::string& cdnUrl, const std::string& biaoQing) {
    const auto address = tablechat::AnimationAddress::emote(cdnUrl, biaoQing);
    // Checked before the figure goes off: with no emote to play, no end event would come to put it
    // back.
    if (!address) {
        return;
    }
    takeFigureOff();
    biaoQing_->playBiaoQing(address->url, address->storeName);
}

void YouXiRenWuUI::showBtn(ActionBtn btn) {
    actionBtns_[index(btn)]->setVisible(true);
}

void YouXiRenWuUI::removeBtn(ActionBtn btn) {
    actionBtns_[index(btn)]->setVisible(false);
}

// Hides the buttons only; they remain children and keep their tap handlers for the next showBtn.
void YouXiRenWuUI::removeAllBtn() {
    for (const auto& btn : actionBtns_) {
        btn->setVisible(false);
    }
}

void YouXiRenWuUI::viewRenWuDialog() {
    // Also reached by a tap on the name. After initPic the name is empty, so an empty seat raises
    // nothing.
    if (!getUserNameText().empty()) {
        dispatchEvent(OVER_GAME_USER_NAME);
    }
}

// The VIP mark goes with the figure. showFigure calls this too, so setRenWu has to add the mark
// after showFigure.
void YouXiRenWuUI::takeFigureOff() {
    TableViews::takeOff(renWu_);
    TableViews::takeOff(vip_);
}

void YouXiRenWuUI::showFigure() {
    takeFigureOff();
    // The index is read after the figure is off, so it is not counted: with the mask at 2, the
    // figure goes in at 3, above the background and below the grade and marks.
    addChildAt(renWu_, static_cast<std::size_t>(getChildIndex(renWuMask_.get())) + 1);
}

void YouXiRenWuUI::hideRoleIcons() {
    for (const auto& icon : roleIcons_) {
        // Every seat reset hides the icons again: one already hidden at its end is left so.
        const bool atRest =
            !icon->visible() && !icon->isPlaying() && icon->currentFrame() == icon->totalFrames();
        if (!atRest) {
            // The last frame is part of the rest test above, so an icon hidden here passes it on
            // the next reset.
            TableViews::stopOnLastFrame(*icon);
            icon->setVisible(false);
        }
    }
}

}  // namespace zado::ui::table
