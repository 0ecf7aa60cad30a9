/*
 * Builds the table's function menu in one of two layouts, chosen once in the constructor. Each
 * layout positions its entries from the edges of those placed before, so the order of the build
 * steps matters. Entries with two looks are GameBtnMenuEntry objects that put one look at a time
 * on the stage, and the show methods switch between them. refresh_ and qieMai_ exist only in the
 * voice layout and music_ only in the text layout, so their methods check for null. magic_,
 * ownerKick_ and voteKick_ must be built by both layouts, because the header's methods use them
 * unchecked.
 */
#include "zado/ui/table/GameBtnMenuUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/ui/shell/ShellArt.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

using View = std::shared_ptr<platform::DisplayObject>;
using Button = shell::ThreeStatusWithNoteCommonBtnUI;

constexpr double kEntryGap = 28;
constexpr double kColumnGap = 8;
constexpr double kTextColumnGap = 15;

View named(View view, const std::string& name) {
    view->setName(name);
    return view;
}

View art(const std::string& symbol) {
    return named(platform::ArtLibrary::create(symbol), symbol);
}

// The first five voice entries are drawn in device pixels on the device screen types.
bool deviceArt() {
    // An empty type and "iphoneX" use the design art; another value, such as "iphone4", uses the
    // device art.
    const std::string& type = util::ZadoGameConst::SCREEN_TYPE;
    return !type.empty() && type != "iphoneX";
}

View voiceArt(const std::string& designSymbol, const std::string& deviceSymbol) {
    if (!deviceArt()) {
        return art(designSymbol);
    }
    // The picture keeps the design symbol as its name, so a view is named alike whichever art is
    // used.
    return named(shell::ShellArt::createScaledBack(deviceSymbol), designSymbol);
}

double rightOf(const platform::DisplayObject& view) {
    return view.x() + view.width();
}

double bottomOf(const platform::DisplayObject& view) {
    return view.y() + view.height();
}

}  // namespace

GameBtnMenuUI::GameBtnMenuUI(const util::TableVariant::Traits& variant) {
    if (variant.voiceRoom) {
        buildVoice();
    } else {
        buildText();
    }
}

std::unique_ptr<GameBtnMenuEntry> GameBtnMenuUI::entry(View enabled, View disabled) {
    return std::make_unique<GameBtnMenuEntry>(*this, std::move(enabled), std::move(disabled));
}

// The handler holds only a view of the event name, so its characters must outlive the
// subscription. String constants meet this; a temporary string would not.
void GameBtnMenuUI::raiseOnTap(const View& view, std::string_view event) {
    taps_.push_back(view->onTap([this, event] { dispatchEvent(event); }));
}

void GameBtnMenuUI::buildVoice() {
    shell::NamedSymbol::place(*this, "GameBtnMenuBGPic")->setMouseEnabled(false);
    const bool device = deviceArt();
    const bool iphone4 = util::ZadoGameConst::SCREEN_TYPE == "iphone4";

    // Makes a new picture on every call, so the normal symbol passed twice below gives the button
    // two separate objects.
    const auto scaled = [device](const std::string& symbol) {
        return device ? shell::ShellArt::createScaledBack(symbol)
                      : platform::ArtLibrary::create(symbol);
    };
    refresh_ = std::make_shared<Button>(
        scaled(device ? "RefreshIosNormalBtnPic" : "ShuaXinYuYinPic"),
        scaled(device ? "RefreshIosNormalBtnPic" : "ShuaXinYuYinPic"),
        scaled(device ? "RefreshIosPressedBtnPic" : "ShuaXinYuYinOverPic"), nullptr,
        scaled(device ? "RefreshIosDisBtnPic" : "ShuaXinYuYinDisPic"));
    refresh_->setName("ShuaXinYuYinPic");
    refresh_->setPosition(40, iphone4 ? 2 : 9);
    addChild(refresh_);

    magic_ =
        entry(voiceArt("MoFaPic", "MoFaIosBtn"), voiceArt("MoFaDisabledPic", "MoFaIosDisabledPic"));
    // placeAt moves both looks, so switching between them later does not shift the entry.
    magic_->placeAt(rightOf(*refresh_) + kEntryGap, refresh_->y());
    magic_->showDisabled();

    // Placed from layoutLook, the disabled look here, so its position does not depend on which
    // look is showing.
    auto spectators = voiceArt("PangGuanZheBtnPic", "PangGuanZheIosBtn");
    spectators->setPosition(rightOf(magic_->layoutLook()) + kEntryGap, refresh_->y());
    addChild(spectators);
    raiseOnTap(spectators, kPangGuanZheEvent);

    // With a refresh button 80 high, the second row starts at 9 + 80 + 20 = 109, or at 2 + 80 - 3
    // = 79 on "iphone4".
    const double row2 = bottomOf(*refresh_) + (iphone4 ? -3 : 20);
    ownerKick_ = entry(voiceArt("FangZhuKickPic", "FangZhuKickIosBtn"),
                       voiceArt("FangZhuKickSelPic", "FangZhuKickDisBtn"));
    ownerKick_->placeAt(40, row2);
    ownerKick_->showDisabled();

    auto queue = voiceArt("PaiMaiInfoBtn", "PaimaiIosBtn");
    queue->setPosition(rightOf(*ownerKick_->enabled()) + kEntryGap, row2);
    addChild(queue);
    raiseOnTap(queue, kPaiMaiInfoEvent);

    // The right column starts here at x 424 and uses the design art on every screen type. Each
    // item hangs 8 below the enabled look above it: a vote picture 70 high puts the next entry at
    // 5 + 70 + 8 = 83.
    voteKick_ = entry(art("KickPlayerPic"), art("KickPlayerUnablePic"));
    voteKick_->placeAt(424, 5);
    voteKick_->showDisabled();

    qieMai_ = entry(art("QieMaiBtn"), art("QieMaiUnablePic"));
    qieMai_->placeAt(424, bottomOf(*voteKick_->enabled()) + kColumnGap);
    qieMai_->showDisabled();
    raiseOnTap(qieMai_->enabled(), kQieMaiEvent);

    exit_->setPosition(424, bottomOf(*qieMai_->enabled()) + kColumnGap);
    addChild(exit_);
}

