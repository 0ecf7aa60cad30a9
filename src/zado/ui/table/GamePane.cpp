/*
 * Builds and drives the table screen: a grid of seat tiles with overlays and name buttons above
 * them, a band of speaking, gift and start controls below, and the pickers and confirmations laid
 * over both. Taps leave as named events through raise(); calls coming in fill, show or hide the
 * views. The constructor creates the views once, and later calls toggle their visibility or attach
 * and detach them. A seat number from outside is range checked, so one beyond the grid reaches no
 * tile. The voice and text rooms share the code and part ways on voice_.
 */
#include "zado/ui/table/GamePane.h"

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/GameRoomBGUI.h"
#include "zado/ui/table/TableViews.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/NumberText.h"
#include "zado/util/TableVariant.h"
#include "zado/util/TextParts.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/util/ZadoTextGameConst.h"

namespace zado::ui::table {
namespace {

using platform::ArtLibrary;
using shell::DialogParts;
constexpr platform::TextAlign kLeft = platform::TextAlign::Left;
using util::ZadoGameConst;
using ActionBtn = YouXiRenWuUI::ActionBtn;

constexpr double kDesignWidth = 720;
constexpr double kDesignHeight = 1280;
// Four columns of 175 that start at 8 end at 708, which keeps a row inside the 720 wide design.
constexpr double kSeatStepX = 175;
constexpr double kSeatStepY = 247;
constexpr double kSeatLeft = 8;
constexpr int kSeatColumns = 4;
constexpr double kNameBtnDX = 40;
constexpr double kNameBtnDY = 4;
constexpr double kMenuX = 5;
constexpr double kVoiceMenuY = 1045;
constexpr double kTextMenuY = 505;
constexpr double kTimeX = 168;
constexpr double kTimeY = 1010;
constexpr double kVoiceMagicGap = 28;
constexpr double kTextMagicGap = 15;
constexpr double kTextMenuBtnX = 15;
constexpr double kTextMenuBtnY = 1053;
constexpr double kGameSetFormY = 1065;
constexpr double kQueueBtnX = 185;
constexpr double kQueueBtnY = 1057;
constexpr double kVoicePresentX = 185;
constexpr double kVoicePresentY = 1155;
constexpr double kTextPresentX = 15;
constexpr double kTextPresentY = 1110;
constexpr double kVideoX = 22;
constexpr double kVideoY = 1057;
constexpr double kFaYanZhongX = 152;
constexpr double kFaYanZhongY = 1075;
constexpr double kSayNameX = 45;
// The Android positions of both text lines lie two units higher than those of the other clients.
constexpr double kSayNameAndroidY = 1196;
constexpr double kSayNameOtherY = 1198;
// Beside the leave-queue button's right end, inside the design screen where every device shows
// it (the queue badge belongs with that button).
constexpr double kQueueBadgeX = 300;
constexpr double kQueueBadgeY = 1062;
constexpr double kQueueLineX = 32;
constexpr double kQueueLineAndroidY = 1240;
constexpr double kQueueLineOtherY = 1242;
constexpr double kStartBGX = 170;
constexpr double kStartBGY = 995;
constexpr double kStartBtnX = 292;
constexpr double kStartBtnY = 993;
constexpr double kStartDisX = 237;
constexpr double kStartDisY = 1010;
constexpr double kRoleStripX = 170;
constexpr double kRoleStripY = 1172;
constexpr double kVoiceCaptionX = 380;
constexpr double kVoiceCaptionY = 1240;
constexpr double kVoiceCaptionSize = 24;
constexpr double kVoiceCaptionWidth = 240;
constexpr double kTextCaptionX = 2;
constexpr double kTextCaptionY = 1172;
constexpr double kTextCaptionSize = 18;
constexpr double kTextCaptionWidth = 160;
constexpr double kCaptionHeight = 34;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kSayNameWidth = 140;
constexpr double kSayNameHeight = 32;
constexpr double kSayNameSize = 24;
constexpr uint32_t kQueueLineColor = 0x13B5BA;
constexpr double kQueueLineWidth = 346;
constexpr double kQueueLineHeight = 34;
constexpr double kQueueLineSize = 26;
constexpr double kLeftBaoFeiX = -2;
constexpr double kLeftBaoFeiY = 996;
constexpr double kShenFenX = 10;
constexpr double kShenFenY = 1005;
constexpr double kShenFenTextX = 58;
constexpr double kShenFenTextY = 1007;
constexpr const char* kQueueLinePrefix = "等待: ";
constexpr const char* kQieMaiMessage = "红钻用户每次切麦需要消耗20金豆";
// showMsgDiaUI() stores one of these numbers in the dialog and clickMsgQDBtnPic() reads it back to
// choose the event. With any other number the OK button raises nothing.
constexpr int kBigSpeakerConfirm = 0;
constexpr int kMicSwitchConfirm = 1;

// A status line of the band below the seats, in its own colour and size.
std::shared_ptr<platform::TextField> label(const std::string& name,
                                           const platform::TextFormat& format, double width,
                                           double height) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    TableViews::plainLabel(*field, format, width, height);
    return field;
}

// Works with the size the view has at the moment of the call; a later change of size does not
// centre it again. A view of 520 by 480 lands at (100, 400), and one larger than the design gets a
// negative position.
void centre(platform::DisplayObject& view) {
    view.setPosition((kDesignWidth - view.width()) / 2, (kDesignHeight - view.height()) / 2);
}

// A seat of a comma list; a text that is no number counts as 0.
int seatOf(std::string_view element) {
    return util::NumberText::toInt32(util::NumberText::toNumber(element));
}

// Only a direct child counts: a view that is detached, or nested deeper, gives false.
bool isOn(const std::shared_ptr<platform::DisplayObject>& view,
          const platform::DisplayObject& parent) {
    return view->parent() == &parent;
}

}  // namespace

// parts_ has to exist before the body runs, as its first line asks for the background. The build
// steps attach views in drawing order, so moving one changes what covers what. The dialogs come
// last and are only created, not attached.
GamePane::GamePane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                   const util::TableVariant::Traits& variant, platform::EventLoop& loop,
                   std::shared_ptr<lobby::GameChatGpuPane> chatPane, web::WebRequestPoster* poster)
    : loop_(loop),
      voice_(variant.voiceRoom),
      catalogue_(variant.catalogue),
      clientType_(util::ApplicationConst::CLIENTTYPE),
      renWuUtil_(std::move(renWuUtil)),
      loaderBigImages_(std::make_shared<shell::LoaderBigImages>(loop)),
      parts_(std::make_unique<GamePaneParts>(*this, variant, std::move(chatPane), loop)) {
    setName("gamePane");
    // The background is attached before everything else so that it lies underneath, and it lets
    // taps through so that it does not swallow them.
    const auto& background = parts_->background();
    centre(*background);
    TableViews::letTapsThrough(*background);
    addChild(background);
    buildSeats(variant);
    buildChatAndDialogs();
    buildGameControls();
    buildGiftPicker(poster);
    initDiaUI();
}

