/*
 * Connects the chat views of the table screen: the bottom log with its tabs, the sliding room
 * panel, the night panel, the input dialog and the quick-phrase popup. The constructor builds and
 * wires them, and the place methods put them on the screen in the order the caller chooses.
 * Incoming lines are copied to each log that should show them. Client type and night state select
 * the input that is read. Voice rooms have no tabs, team log or bottom input bar, so those
 * pointers stay null there.
 */
#include "zado/ui/table/TableChatHost.h"

#include <exception>
#include <utility>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/TableVariant.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::table {
namespace {

using shell::DialogParts;
using tablechat::ChatLineMarkup;

constexpr double kDesignWidth = util::ZadoGameConst::SCREEN_USE_WIDTH;
constexpr double kDesignHeight = util::ZadoGameConst::SCREEN_USE_HEIGHT;
constexpr double kBottomLogY = 1044;
constexpr double kQuickChatGap = 4;

// Both hints get the same spot, which works because the host shows one at a time.
std::shared_ptr<platform::DisplayObject> hint(const std::string& symbol) {
    auto view = platform::ArtLibrary::create(symbol);
    view->setName(symbol);
    view->setPosition(TableChatHost::kHintX, TableChatHost::kHintY);
    view->setCacheAsBitmap(true);
    return view;
}

}  // namespace

TableChatHost::TableChatHost(platform::Sprite& screen, const util::TableVariant::Traits& variant,
                             std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                             std::function<void()> raiseOwnRole, platform::EventLoop& loop)
    : screen_(screen),
      raiseOwnRole_(std::move(raiseOwnRole)),
      voice_(variant.voiceRoom),
      mobile_(util::ApplicationConst::CLIENTTYPE == "mobile"),
      huadongTip_(hint("HuadongTipMC")),
      teamMsgTip_(hint("TeamMsgTipMC")),
      bottomLog_(std::make_shared<tablechat::PlayerGameChatContentText>(variant.catalogue)),
      roomChat_(tablechat::RoomChatUI::create(std::move(chatPane), loop)) {
    // The swipe hint is the one shown at the start.
    teamMsgTip_->setVisible(false);
    // The bottom tabs, team log and input bar are created together in the text branch, so a test
    // of one of them, or of voice(), covers the others.
    if (voice_) {
        bottomLog_->setPosition(320, kBottomLogY);
        bottomLog_->setTextWidthAndHeight(395, 210);
    } else {
        bottomLog_->setPosition(175, kBottomLogY);
        bottomLog_->setTextWidthAndHeight(475, 135);
        tipUI_ = std::make_shared<tablechat::TextChatTypeTipUI>();
        tipUI_->setPosition(666, 1042);
        teamLog_ = std::make_shared<tablechat::TeamChatContentText>();
        // The team log lies exactly where the public log does, because the tabs swap one for the
        // other.
        teamLog_->setPosition(bottomLog_->x(), bottomLog_->y());
        teamLog_->setTextWidthAndHeight(475, 135);
        inputBar_ = std::make_shared<tablechat::InputTextBtnUI>("text");
        inputBar_->setName("bottomInputTextBtnUI");
        inputBar_->setY(kDesignHeight - inputBar_->barHeight());
    }
    // The panel waits one design width to the right, off the screen, until the slide brings it in.
    roomChat_->setPosition(kDesignWidth, 0);
    roomChatMask_->setName("roomChatMask");
    roomChatMask_->setSize(roomChat_->width(), roomChat_->height());
    // The slide moves the panel but not the mask, so the panel shows only where it overlaps the
    // mask's area.
    roomChat_->setMask(roomChatMask_);
    night_->setCacheAsBitmap(true);
    night_->setPosition(0, kNightPanelY);
    quickChat_->setCacheAsBitmap(true);
    quickChat_->setPosition((kDesignWidth - quickChat_->width()) / 2,
                            kDesignHeight - quickChat_->height());
    // The slide must exist before the swipe, which keeps a reference to it.
    slide_ = std::make_unique<RoomChatSlide>(
        *roomChat_,
        RoomChatSlide::Hooks{[this] { onOpeningStarts(); }, [this] { onOpened(); },
                             [this] { onClosed(); }},
        loop);
    swipe_ = std::make_unique<RoomChatSwipe>(screen_, *slide_, *roomChat_,
                                             [this] { showHuadongTipMC(); });
    listen();
}