void GameBtnMenuUI::buildText() {
    auto background = shell::NamedSymbol::place(*this, "GameBtnMenuBGTextPic");
    background->setMouseEnabled(false);

    auto close = art("MsgConfirmCloseBtnPic");
    close->setPosition(rightOf(*background) - close->width() / 2, background->y() - 20);
    addChild(close);
    raiseOnTap(close, kCloseEvent);

    auto magicBtn = Button::fromSymbols("MagicBtnNormalPic", "MagicBtnPressedPic");
    magicBtn->setName("MagicBtnNormalPic");
    magic_ = entry(magicBtn, art("TextMagicDisableBtnPic"));
    // Only positioned here: neither look joins the menu until showMoFaBtn or showMoFaUnableBtn is
    // called. The position is needed at once, since the next button is placed below magicBtn; at
    // 60 high, that is 30 + 60 + 15 = 105.
    magic_->placeAt(15, 30);

    auto spectators =
        Button::fromSymbols("PangGuanZheNormalBtnTextPic", "PangGuanZhePressedBtnTextPic");
    spectators->setName("PangGuanZheNormalBtnTextPic");
    spectators->setPosition(15, bottomOf(*magicBtn) + kTextColumnGap);
    addChild(spectators);
    raiseOnTap(spectators, kPangGuanZheEvent);

    auto musicOff = Button::fromSymbols("CloseMusicBtnNormalPic", "CloseMusicBtnPressedPic");
    musicOff->setName("CloseMusicBtnNormalPic");
    auto musicOn = Button::fromSymbols("OpenMusicBtnNormalPic", "OpenMusicBtnPressedPic");
    musicOn->setName("OpenMusicBtnNormalPic");
    // The entry's constructor turns off taps on its second look, so musicOn has to be enabled
    // again after this line, not before.
    music_ = entry(musicOff, musicOn);
    // As with the magic entry, nothing shows until showBgMusic picks a look.
    music_->placeAt(19, bottomOf(*spectators) + kTextColumnGap);
    // Both music looks take taps, unlike a disabled picture.
    musicOn->setMouseEnabled(true);
    raiseOnTap(musicOff, TableScreen::Events::kMusicOffTapped);
    raiseOnTap(musicOn, TableScreen::Events::kMusicOnTapped);

    ownerKick_ = entry(art("TextFangzhuKickBtn"), art("TextFangzhuDisableBtn"));
    ownerKick_->placeAt(19, bottomOf(*musicOff) + kTextColumnGap);
    ownerKick_->showDisabled();

    voteKick_ = entry(art("KickPlayerPic"), art("KickPlayerUnablePic"));
    voteKick_->placeAt(19, bottomOf(*ownerKick_->enabled()) + kTextColumnGap);
    voteKick_->showDisabled();

    // exit_ is created with the menu itself, so either layout only has to place and add it.
    exit_->setPosition(19, bottomOf(*voteKick_->enabled()) + kTextColumnGap);
    addChild(exit_);
}

void GameBtnMenuUI::showRefreshBtn(int flag) {
    if (!refresh_) {
        return;
    }
    if (flag == 0) {
        refresh_->showNomalBtn();
    } else {
        refresh_->showDisBtn();
    }
}

void GameBtnMenuUI::showQieMaiBtn() {
    if (qieMai_) {
        qieMai_->showEnabled();
    }
}

void GameBtnMenuUI::showQieMaiUnableBtn() {
    if (qieMai_) {
        qieMai_->showDisabled();
    }
}

void GameBtnMenuUI::showBgMusic(bool playing) {
    if (!music_) {
        return;
    }
    if (playing) {
        music_->showEnabled();
    } else {
        music_->showDisabled();
    }
}

void GameBtnMenuUI::closeGameBtnMenuUI() {
    shell::DialogParts::detach(*this);
}

}  // namespace zado::ui::table