void GamePane::buildSeats(const util::TableVariant::Traits& variant) {
    // This first pass attaches the tiles only. The overlays and name buttons wait for the second
    // loop, so that they lie above the whole grid.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Seats run row by row: seat 5 is column 1 of row 1, so x is 8 + 175 = 183 and y is 247.
        const double x = kSeatLeft + kSeatStepX * (seat % kSeatColumns);
        const double y = kSeatStepY * (seat / kSeatColumns);
        auto& tile = renWuList_[seat];
        tile = std::make_shared<YouXiRenWuUI>(seat, renWuUtil_, variant, loop_);
        place(tile, x, y);
        // The callbacks hold a bare this and must not outlive the pane; the handles they return
        // are collected in listeners_.
        listeners_.push_back(tile->addTouchListener(
            platform::TouchType::Tap,
            [this, seat](platform::TouchEvent& event) { clickRenWu(seat, event); }));
        // The action events are passed on by name alone, without the seat. A receiver has to ask
        // the pane which tile was meant, through getClickRenWuChairId() or
        // getXuanZheRenWuChairId().
        for (const std::string_view event :
             {Events::kVoteTapped, Events::kCheckTapped, Events::kZadoTapped, Events::kBombTapped,
              Events::kSnipeTapped}) {
            // The lambda copies a string_view and not the characters, so the event names must be
            // constants that live as long as the listener.
            listeners_.push_back(tile->addEventListener(event, [this, event] { raise(event); }));
        }
        // This event carries the seat into viewRenWuDialog(), which decides whether there is a
        // player to show.
        listeners_.push_back(tile->addEventListener(YouXiRenWuUI::OVER_GAME_USER_NAME,
                                                    [this, seat] { viewRenWuDialog(seat); }));
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Overlay and name button take their position from the finished tile, so a change to the
        // grid above moves all three together.
        const auto& tile = *renWuList_[seat];
        renWuPopList_[seat] = std::make_shared<RenWuPopUI>(seat, loop_);
        place(renWuPopList_[seat], tile.x(), tile.y());
        renWuNameBtnList_[seat] = std::make_shared<RenWuNameBtnUI>(seat);
        renWuNameBtnList_[seat]->setName("nameBtn" + std::to_string(seat));
        place(renWuNameBtnList_[seat], tile.x() + kNameBtnDX, tile.y() + kNameBtnDY);
        // Calls the tile's own viewRenWuDialog(), not the pane's method of the same name that
        // takes a seat.
        listeners_.push_back(
            renWuNameBtnList_[seat]->onTap([this, seat] { renWuList_[seat]->viewRenWuDialog(); }));
    }
}

// Dialogs and menu only get their positions here; attaching them is left to the calls that show
// them.
void GamePane::buildChatAndDialogs() {
    TableChatHost& chat = parts_->chat();
    chat.placeHints();
    chat.placeBottomLog();
    centre(*parts_->kickRequest());
    centre(*parts_->proposal());
    parts_->menu()->setPosition(kMenuX, voice_ ? kVoiceMenuY : kTextMenuY);
    // The microphone switch costs beans: its OK passes the switch on.
    listeners_.push_back(parts_->menu()->addEventListener(
        GameBtnMenuUI::kQieMaiEvent, [this] { showMsgDiaUI(kMicSwitchConfirm, kQieMaiMessage); }));
}

// Creates the controls for both room kinds, then lets one band builder attach those its room
// needs. The queue pictures are therefore made in the text room too, though buildTextBand() does
// not attach them, and setQueueButtons() can run in either room without null checks.
void GamePane::buildGameControls() {
    // The clock only gets its position here; showTime() attaches it.
    timeUI_->setPosition(kTimeX, kTimeY);
    magicBtn_ = shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols("MagicBtnNormalPic",
                                                                   "MagicBtnPressedPic");
    magicBtn_->setName("magicBtn");
    const std::string& screenType = ZadoGameConst::SCREEN_TYPE;
    // The device picture is used only in a voice room whose screen type is known and is not
    // iphoneX. An empty screen type falls back to the ordinary button.
    const bool deviceArt = voice_ && !screenType.empty() && screenType != "iphoneX";
    menuBtn_ = ArtLibrary::create(voice_ ? (deviceArt ? "GongNengMenuIosBtn" : "GongNengMenuBtn")
                                         : "TextGongNengMenuBtn");
    // The scale is applied before width() and height() are read for the corner position, so keep
    // these two steps in this order.
    if (deviceArt) {
        menuBtn_->setScale(ZadoGameConst::SIZE_X_IOS, ZadoGameConst::SIZE_Y_IOS);
    }
    // Puts the button flush into the lower right corner: a picture of 120 by 90 lands at (600,
    // 1190). In a text room buildTextBand() moves it afterwards.
    place(menuBtn_, kDesignWidth - menuBtn_->width(), kDesignHeight - menuBtn_->height());
    listeners_.push_back(menuBtn_->onTap([this] { clickGongNengMenuBtn(); }));
    parts_->micPanel()->setPosition(0, kGameSetFormY);
    paiMaiFaYanPic_ = ArtLibrary::create("PaiMaiFaYanPic");
    jieShuPaiMaiBtnPic_ = ArtLibrary::create("JieShuPaiMaiBtnPic");
    jieShuFaYanPic_ = ArtLibrary::create("JieShuFaYanPic");
    paiMaiFaYanBtnDisPic_ = ArtLibrary::create("PaiMaiFaYanBtnDisPic");
    // The disabled look reaches down over the gift button, which must keep its taps.
    TableViews::letTapsThrough(*paiMaiFaYanBtnDisPic_);
    // All four pictures share one spot, so no two may be visible at once; they start hidden until
    // a queue state is set. The array holds addresses so that the members are adjusted without
    // copying their pointers.
    for (const auto* queueArt :
         {&paiMaiFaYanPic_, &jieShuPaiMaiBtnPic_, &jieShuFaYanPic_, &paiMaiFaYanBtnDisPic_}) {
        (*queueArt)->setPosition(kQueueBtnX, kQueueBtnY);
        (*queueArt)->setVisible(false);
    }
    presentBtnPic_ = ArtLibrary::create(voice_ ? "PresentBtnPic" : "TextPresentBtn");
    place(presentBtnPic_, voice_ ? kVoicePresentX : kTextPresentX,
          voice_ ? kVoicePresentY : kTextPresentY);
    // The magic button stands right of the gift button, which must have its picture and position
    // by now. With a gift button 100 wide, x is 185 + 100 + 28 = 313 in a voice room and 15 + 100
    // + 15 = 130 in a text room.
    magicBtn_->setPosition(
        presentBtnPic_->x() + presentBtnPic_->width() + (voice_ ? kVoiceMagicGap : kTextMagicGap),
        presentBtnPic_->y());
    videoBGPic_ = ArtLibrary::create("VideoBGPic");
    videoBGPic_->setPosition(kVideoX, kVideoY);
    TableViews::letTapsThrough(*videoBGPic_);
    // The loader's origin goes to the middle of the video frame, not to its corner: a frame 200
    // wide gives x = 22 + 100 = 122.
    loaderBigImages_->setPosition(kVideoX + videoBGPic_->width() / 2,
                                  kVideoY + videoBGPic_->height() / 2);
    loaderBigImages_->setVisible(false);
    // Starts hidden like the queue pictures, since setQueueButtons() turns it on together with the
    // end-speaking button.
    faYanZhongPic_ = ArtLibrary::create("FaYanZhongPic");
    faYanZhongPic_->setPosition(kFaYanZhongX, kFaYanZhongY);
    faYanZhongPic_->setVisible(false);
    const bool android = clientType_ == "android";
    gameSayUserNameUI_ = label("gameSayUserName", DialogParts::format(kWhite, kSayNameSize, kLeft),
                               kSayNameWidth, kSayNameHeight);
    gameSayUserNameUI_->setPosition(kSayNameX, android ? kSayNameAndroidY : kSayNameOtherY);
    paiMaiCountTextUI_->setName("paiMaiCountText");
    paiMaiCountTextUI_->setPosition(kQueueBadgeX, kQueueBadgeY);
    // The badge stays hidden until the leave-queue button appears, because setQueueButtons()
    // switches the two with one flag.
    paiMaiCountTextUI_->setVisible(false);
    gamePaiMaiNameUI_ =
        label("gamePaiMaiName", DialogParts::format(kQueueLineColor, kQueueLineSize, kLeft),
              kQueueLineWidth, kQueueLineHeight);
    place(gamePaiMaiNameUI_, kQueueLineX, android ? kQueueLineAndroidY : kQueueLineOtherY);
    if (voice_) {
        buildVoiceBand();
    } else {
        buildTextBand();
    }
    buildChatPanels();
    buildOwnRoleAndPickers();
}