TableChatHost::~TableChatHost() = default;

void TableChatHost::listen() {
    using tablechat::RoomChatUI;
    // Storing the subscription keeps the listener alive as long as the host holds it.
    const auto on = [this](platform::EventDispatcher& source, std::string_view event,
                           std::function<void()> handler) {
        subscriptions_.push_back(source.addEventListener(event, std::move(handler)));
    };
    subscriptions_.push_back(huadongTip_->onTap([this] { showAllChatInfo(); }));
    subscriptions_.push_back(teamMsgTip_->onTap([this] { showTeamChatInfo(); }));
    on(*roomChat_, RoomChatUI::kShowTableChatUIEvent, [this] { showTableChatUI(); });
    // The panel has already changed its own tab when it reports one, so these handlers only bring
    // the chat type and the bottom tab into line. The third tab, type 3, has no counterpart at the
    // bottom.
    on(*roomChat_, RoomChatUI::kShowLiShiJiLuEvent, [this] {
        setChatType(1);
        showBottomTab(false);
    });
    on(*roomChat_, RoomChatUI::kShowLaBaMsgEvent, [this] { setChatType(3); });
    on(*roomChat_, RoomChatUI::kShowTeamMsgEvent, [this] {
        setChatType(2);
        showBottomTab(true);
    });
    // From the room panel the popup opens just below the panel. The night panel and the bottom bar
    // instead place it directly above their input row, by taking the popup's and the row's heights
    // off the design height.
    on(*roomChat_, RoomChatUI::kShowRoomQuickChatUIEvent,
       [this] { showQuickChatUI(roomChat_->y() + roomChat_->height() + kQuickChatGap); });
    on(*night_, tablechat::RoomNightChatUI::kShowTableChatUIEvent, [this] { showTableChatUI(); });
    on(*night_, tablechat::RoomNightChatUI::kShowQuickChatUIEvent, [this] {
        showQuickChatUI(kDesignHeight - quickChat_->height() - night_->getInputTextBtnHeight());
    });
    if (inputBar_) {
        on(*inputBar_, tablechat::InputTextBtnUI::kShowQuickChatUIEvent, [this] {
            showQuickChatUI(kDesignHeight - quickChat_->height() - inputBar_->barHeight());
        });
        // Only clients other than mobile open the room panel by a tap on the bottom bar.
        if (!mobile()) {
            on(*inputBar_, tablechat::InputTextBtnUI::kClickTextBtnEvent,
               [this] { clickInputTextBtn(); });
        }
        // tipUI_ needs no test of its own, as it is created together with inputBar_.
        subscriptions_.push_back(tipUI_->getLiShiJiLuBtn()->onTap([this] { clickLiShiJiLuBtn(); }));
        subscriptions_.push_back(tipUI_->getTeamMsgBtn()->onTap([this] { clickTeamMsgBtn(); }));
    }
    on(*quickChat_, tablechat::QuickChatUI::kClickQuickChatCellEvent,
       [this] { clickQuickChatCellEvent(); });
    on(*tableChat_, tablechat::TableChatUI::kRemoveTableChatEvent,
       [this] { removeTableChatEvent(); });
}

void TableChatHost::placeHints() {
    // One place in the screen's stacking order for both hints, so that the message hint adds
    // no child that would move the screen's later insertions.
    cornerHints_->setName("cornerHints");
    cornerHints_->addChild(huadongTip_);
    cornerHints_->addChild(teamMsgTip_);
    screen_.addChild(cornerHints_);
}

// Only the public log is placed; the team log first reaches the screen through showBottomTab().
void TableChatHost::placeBottomLog() {
    screen_.addChild(bottomLog_);
    if (tipUI_) {
        screen_.addChild(tipUI_);
    }
}