// The order of the list is the order of attaching, so the speaker's name and the badge come after
// the pictures they lie near. The loader follows the video frame so that the player's picture is
// drawn over it.
void GamePane::buildVoiceBand() {
    for (const View& view :
         {View(parts_->micPanel()), paiMaiFaYanPic_, jieShuPaiMaiBtnPic_, jieShuFaYanPic_,
          paiMaiFaYanBtnDisPic_, presentBtnPic_, videoBGPic_, View(loaderBigImages_),
          faYanZhongPic_, View(gameSayUserNameUI_), View(paiMaiCountTextUI_)}) {
        addChild(view);
    }
    // buildGameControls() placed the queue line before these views were attached, so it has to be
    // raised above them again.
    TableViews::putOnTop(*this, gamePaiMaiNameUI_);
}

void GamePane::buildTextBand() {
    // Replaces the corner position set in buildGameControls(), so this builder must run after the
    // button was placed there.
    menuBtn_->setPosition(kTextMenuBtnX, kTextMenuBtnY);
    textStartGameBGPic_ = ArtLibrary::create("TextStartGameBGPic");
    TableViews::letTapsThrough(*textStartGameBGPic_);
    // The active button and its backing start hidden while the disabled button below stays
    // visible, so a text table opens with the disabled look.
    textStartGameBGPic_->setVisible(false);
    place(textStartGameBGPic_, kStartBGX, kStartBGY);
    textStartGameBtn_ = shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols(
        "StartGameBtnNormalPic", "StartGameBtnPressedPic");
    textStartGameBtn_->setName("startGameBtn");
    textStartGameBtn_->setVisible(false);
    place(textStartGameBtn_, kStartBtnX, kStartBtnY);
    // The only tap handler of the start controls; the disabled picture gets none here.
    listeners_.push_back(textStartGameBtn_->onTap([this] { raise(Events::kStartGameTapped); }));
    textStartGameDisableBtn_ = ArtLibrary::create("StartGameBtnDisablePic");
    place(textStartGameDisableBtn_, kStartDisX, kStartDisY);
    place(parts_->roleStrip(), kRoleStripX, kRoleStripY);
    parts_->chat().placeTextBand();
}

void GamePane::buildChatPanels() {
    parts_->chat().placeRoomChat();
}

void GamePane::buildOwnRoleAndPickers() {
    gameRoomText_ = label("gameRoomText",
                          DialogParts::format(kWhite, voice_ ? kVoiceCaptionSize : kTextCaptionSize,
                                              platform::TextAlign::Center),
                          voice_ ? kVoiceCaptionWidth : kTextCaptionWidth, kCaptionHeight);
    // The caption joins the room text with a table text of varying length, so it wraps inside its
    // fixed width.
    gameRoomText_->setWordWrap(true);
    place(gameRoomText_, voice_ ? kVoiceCaptionX : kTextCaptionX,
          voice_ ? kVoiceCaptionY : kTextCaptionY);
    // The clip is prepared but not attached; showLeftBaoFeiPic() puts it on screen. Stopping at
    // frame 1 keeps it from running before then.
    leftBaoFeiPic_ = TableViews::clipOf("LeftBaoFeiPic");
    leftBaoFeiPic_->setButtonMode(true);
    leftBaoFeiPic_->setPosition(kLeftBaoFeiX, kLeftBaoFeiY);
    leftBaoFeiPic_->gotoAndStop(1);
    listeners_.push_back(leftBaoFeiPic_->onTap([this] { raise(Events::kSelfExposureTapped); }));
    // The own role only shows: taps go to the controls around it.
    for (const View& passive : {View(parts_->roleIcon()), View(parts_->roleName())}) {
        TableViews::letTapsThrough(*passive);
    }
    place(parts_->roleIcon(), kShenFenX, kShenFenY);
    place(parts_->roleName(), kShenFenTextX, kShenFenTextY);
}

void GamePane::buildGiftPicker(web::WebRequestPoster* poster) {
    // Without a poster there is no picker and presentOptionUI_ stays empty. That is why the gift
    // methods further down test the pointer before using it.
    if (poster == nullptr) {
        return;
    }
    presentOptionUI_ = std::make_shared<tablechat::PresentOptionUI>(*poster, loop_);
    using tablechat::PresentOptionUI;
    // A request from the picker to close comes back to the pane, which both empties it and
    // detaches it.
    listeners_.push_back(
        presentOptionUI_->addEventListener(std::string(PresentOptionUI::kRemovePresentOptionEvent),
                                           [this] { removePresentOptionEvent(); }));
    // The engine listens on the screen, so the picker's choices are raised again here.
    const std::pair<std::string_view, std::string_view> relays[] = {
        {PresentOptionUI::kShowAccepterMenu, Events::kRecipientListAsked},
        {PresentOptionUI::kClickViewPresentAccepterCellUI, Events::kRecipientChosen}};
    // C++17 does not let a lambda capture a structured binding by name, so raised = raised makes a
    // copy. The copy is a view into a constant and stays valid after the local table is gone.
    for (const auto& [picked, raised] : relays) {
        listeners_.push_back(
            presentOptionUI_->addEventListener(picked, [this, raised = raised] { raise(raised); }));
    }
}

// Creates both confirmations without attaching them, and wires only their OK buttons. The first
// serves several questions and goes through clickMsgQDBtnPic() to tell them apart; the second has
// one meaning and raises its event directly.
void GamePane::initDiaUI() {
    msgDiaUI_ = std::make_shared<shell::ConfirmForm>();
    msgDiaUI_->setName("msgDiaUI");
    centre(*msgDiaUI_);
    listeners_.push_back(msgDiaUI_->getAgreeBtn()->onTap([this] { clickMsgQDBtnPic(); }));
    laBaMsgDiaUI_ = std::make_shared<shell::ConfirmForm>();
    laBaMsgDiaUI_->setName("laBaMsgDiaUI");
    centre(*laBaMsgDiaUI_);
    listeners_.push_back(
        laBaMsgDiaUI_->getAgreeBtn()->onTap([this] { raise(Events::kSmallSpeakerConfirmed); }));
}

// Attaching a view here puts it after the ones already attached, so the order of calls to place()
// matters as well as the coordinates.
void GamePane::place(const View& view, double x, double y) {
    view->setPosition(x, y);
    addChild(view);
}

// A std::exception from a listener ends here as a debug log line, so the tap handler that raised
// the event carries on with its next statements. The caller gets no sign of the failure; other
// thrown types still pass through.
void GamePane::raise(std::string_view event) {
    try {
        dispatchEvent(event);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table screen: " << event << " failed: " << error.what());
    }
}

// --- Frame, day and night ---

void GamePane::setGameRoomBG(int index) {
    // The index is remembered and passed to the background as it is, while the tiles know only two
    // looks: any index other than kNight gives them the day look.
    isnight_ = index;
    parts_->setGameRoomBG(index);
    for (const auto& tile : renWuList_) {
        tile->setNight(index == GameRoomBGUI::kNight);
    }
}

void GamePane::clickGongNengMenuBtn() {
    // The toggle comes first and the button is raised after it, so that an opened menu does not
    // cover the control that closes it.
    parts_->toggleMenu();
    TableViews::putOnTop(*this, menuBtn_);
}

// --- Entering a table ---

void GamePane::setGameRoomTextUI(const std::string& tableId, const std::string& roomText,
                                 const std::string& requestURL, int roomId) {
    // An id that does not start with a positive number leaves the previous caption standing.
    const int id = util::NumberText::leadingInt(tableId);
    if (id <= 0) {
        return;
    }
    // The table names follow catalogue_, not voice_; the variant carries the two separately, so do
    // not replace one with the other.
    gameRoomText_->setText(roomText +
                           (catalogue_ == util::TableVariant::Catalogue::Voice
                                ? util::ZadoGameConst::getTableText(requestURL, roomId, id)
                                : util::ZadoTextGameConst::getTableText(requestURL, roomId, id)));
}

void GamePane::initNewGameUI(int tableId) {
    // Stored before anything else because isKickFreeTable() reads it: kick entries asked for from
    // here on must be judged by the new table.
    tableId_ = tableId;
    removeMoFaOptionUI();
    removeTime();
    removeDialogRenWu();
    removePresentOptionEvent();
    removeKickRequestForm();
    removeAllDia();
    // Brings the queue controls back to the join state, which also hides the badge and the
    // speaking sign of the previous table.
    showPaiMaiFaYanPic();
    showFangZhuKickSelPic();
    showQieMaiSelPic();
    TableViews::takeOff(parts_->proposal());
    showVideoBGPic();
    removeAllPresent();
    parts_->menu()->closeGameBtnMenuUI();
}

// Clears what the previous table wrote. Seats are reset only after the chat and the name lines,
// and the chat hint is shown at the very end.
void GamePane::initAllText(const std::string& requestURL) {
    removeAllShenFen();
    parts_->chat().initTeamChatCountUI();
    initChatText(requestURL);
    loaderBigImages_->setVisible(false);
    initInputChatText();
    // An empty list also drops the line's prefix and empties the list that parts_ holds, so both
    // are cleared through this one setter.
    setGamePaiMaiNameText("");
    setGameSayUserNameText("", "");
    initEntryRenWuList();
    parts_->chat().showHuadongTipMC();
}

void GamePane::initEntryRenWuList() {
    // -1 means that no seat is chosen; tileAt() turns it into null, so the next tap finds no
    // earlier tile to unmark.
    choseChairId_ = -1;
    removeLeftBaoFeiPic();
    for (const auto& tile : renWuList_) {
        tile->removeAllBtn();
        tile->initPic();
    }
}

// --- Seats ---

YouXiRenWuUI* GamePane::tileAt(int seat) const {
    // Returns a borrowed pointer, or null for a seat outside the grid. Callers may therefore pass
    // -1 for no seat, but must test the result.
    return seat >= 0 && seat < kSeatCount ? renWuList_[seat].get() : nullptr;
}

void GamePane::fillSeat(int renWuIndex, const std::string& cdnUrl, const std::string& userName,
                        const std::string& card, int siWang, const std::string& renWuStr, int grade,
                        const std::string& familyNickname, const std::string& gmFlg, int isIchair) {
    YouXiRenWuUI* tile = tileAt(renWuIndex);
    if (tile == nullptr) {
        return;
    }
    tile->setIsIchair(isIchair);
    // Undoes setChairBG(), so that a seat being filled does not keep its empty chair.
    tile->removeChair();
    tile->setCard(card);
    tile->setUserNameText(userName, true, familyNickname, gmFlg);
    tile->setRenWu(cdnUrl, renWuStr);
    tile->showGrade(grade);
    // Only the value 1 calls showKuLou(). Other values do not take off a mark set earlier; this
    // method just leaves it alone.
    if (siWang == 1) {
        tile->showKuLou();
    }
}