void TableChatHost::placeTextBand() {
    if (inputBar_) {
        screen_.addChild(inputBar_);
    }
}

// The mask goes on the screen next to the panel, not inside it, so it does not travel with the
// slide.
void TableChatHost::placeRoomChat() {
    screen_.addChild(roomChat_);
    screen_.addChild(roomChatMask_);
}

// --- Lines ---

void TableChatHost::addChatText(const std::string& html) {
    // The line is parsed once and the result is shared by both logs.
    const platform::ParsedHtml line(html);
    bottomLog_->setChatText(line);
    roomChat_->addChatText(tablechat::ChatEntry{html, true}, line);
}

// Team lines go to the team logs only, never to the public bottom log, and they switch the corner
// hint to the message hint.
void TableChatHost::addTeamChatText(const std::string& html) {
    if (teamLog_) {
        teamLog_->setChatText(html);
    }
    roomChat_->addTeamChatText(html);
    night_->addTeamChatText(html);
    showTeamMsgTipMC();
}

// The bottom team log is handed finished markup, while the two panels get the plain text.
void TableChatHost::addSystemTeamChatText(const std::string& text) {
    if (teamLog_) {
        teamLog_->setChatText(ChatLineMarkup::judgeLine(text));
    }
    roomChat_->addSystemTeamChatText(text);
    night_->addSystemTeamChatText(text);
    showTeamMsgTipMC();
}

void TableChatHost::addChaShaTeamChatText(const std::string& text) {
    if (teamLog_) {
        teamLog_->setChatText(ChatLineMarkup::teamSuggestionLine(text));
    }
    roomChat_->addChaShaTeamChatText(text);
    night_->addChaShaTeamChatText(text);
    showTeamMsgTipMC();
}

// Judge lines for everyone go to the public logs and leave the corner hint as it is.
void TableChatHost::addFaGuanChatText(const std::string& text) {
    bottomLog_->setChatText(ChatLineMarkup::judgeLine(text));
    roomChat_->addFaGuanChatText(text);
}

void TableChatHost::addNoReadTeamChatCount() {
    if (tipUI_) {
        tipUI_->addTeamChatCount();
    }
    roomChat_->addNoReadTeamChatCount();
}

// The public logs start from the request URL. The team log and the night panel start from a banner
// whose wording depends on whether this is a version 3 table.
void TableChatHost::initChatText(const std::string& requestURL, int tableId) {
    bottomLog_->initChatText(requestURL);
    const std::string banner =
        ChatLineMarkup::teamBanner(util::ZadoGameConst::isVersion3Table(tableId));
    if (teamLog_) {
        teamLog_->initChatText(banner);
    }
    roomChat_->setTableId(tableId);
    roomChat_->initChatText(requestURL);
    night_->initChatText(banner);
}

void TableChatHost::initTeamChatCountUI() {
    if (tipUI_) {
        tipUI_->initTeamChatCountUI();
    }
    roomChat_->initTeamChatCountUI();
}

// --- Inputs ---

std::string TableChatHost::getChatText() const {
    // Other clients type into the table chat dialog by day and night. On mobile the night panel's
    // field counts at night and the room panel's field by day.
    if (!mobile()) {
        return tableChat_->getInputChatText();
    }
    return isnight_ == 1 ? night_->getInputChatText() : roomChat_->getInputChatText();
}

std::string TableChatHost::getTextRoomChat() const {
    return inputBar_ ? inputBar_->getInputChatText() : "";
}

// Picks the field by the same rule as getChatText(). On mobile it also covers the bottom bar, and
// in both cases the phrase popup closes.
void TableChatHost::initInputChatText() {
    if (mobile()) {
        if (isnight_ == 1) {
            night_->initInputChatText();
        } else {
            roomChat_->initInputChatText();
        }
        if (inputBar_) {
            inputBar_->initInputChatText();
        }
    } else {
        tableChat_->initInputChatText();
    }
    removeQuickChatUI();
}