void GamePane::setRenWuMessage(const std::string& cdnUrl, int renWuIndex,
                               const std::string& userName, const std::string& card, int siWang,
                               const std::string& renWuStr, int grade,
                               const std::string& familyNickname, const std::string& gmFlg,
                               int isIchair) {
    // Fills the seat directly, without playSitDown(); the two public forms share fillSeat() so
    // that they show a player alike.
    fillSeat(renWuIndex, cdnUrl, userName, card, siWang, renWuStr, grade, familyNickname, gmFlg,
             isIchair);
}

void GamePane::setRenWuMessageFirstSitDown(const std::string& cdnUrl, int renWuIndex,
                                           const std::string& userName, const std::string& card,
                                           int siWang, const std::string& renWuStr, int grade,
                                           const std::string& familyNickname,
                                           const std::string& gmFlg, int isIchair) {
    // playSitDown() starts before the seat is filled. The check covers this call alone, since
    // fillSeat() checks the seat again for itself.
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->playSitDown();
    }
    fillSeat(renWuIndex, cdnUrl, userName, card, siWang, renWuStr, grade, familyNickname, gmFlg,
             isIchair);
}

void GamePane::setInitRenWuByIndex(int renWuIndex) {
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->initPic();
    }
}

void GamePane::setChairBG(int index) {
    if (YouXiRenWuUI* tile = tileAt(index)) {
        tile->showChair();
    }
}

void GamePane::removeRenWuChairByIndex(int renWuIndex) {
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->removeChair();
    }
}

void GamePane::removeRenWuBGUI(int renWuIndex) {
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->removeRenWuBG();
    }
}

void GamePane::showShenFen(const std::string& card) {
    parts_->showShenFen(card);
}

void GamePane::setYouXiRenWuCard(int renWuIndex, const std::string& card) {
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->setCard(card);
    }
}

void GamePane::showCard(int renWuIndex, bool mcFlg) {
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->showCard(mcFlg);
    }
}

void GamePane::showAllCard(const std::string& card, bool mcFlg) {
    for (const auto& tile : renWuList_) {
        // The card texts must match exactly, and the loop does not stop at the first hit, so each
        // seat holding that card shows it.
        if (tile->getCard() == card) {
            tile->showCard(mcFlg);
        }
    }
}

void GamePane::showLaBaByIndex(int renWuIndex) {
    // Clearing first keeps the sign on one seat at most. A seat outside the grid then just clears
    // it everywhere.
    removeAllLaba();
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->showLaBa();
    }
}

void GamePane::removeAllLaba() {
    forEachTile(&YouXiRenWuUI::removeLaBa);
}

// An index outside the grid matches no seat, so the call takes the mark off everywhere, like
// removeAllFangZhu().
void GamePane::showFangZhuByIndex(int index) {
    // Set on every sit-down and leaving: the owner's mark is not taken off to be put back.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (seat == index) {
            renWuList_[seat]->showFangZhu();
        } else {
            renWuList_[seat]->removeFangZhu();
        }
    }
}

void GamePane::removeAllFangZhu() {
    forEachTile(&YouXiRenWuUI::removeFangZhu);
}

// Showing and hiding read the list through this one walk, so both treat it alike. The walk ends at
// the first seat outside the grid: for 1,-1,2 the step runs on seat 1 and seat 2 is not reached.
void GamePane::walkPkList(const std::string& pkPlayer, void (YouXiRenWuUI::*step)()) {
    const util::TextParts seats(pkPlayer, ',');
    for (const std::string_view element : seats.all()) {
        YouXiRenWuUI* tile = tileAt(seatOf(element));
        if (tile == nullptr) {
            return;
        }
        (tile->*step)();
    }
}

void GamePane::showPkMC(const std::string& pkPlayer) {
    walkPkList(pkPlayer, &YouXiRenWuUI::playPkMC);
}

void GamePane::hidePkMC(const std::string& pkPlayer) {
    walkPkList(pkPlayer, &YouXiRenWuUI::hidePkMC);
}

void GamePane::showKongZhenPicByChairId(int chairId) {
    if (YouXiRenWuUI* tile = tileAt(chairId)) {
        tile->showKongZhenPic();
    }
}

void GamePane::removeAllKongZhenPic() {
    forEachTile(&YouXiRenWuUI::removeKongZhenPic);
}

void GamePane::playPresentMC(int renWuIndex, const std::string& cdnUrl,
                             const std::string& presentId, const std::string& movieafterplayopt) {
    // Gifts and chat bubbles belong to the overlays above the tiles, so tileAt() cannot serve
    // here; the same range is checked by hand.
    if (renWuIndex >= 0 && renWuIndex < kSeatCount) {
        renWuPopList_[renWuIndex]->showPresent(cdnUrl, presentId, movieafterplayopt);
    }
}

void GamePane::removePresent(int renWuIndex) {
    if (renWuIndex >= 0 && renWuIndex < kSeatCount) {
        renWuPopList_[renWuIndex]->removePresent();
    }
}

void GamePane::removeAllPresent() {
    for (const auto& overlay : renWuPopList_) {
        overlay->removePresent();
    }
}

void GamePane::playBiaoQing(int renWuIndex, const std::string& cdnUrl,
                            const std::string& biaoQing) {
    if (YouXiRenWuUI* tile = tileAt(renWuIndex)) {
        tile->playBiaoQing(cdnUrl, biaoQing);
    }
}

void GamePane::setChairChatPopText(int chairId, const std::string& chatStr) {
    if (chairId >= 0 && chairId < kSeatCount) {
        renWuPopList_[chairId]->setChairChatPopText(chatStr);
    }
}

void GamePane::showAllDianJiRuZuoBtn() {
    // The button is taken off and put back on every tile, so tiles that had it and tiles that did
    // not end in the same state.
    for (const auto& tile : renWuList_) {
        tile->removeDianJiRuZuoBtn();
        tile->showDianJiRuZuoBtn();
    }
}

void GamePane::removeAllDianJiRuZuoBtn() {
    forEachTile(&YouXiRenWuUI::removeDianJiRuZuoBtn);
}

// Takes steps without arguments only. A step that needs a value has its own loop, as in
// removeBtnEverywhere().
void GamePane::forEachTile(void (YouXiRenWuUI::*step)()) {
    for (const auto& tile : renWuList_) {
        ((*tile).*step)();
    }
}

// --- Role action buttons ---

void GamePane::showBtnByChairId(const std::string& shenFen, int chairId,
                                const std::string& pkPlayerChairId) {
    // The earlier choice is dropped for every code, even one that brings no buttons, so a target
    // picked in the last phase does not carry over into the next.
    for (const auto& tile : renWuList_) {
        tile->setXuanZeStatus(false);
    }
    removeLeftGameOptBtn();
    // Only a vote that comes with a list is narrowed to the listed seats; with an empty list every
    // seat in play can be voted for.
    const bool pkVote = shenFen == "tp" && !pkPlayerChairId.empty();
    const util::TextParts pkSeats(pkPlayerChairId, ',');
    const auto inPkList = [&pkSeats](int seat) {
        for (const std::string_view element : pkSeats.all()) {
            if (seatOf(element) == seat) {
                return true;
            }
        }
        return false;
    };
    // Stays empty for a code that has no button, which is told apart below from a code that has
    // one.
    std::optional<ActionBtn> btn;
    if (shenFen == "sr") {
        btn = ActionBtn::ZevEdu;
    } else if (shenFen == "yr") {
        btn = ActionBtn::YanRen;
    } else if (shenFen == "jr") {
        btn = ActionBtn::ZhaZhen;
    } else if (shenFen == "jj") {
        btn = ActionBtn::AnSha;
    } else if (shenFen == "tp") {
        btn = ActionBtn::TouPiao;
    }
    // Leaves before removeAllBtn(), so an unknown code keeps the buttons already on the tiles;
    // only the choice and the left button have been cleared.
    if (!btn) {
        return;
    }
    for (const auto& tile : renWuList_) {
        tile->removeAllBtn();
        const int seat = tile->getChairId();
        // A seat whose card is -1, or whose flag is 1, is out of play and gets no target button.
        // For a vote with the list 1,3 only seats 1 and 3 are offered, and only while they are in
        // play.
        const bool inPlay = tile->getCard() != "-1" && tile->getSiWangFlg() != 1;
        // The own seat is tested before inPlay, so it gets its different button whatever its card
        // says. chairId matters for this code alone; the others offer the own seat like the rest.
        if (shenFen == "sr" && seat == chairId) {
            tile->showBtn(ActionBtn::ZiSha);
        } else if (inPlay && (!pkVote || inPkList(seat))) {
            tile->showBtn(*btn);
        }
    }
    // The left button belongs to this code only; removeLeftGameOptBtn() above has already cleared
    // the one from an earlier phase.
    if (shenFen == "sr") {
        showLeftBaoFeiPic();
    }
}

void GamePane::removeAllRenWuBtn() {
    // The left clip sits on the pane and not on a tile, so the walk over the tiles would miss it.
    removeLeftBaoFeiPic();
    forEachTile(&YouXiRenWuUI::removeAllBtn);
}

// Takes off one kind of button and leaves the rest. After the code sr the tiles carry two kinds,
// ZiSha on the own seat and ZevEdu on the others, so clearing them this way takes two calls.
void GamePane::removeBtnEverywhere(ActionBtn btn) {
    for (const auto& tile : renWuList_) {
        tile->removeBtn(btn);
    }
}

void GamePane::removeZevEduPicAndSelPic() {
    removeBtnEverywhere(ActionBtn::ZevEdu);
}
void GamePane::removeZiShaPicAndSelPic() {
    removeBtnEverywhere(ActionBtn::ZiSha);
}
void GamePane::removeYanRenPicAndSelPic() {
    removeBtnEverywhere(ActionBtn::YanRen);
}
void GamePane::removeZhaZhenPicAndSelPic() {
    removeBtnEverywhere(ActionBtn::ZhaZhen);
}
void GamePane::removeAnShaPicAndSelPic() {
    removeBtnEverywhere(ActionBtn::AnSha);
}
void GamePane::removeTouPiaoPicAndSelPic() {
    removeBtnEverywhere(ActionBtn::TouPiao);
}

void GamePane::removeLeftBaoFeiPic() {
    // A clip that is not on the pane was left stopped at frame 1, so there is nothing to rewind or
    // detach.
    if (!isOn(leftBaoFeiPic_, *this)) {
        return;
    }
    leftBaoFeiPic_->gotoAndStop(1);
    TableViews::takeOff(leftBaoFeiPic_);
}

void GamePane::showLeftBaoFeiPic() {
    // Removing a clip that still runs rewinds it, so a repeated call starts it again from frame 1
    // and attaches it anew above the other views.
    removeLeftBaoFeiPic();
    // The clip is drawn in the corner where the role icon stands, so the icon makes way for it.
    parts_->roleIcon()->setVisible(false);
    addChild(leftBaoFeiPic_);
    leftBaoFeiPic_->gotoAndPlay(1);
}

int GamePane::getClickRenWuChairId() const {
    // Gives the first flagged tile in seat order and -1 when there is none. If several flags are
    // set the lowest seat wins, so clear old ones with setAllClickFlgFalse().
    for (const auto& tile : renWuList_) {
        if (tile->getClickFlg()) {
            return tile->getChairId();
        }
    }
    return -1;
}

void GamePane::setAllClickFlgFalse() {
    for (const auto& tile : renWuList_) {
        tile->setClickFlg(false);
    }
}

// Reads the choice that clickRenWu() makes, which is a separate mark from the click flag above;
// clearing one does not clear the other.
int GamePane::getXuanZheRenWuChairId() const {
    for (const auto& tile : renWuList_) {
        if (tile->getXuanZeStatus()) {
            return tile->getChairId();
        }
    }
    return -1;
}

void GamePane::clickRenWu(int seat, const platform::TouchEvent& event) {
    // The old choice goes before the new one is set, so one tap leaves one seat chosen. Tapping
    // the same seat twice clears it and sets it again, which keeps it chosen.
    if (YouXiRenWuUI* chosen = tileAt(choseChairId_)) {
        chosen->setXuanZeStatus(false);
    }
    YouXiRenWuUI& tile = *renWuList_[seat];
    tile.setXuanZeStatus(true);
    choseChairId_ = seat;
    const auto maskBtn = tile.getGameUserNameUI()->getUserNameMaskPicBtn();
    bool onName = false;
    // The target may be a view nested inside the name button, so its parents are walked up to the
    // root. Without a name button no view matches, and the tap counts as one on the seat.
    for (const platform::DisplayObject* view = event.target; view != nullptr;
         view = view->parent()) {
        onName = onName || view == maskBtn.get();
    }
    if (!onName) {
        // Set before the event is raised, so that a listener already finds the seat that was
        // tapped. A tap on the name changes nothing here, as the name has its own event.
        viewChairId_ = seat;
        raise(util::DefinitionEventName::CLICKSITDOWN);
    }
    // Runs for taps on the name and on the seat alike: an occupied seat becomes the picker's
    // default recipient. The name is read after the event, so it reflects what a listener may have
    // changed on the tile.
    const std::string name = tile.getUserNameText();
    if (!name.empty() && presentOptionUI_) {
        presentOptionUI_->setDefaultAccepterText(name, std::to_string(seat));
    }
}