// This and the next two getters depend on the client type alone; night does not change their
// result.
TableChatHost::Control TableChatHost::getTableChatBtn() const {
    return mobile() ? roomChat_->getTableChatBtn() : tableChat_->getTableChatBtn();
}

TableChatHost::InputField TableChatHost::getInputChat() const {
    return mobile() ? roomChat_->getInputChat() : tableChat_->getInputChat();
}

TableChatHost::Control TableChatHost::getXiaoLaBaBtn() const {
    return mobile() ? roomChat_->getXiaoLaBaBtn() : tableChat_->getXiaoLaBaBtn();
}

// Null in a voice room, which has no bottom bar, so callers must check; the same holds for
// getRoomLabaBtn().
TableChatHost::Control TableChatHost::getRoomChatBtn() const {
    return inputBar_ ? inputBar_->getTableChatBtn() : nullptr;
}

TableChatHost::Control TableChatHost::getRoomLabaBtn() const {
    return inputBar_ ? inputBar_->getXiaoLaBaBtn() : nullptr;
}

// --- Tabs ---

void TableChatHost::removeTipContent() {
    DialogParts::detach(*bottomLog_);
    if (teamLog_) {
        DialogParts::detach(*teamLog_);
    }
}

void TableChatHost::showBottomTab(bool team) {
    if (!tipUI_) {
        return;
    }
    removeTipContent();
    if (team) {
        tipUI_->showTeamMsgSelBtn();
        // Index 1 puts the log just above the screen's lowest child and under the rest. The screen
        // must therefore already have a child when a tab is shown.
        screen_.addChildAt(teamLog_, 1);
    } else {
        tipUI_->showLiShiJiLu();
        screen_.addChildAt(bottomLog_, 1);
    }
}

// A tap on a bottom tab also switches the room panel, so both show the same tab when the panel
// slides in. The panel's own tab events take the opposite way.
void TableChatHost::clickLiShiJiLuBtn() {
    showBottomTab(false);
    roomChat_->showLiShiJiLu(1);
    setChatType(1);
}

void TableChatHost::clickTeamMsgBtn() {
    showBottomTab(true);
    roomChat_->showTeamMsg(2);
    setChatType(2);
}

// --- Day and night, hints, panels ---

void TableChatHost::switchDayNight(int flg) {
    isnight_ = flg == 1 ? 1 : 0;
    removeQuickChatUI();
    setRoomNightChatUI(isnight_);
    if (!voice() && isnight_ == 0) {
        clickLiShiJiLuBtn();
    }
}

// Night puts its panel on top of the screen and takes the room panel's input row away; day
// reverses both. The shown flag is set first, as the slide hooks read it to tell which state
// holds.
void TableChatHost::setRoomNightChatUI(int flg) {
    night_->setIsShow(flg);
    if (flg == 0) {
        DialogParts::detach(*night_);
        removeQuickChatUI();
        roomChat_->showInputTextBtn();
        return;
    }
    DialogParts::detach(*night_);
    screen_.addChild(night_);
    // Runs after the night panel is added, so what it raises ends up above that panel.
    raiseOwnRole_();
    roomChat_->showTeamMsg(2);
    roomChat_->removeInputTextBtn();
}

void TableChatHost::showHuadongTipMC() {
    teamMsgTip_->setVisible(false);
    huadongTip_->setVisible(true);
}

void TableChatHost::showTeamMsgTipMC() {
    huadongTip_->setVisible(false);
    teamMsgTip_->setVisible(true);
}

// A tap during a slide is dropped here, because request() would ignore it while the tab and hint
// still changed.
void TableChatHost::showTeamChatInfo() {
    if (slide_->isMove()) {
        return;
    }
    // Must be read before request(), which flips the shown flag at once; read afterwards, an
    // opening would look like a closing.
    const bool opening = roomChat_->getIsShow() == 0;
    slide_->request();
    if (opening) {
        roomChat_->showTeamMsg(2);
        showHuadongTipMC();
    }
}