void GamePane::viewRenWuDialog(int seat) {
    // A seat without a RenWuStr has no player to show; it raises nothing and keeps the previous
    // viewChairId_.
    if (renWuList_[seat]->getRenWuStr().empty()) {
        return;
    }
    viewChairId_ = seat;
    raise(util::DefinitionEventName::VIEWRENWU);
}

// --- Speaking and the microphone queue ---

void GamePane::setQueueButtons(bool speaking, bool join, bool leave, bool disabled) {
    // Sets every control of the shared spot on each call, so no earlier state can linger. At most
    // one of the four flags may be true. The speaking sign goes with the end-speaking button, the
    // badge with the leave button.
    faYanZhongPic_->setVisible(speaking);
    jieShuFaYanPic_->setVisible(speaking);
    paiMaiFaYanPic_->setVisible(join);
    jieShuPaiMaiBtnPic_->setVisible(leave);
    paiMaiCountTextUI_->setVisible(leave);
    paiMaiFaYanBtnDisPic_->setVisible(disabled);
}

// This and the next three methods are the states of the queue spot; each passes a single true
// flag, and a new state should do the same.
void GamePane::showPaiMaiFaYanPic() {
    setQueueButtons(false, true, false, false);
}
void GamePane::showJieShuPaiMaiPic() {
    setQueueButtons(false, false, true, false);
}
void GamePane::showJieShuFaYanPic() {
    setQueueButtons(true, false, false, false);
}
void GamePane::showDisPaiMaiFaYanPic() {
    setQueueButtons(false, false, false, true);
}

// Changes the number only; whether the badge is seen is up to setQueueButtons(), so the count may
// arrive before the state. Inside this body the parameter hides the member function place().
void GamePane::showPaiMaiCount(int place) {
    paiMaiCountTextUI_->setUIText(place);
}

// Hides the join and end-speaking buttons alone; the leave button, the badge and the disabled look
// stay as they are.
void GamePane::removeFaYanBtn() {
    paiMaiFaYanPic_->setVisible(false);
    jieShuFaYanPic_->setVisible(false);
}

void GamePane::removeLeftDownBtn() {
    removeFaYanBtn();
    removeLeftBaoFeiPic();
}

void GamePane::setGameSayUserNameText(const std::string& userName,
                                      const std::string& /*familyNickname*/) {
    // The name goes through the chat filter before it is shown; the nickname is accepted but not
    // used.
    gameSayUserNameUI_->setText(util::ChatUtil::getChatToFilter(userName));
}

void GamePane::setGamePaiMaiNameText(const std::string& names) {
    // The prefix appears only when somebody waits: an empty list gives an empty line instead of a
    // bare prefix.
    gamePaiMaiNameUI_->setText(
        names.empty() ? std::string() : kQueueLinePrefix + util::ChatUtil::getChatToFilter(names));
    // The list panel gets the names as they came, without the filter or the prefix of the line
    // above.
    parts_->setPaiMaiList(names);
}

void GamePane::clickPaiMaiInfoBtn() {
    parts_->showPaiMaiInfo();
}

void GamePane::showPlayerBigImages(const std::string& url) {
    // Frame and picture share one place, so the frame gives way. The previous picture is hidden
    // before the new address is handed over. removePlayerBigImages() does not bring the frame
    // back; that takes showVideoBGPic().
    videoBGPic_->setVisible(false);
    loaderBigImages_->setVisible(false);
    loaderBigImages_->showImage(url);
    loaderBigImages_->setVisible(true);
}

void GamePane::removePlayerBigImages() {
    loaderBigImages_->setVisible(false);
}
void GamePane::showVideoBGPic() {
    videoBGPic_->setVisible(true);
}
void GamePane::removeVideoBGPic() {
    videoBGPic_->setVisible(false);
}

// --- Countdown ---

void GamePane::setTime(int totalTicks, int elapsedTicks) {
    timeUI_->showTime(totalTicks, elapsedTicks);
}

void GamePane::showTime() {
    // Goes in at a fixed place among the children and not on top, so that views meant to cover the
    // clock still do.
    TableViews::insertAt(*this, timeUI_, kTimePlace);
}

void GamePane::removeTime() {
    TableViews::takeOff(timeUI_);
}

// --- Kick entries ---

bool GamePane::isKickFreeTable() const {
    // The two room kinds keep their own table lists, and the same number may be answered
    // differently. The result rests on the tableId_ last set by initNewGameUI().
    if (voice_) {
        return util::ZadoGameConst::isAvoidKickTable(tableId_) ||
               util::ZadoGameConst::isMarryTable(tableId_);
    }
    return util::ZadoTextGameConst::isAvoidKickTable(tableId_) ||
           util::ZadoTextGameConst::isMarryTable(tableId_);
}

void GamePane::showKickPlayerPic() {
    // On a kick-free table nothing is shown, unlike the owner's entry below, which appears there
    // in its unable form.
    if (!isKickFreeTable()) {
        parts_->menu()->showKickPlayerBtn();
    }
}

void GamePane::showFangZhuKickPic() {
    if (isKickFreeTable()) {
        parts_->menu()->showFangZhuKickUnableBtn();
    } else {
        parts_->menu()->showFangZhuKickBtn();
    }
}

// --- Start button ---

void GamePane::showStartGameBtnPic() {
    // The start controls are created by buildTextBand() alone, so in a voice room these pointers
    // are null. The other start methods need the same guard.
    if (voice_) {
        return;
    }
    // The role counts below stay as they are: the owner reads them as every other player.
    textStartGameDisableBtn_->setVisible(false);
    textStartGameBGPic_->setVisible(true);
    textStartGameBtn_->setVisible(true);
}

void GamePane::showStartGameDisBtnPic() {
    if (voice_) {
        return;
    }
    // Ends as the opposite of showStartGameBtnPic(): the disabled picture is visible, the active
    // button and its backing are not.
    textStartGameDisableBtn_->setVisible(false);
    textStartGameBGPic_->setVisible(false);
    textStartGameBtn_->setVisible(false);
    textStartGameDisableBtn_->setVisible(true);
}

void GamePane::removeStartGameBtn() {
    if (voice_) {
        return;
    }
    // Leaves the disabled picture alone; to show neither look, removeStartGameDisableBtn() has to
    // be called as well.
    textStartGameBGPic_->setVisible(false);
    textStartGameBtn_->setVisible(false);
}