// Runs inside request(), before the first step. In a text room by day the bottom bar normally
// leaves the screen so that it does not lie over the incoming panel. A voice room by day has no
// bar and needs nothing.
void TableChatHost::onOpeningStarts() {
    if (night_->getIsShow() == 1 || (!voice() && isClickInputTextBtn_)) {
        roomChat_->removeInputTextBtn();
    } else if (!voice()) {
        removeQuickChatUI();
        DialogParts::detach(*inputBar_);
    }
}

// When a tap on the bottom bar caused the opening, the input dialog follows only once the panel
// has arrived. A swipe leaves the flag unset and opens no dialog.
void TableChatHost::onOpened() {
    if (night_->getIsShow() == 0 && !voice() && isClickInputTextBtn_) {
        showTableChatUI();
    }
}

// Brings the bottom bar back on top in a text room by day. Clearing the flag keeps the next swipe
// from opening the input dialog.
void TableChatHost::onClosed() {
    if (night_->getIsShow() == 0 && !voice()) {
        isClickInputTextBtn_ = false;
        DialogParts::detach(*inputBar_);
        removeQuickChatUI();
        screen_.addChild(inputBar_);
    }
}

void TableChatHost::clickInputTextBtn() {
    // On an open panel request() would close it, so a tap counts only while the panel is closed
    // and at rest.
    if (roomChat_->getIsShow() != 0 || slide_->isMove()) {
        return;
    }
    DialogParts::detach(*inputBar_);
    // request() calls onOpeningStarts() at once, before the flag below is set. onOpened() runs on
    // a later timer tick and finds it true.
    slide_->request();
    showHuadongTipMC();
    isClickInputTextBtn_ = true;
}

// Detaching and adding again lifts the dialog above views added since. Focus comes last, when the
// field is on the screen.
void TableChatHost::showTableChatUI() {
    DialogParts::detach(*tableChat_);
    screen_.addChild(tableChat_);
    tableChat_->setFoucs();
}

// Closing the dialog copies its text into the other inputs, so a draft carries over to whichever
// one is used next. The room panel's input row returns only if the night panel is not shown.
void TableChatHost::removeTableChatEvent() {
    tableChat_->removeFoucs();
    DialogParts::detach(*tableChat_);
    const std::string text = tableChat_->getInputChatText();
    roomChat_->setInputChatText(text);
    if (night_->getIsShow() == 0) {
        roomChat_->showInputTextBtn();
    }
    night_->setInputChatText(text);
    night_->showInputTextBtn();
    if (inputBar_) {
        inputBar_->setInputChatText(text);
    }
}

void TableChatHost::showQuickChatUI(double y) {
    // Saved first because removeQuickChatUI() clears the flag. The result is a toggle: a second
    // request closes the popup, even when it comes from another bar with a different y.
    const bool wasShown = quickChatIsShow_;
    removeQuickChatUI();
    if (!wasShown) {
        quickChat_->setY(y);
        screen_.addChild(quickChat_);
        quickChatIsShow_ = true;
    }
}

// Also called when the popup is not showing; it then just resets the buttons and the flag.
void TableChatHost::removeQuickChatUI() {
    DialogParts::detach(*quickChat_);
    quickChat_->showNormalBtn();
    quickChatIsShow_ = false;
}

// The phrase goes into all inputs because the one read later depends on client type and night
// state. They are filled before the event is sent, so a listener that calls getChatText() already
// gets the phrase.
void TableChatHost::clickQuickChatCellEvent() {
    const std::string phrase = quickChat_->getSendText();
    tableChat_->setInputChatText(phrase);
    roomChat_->setInputChatText(phrase);
    night_->setInputChatText(phrase);
    if (inputBar_) {
        inputBar_->setInputChatText(phrase);
    }
    // A standard exception from a listener is logged and goes no further; the phrase stays in the
    // inputs.
    try {
        screen_.dispatchEvent(TableScreen::Events::kQuickPhrasePicked);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "quick phrase: " << error.what());
    }
}

}  // namespace zado::ui::table