void GamePane::removeStartGameDisableBtn() {
    if (!voice_) {
        textStartGameDisableBtn_->setVisible(false);
    }
}

// --- Dialogs and the menu's panels ---

void GamePane::showMsgDiaUI(int type, const std::string& html) {
    // Takes off open dialogs first, this one included, so that two questions do not lie over each
    // other. The type must be set before OK can be tapped, as it decides what OK means.
    removeAllDia();
    msgDiaUI_->setMsgType(type);
    msgDiaUI_->setJLabelText(html);
    TableViews::putOnTop(*this, msgDiaUI_);
}

void GamePane::removeMsgDiaUI() {
    TableViews::takeOff(msgDiaUI_);
}

void GamePane::clickMsgQDBtnPic() {
    const int type = msgDiaUI_->getMsgType();
    // The dialog stays open for this type; closing it through removeMsgDiaUI() is left to whoever
    // handles the event.
    if (type == kBigSpeakerConfirm) {
        raise(Events::kMessageConfirmed);
    } else if (type == kMicSwitchConfirm) {
        // Closes before raising, so a dialog that a listener opens in answer is not taken off
        // again by this call.
        removeMsgDiaUI();
        raise(Events::kMicSwitchConfirmed);
    }
}

void GamePane::showLaBaMsgDiaUI(const std::string& html) {
    removeAllDia();
    laBaMsgDiaUI_->setJLabelText(html);
    TableViews::putOnTop(*this, laBaMsgDiaUI_);
}

void GamePane::removeLaBaMsgDiaUI() {
    TableViews::takeOff(laBaMsgDiaUI_);
}

void GamePane::showGameOverMsgDiaUI(const std::string& html) {
    parts_->showGameOverMsgDiaUI(html);
}

void GamePane::removeGameOverMsgDiaUI() {
    TableViews::takeOff(parts_->gameOver());
}

void GamePane::removeAllDia() {
    // Covers the dialogs held by parts_ and the two confirmations. The gift picker and the magic
    // panel have their own remove methods, which initNewGameUI() calls besides this one.
    parts_->removeDialogs();
    TableViews::takeOff(msgDiaUI_);
    TableViews::takeOff(laBaMsgDiaUI_);
}

void GamePane::insertMenuDialog(const View& dialog) {
    // The menu's panels go to the layer that parts_ manages, while the confirmations are put on
    // top of the pane itself.
    parts_->putOnDialogLayer(dialog);
}

void GamePane::showMoFaOptionUI(int grade) {
    parts_->menu()->closeGameBtnMenuUI();
    removeMoFaOptionUI();
    // The panel is filled for the given grade before it is attached, and starts at index 0 each
    // time it is opened.
    moFaOptionUI_->showUIByIndex(0, grade);
    insertMenuDialog(moFaOptionUI_);
}

void GamePane::removeMoFaOptionUI() {
    TableViews::takeOff(moFaOptionUI_);
}

void GamePane::showPresentOptionUI(const std::string& webUrl, const std::string& sendUserName,
                                   int chairId, const std::string& userName, int hong) {
    // The menu closes even in a pane without a picker, where the rest of the call does nothing.
    parts_->menu()->closeGameBtnMenuUI();
    if (!presentOptionUI_) {
        return;
    }
    presentOptionUI_->setHong(hong);
    presentOptionUI_->setCDNUrl(cdnUrl_);
    // Cells left from the last opening are cleared before initUI() sets the picker up again;
    // otherwise old and new ones could mix.
    removePresentOptionEvent();
    presentOptionUI_->initUI();
    // A recipient is preset only when both seat and name are known. Seat 0 is a real seat, so the
    // test is against -1 and not against 0.
    if (chairId > -1 && !userName.empty()) {
        presentOptionUI_->setDefaultAccepterText(userName, std::to_string(chairId));
    }
    presentOptionUI_->setPresentSendUserNameTextUI(sendUserName);
    // The gift list is asked from the server only while the picker reports none loaded; later
    // openings reuse it through simulateClickBtn(). The picker is attached below without waiting
    // for the answer.
    if (presentOptionUI_->getLoadFlg()) {
        presentOptionUI_->simulateClickBtn();
    } else {
        presentOptionUI_->sendXMLToServer(webUrl);
    }
    insertMenuDialog(presentOptionUI_);
}

void GamePane::removePresentOptionEvent() {
    if (!presentOptionUI_) {
        return;
    }
    // The cells go before the picker is detached. The call may come when the picker is not open,
    // as both initNewGameUI() and showPresentOptionUI() use it to start clean.
    presentOptionUI_->removeAllCellUI();
    TableViews::takeOff(presentOptionUI_);
}

void GamePane::showViewPresentAccepterUI(const std::vector<std::string>& list) {
    if (presentOptionUI_) {
        presentOptionUI_->showViewPresentAccepterUI(list);
    }
}

std::string GamePane::getAccepterName() const {
    // Without a picker the getters answer with neutral values: an empty text here and for the
    // number, 0 for the gift id and null for the send button. Callers must test the button before
    // using it.
    return presentOptionUI_ ? presentOptionUI_->getSelName() : std::string();
}

std::string GamePane::getSelNumber() const {
    return presentOptionUI_ ? presentOptionUI_->getSelNumber() : std::string();
}

void GamePane::setAccepterText(const std::string& name, const std::string& seat) {
    if (presentOptionUI_) {
        presentOptionUI_->setAccepterText(name, seat);
    }
}

void GamePane::removeViewPresentAccepterUI() {
    if (presentOptionUI_) {
        presentOptionUI_->removeViewPresentAccepterUI();
    }
}

int GamePane::getPresentId() const {
    return presentOptionUI_ ? presentOptionUI_->getPresentId() : 0;
}

TableScreen::Control GamePane::getPresentZengSongBtn() {
    return presentOptionUI_ ? presentOptionUI_->getPresentZengSongBtn() : nullptr;
}

void GamePane::showFZKickDiaUI(int mode) {
    parts_->showFZKickDiaUI(mode);
}

void GamePane::removeFZKickDiaUI() {
    TableViews::takeOff(parts_->kickDialog());
}

void GamePane::showDialogRenWu(const std::string& requestURL, const std::string& url, int uid,
                               const std::string& userName, int win, int lose,
                               const std::string& dengJi, const std::string& familyNickname,
                               const std::string& spouseName) {
    parts_->showDialogRenWu(requestURL, url, uid, userName, win, lose, dengJi, familyNickname,
                            spouseName);
}

void GamePane::removeDialogRenWu() {
    // The profile belongs to parts_; here it is only detached from the screen.
    TableViews::takeOff(parts_->profile());
}

}  // namespace zado::ui::table
