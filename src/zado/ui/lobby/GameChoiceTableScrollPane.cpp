/*
 * Shows and hides the lobby's tabs and overlays as children of one pane and raises what happens in
 * them as events of its own. The hall, the info panel, the discover tab and the record screen are
 * made with the pane; the shop, wardrobe, leaderboards and community screens are made and wired at
 * first use. Money, silver, variant and game socket are kept here, so that the wiring can hand
 * them to an overlay made later, while the setters pass them to those already made. One shelter
 * and one wardrobe flag are shared by the overlays.
 */
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"

#include <utility>

#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/LobbyPetPlacement.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/lobby/PaiHangBangUI.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/GradeCount.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::lobby {
namespace {

using util::DefinitionEventName;
using util::ZadoGameConst;

const std::string kIsChangeSuitEvent = wardrobe::LobbyRenWuFigureUI::IS_CHANGE_SUIT_EVENT;

// The overlay centred on the design screen, with its size as measured now.
void centre(const LobbyScreenMakers::View& view) {
    // A view of 400 by 300 on an area of 1000 by 600 would stand at 300, 150; one that grows later
    // is not centred again.
    if (view) {
        view->setPosition((ZadoGameConst::OPTION_WIDTH - view->width()) / 2,
                          (ZadoGameConst::OPTION_HEIGHT - view->height()) / 2);
    }
}

// An empty maker gives a default overlay, which is why views and functions are tested before use
// throughout the pane.
template <typename Overlay>
Overlay made(const std::function<Overlay()>& maker) {
    return maker ? maker() : Overlay{};
}

}  // namespace

// The wirings capture this while the pane is still being built. That works because a wiring runs
// only at the first get(), and the constructor calls none; a get() added here would run handlers
// on a half-built pane.
GameChoiceTableScrollPane::GameChoiceTableScrollPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                                     std::shared_ptr<GpuViewHolder> gameGpuUI,
                                                     LobbyScreenMakers makers,
                                                     platform::EventLoop& loop)
    : shelter_(std::make_shared<shell::TransparentShelterUI>()),
      lobbyRenWuInfoUI_(std::make_shared<LobbyRenWuInfoUI>(renWuUtil, loop)),
      youXiDaTingUI_(std::make_shared<YouXiDaTingUI>(std::move(gameGpuUI), loop)),
      shop_(std::move(makers.shop),
            [this](LobbyScreenMakers::BeanOverlay& shop) { wireShop(shop); }),
      discover_(makers.discover ? makers.discover() : nullptr),
      leaderboards_(std::move(makers.leaderboards),
                    [this](LobbyScreenMakers::Overlay& board) { wireLeaderboards(board); }),
      wardrobe_(std::move(makers.wardrobe),
                [this](LobbyScreenMakers::BeanOverlay& wardrobe) { wireWardrobe(wardrobe); }),
      record_(made(makers.record)),
      family_(std::move(makers.family), communityWiring()),
      zadoAllPost_(std::move(makers.zadoAllPost), communityWiring()),
      zadoAllTeacherPost_(std::move(makers.zadoAllTeacherPost), communityWiring()),
      hunLiDianTangUI_(std::move(makers.hunLiDianTang), communityWiring()),
      confirmForm_(std::make_shared<shell::ConfirmForm>()) {
    for (const std::string& event :
         {DefinitionEventName::CLICKDAOJUSHANGCHENGBTN, DefinitionEventName::CLICKWODEXINGXIANGBTN,
          DefinitionEventName::CLICKWODETONGJIBTN}) {
        relay(lobbyRenWuInfoUI_, event);
    }
    listen(lobbyRenWuInfoUI_, kIsChangeSuitEvent, [this] { changeSuit(); });
    common::PublicCommonUICollection::setCommonRenWuInfoUI(lobbyRenWuInfoUI_);

    listen(youXiDaTingUI_, YouXiDaTingUI::FIND_ROOM_NULL_EVENT,
           [this] { setMessage(FIND_ROOM_NULL_PROMPT); });
    relay(youXiDaTingUI_, DefinitionEventName::ENTERGAME);
    // Not relayed like ENTERGAME: quickEnterGame first asks whether a table can be found.
    listen(youXiDaTingUI_, DefinitionEventName::QuickEnterGameEvent, [this] { quickEnterGame(); });

    centre(discover_);
    relay(discover_, LobbyShell::Events::kSelectGame);
    relay(discover_, LobbyShell::Events::kLeaderboards);
    for (const std::string& event :
         {DefinitionEventName::CLICKFAMILYBTN, DefinitionEventName::CLICKFRIENDCENTERBTN,
          DefinitionEventName::CLICKSHITUXINXIBTN, DefinitionEventName::CLICKHUNLIDIANTANGBTN}) {
        relay(discover_, event);
    }
    relay(record_.view, DefinitionEventName::KILLGAMELIHUNSUCCESS);
    // The pane closes the record screen by itself, shelter included, and raises no event for it,
    // unlike the closing of the shop and the wardrobe.
    listen(record_.view, DefinitionEventName::CLOSE_MY_RECORD_EVENT, [this] {
        removeShelter();
        removeIfShown(record_.view);
    });
    shell::DialogParts::centreOnDesignArea(*confirmForm_);
}

// The close tap does not take the shop off here: it raises the event and then has the info panel
// take its figure back. The shop leaves the pane through removeDaoJuShangChengUI or
// removeAllXuanZeUI.
void GameChoiceTableScrollPane::wireShop(LobbyScreenMakers::BeanOverlay& shop) {
    centre(shop.view);
    listen(shop.view, DefinitionEventName::CLICKSHOPUICLOSEBTN, [this] {
        dispatchEvent(DefinitionEventName::CLICKSHOPUICLOSEBTN);
        showLobbyRenWuInfoUI();
    });
    // The captured reference stays good because BuiltOnFirstUse holds the overlay inside itself
    // and makes it only once.
    listen(shop.view, DefinitionEventName::PROPBUYSUCCESS, [this, &shop] {
        // Read at once: the shop empties its flag once the event has been raised.
        propFlg_ = shop.propFlg ? shop.propFlg() : std::string();
        dispatchEvent(DefinitionEventName::PROPBUYSUCCESS);
    });
    handBeans(shop);
    handVariant(shop.setVariant);
}

void GameChoiceTableScrollPane::wireWardrobe(LobbyScreenMakers::BeanOverlay& wardrobe) {
    centre(wardrobe.view);
    listen(wardrobe.view, DefinitionEventName::CLICKMYFIGUREUICLOSEBTN,
           [this] { closeWardrobe(); });
    handBeans(wardrobe);
    // Covers a socket that came before the wardrobe was made; one that comes later is passed on by
    // setGameSocket.
    if (gameSocket_ && wardrobe.setGameSocket) {
        wardrobe.setGameSocket(gameSocket_);
    }
}

// Closing needs no removeShelter, as showPaiHangBang puts up the board without one.
void GameChoiceTableScrollPane::wireLeaderboards(LobbyScreenMakers::Overlay& board) {
    centre(board.view);
    listen(board.view, PaiHangBangUI::CLOSE_PAI_HANG_BANG_EVENT,
           [this, &board] { removeIfShown(board.view); });
    handVariant(board.setVariant);
}

BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay>::Wiring
GameChoiceTableScrollPane::communityWiring() {
    // Money reported by a community screen goes through setMoneyText, so the info panel, the kept
    // amount and a made shop or wardrobe all follow it.
    return [this](LobbyScreenMakers::CommunityOverlay& screen) {
        if (screen.reportMoneyTo) {
            screen.reportMoneyTo([this](double money) { setMoneyText(money); });
        }
    };
}

// An amount not yet set is left out, so the overlay keeps its own start value; an amount of 0 that
// was set is handed over.
void GameChoiceTableScrollPane::handBeans(const LobbyScreenMakers::BeanOverlay& overlay) const {
    if (money_ && overlay.setMoneyText) {
        overlay.setMoneyText(*money_);
    }
    if (silver_ && overlay.setSilverText) {
        overlay.setSilverText(*silver_);
    }
}

void GameChoiceTableScrollPane::relay(const LobbyScreenMakers::View& source,
                                      const std::string& event) {
    // The event name is captured by value, since the parameter is a reference that may end with
    // the caller's loop.
    listen(source, event, [this, event] { dispatchEvent(event); });
}

// A missing source is passed over, so callers need not test for overlays without a maker. Overlays
// are wired once, which keeps a handler from being added twice.
void GameChoiceTableScrollPane::listen(const LobbyScreenMakers::View& source,
                                       const std::string& event, std::function<void()> handler) {
    if (source) {
        listening_.push_back(source->addEventListener(event, std::move(handler)));
    }
}

void GameChoiceTableScrollPane::setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) {
    gameSocket_ = gameSocket;
    // Only the wardrobe is told of a new socket; the community screens get the current one with
    // each init.
    if (auto* wardrobe = wardrobe_.ifBuilt(); wardrobe && wardrobe->setGameSocket) {
        wardrobe->setGameSocket(std::move(gameSocket));
    }
}

void GameChoiceTableScrollPane::showFamilyBtn(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    initFamilyInfo(myUserEntity);
    addOnTop(family_.get().view);
}

// Makes the family screen if needed and gives it its data without putting it on the pane;
// showFamilyBtn does both.
void GameChoiceTableScrollPane::initFamilyInfo(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    if (const auto& family = family_.get(); family.init) {
        family.init(myUserEntity, gameSocket_);
    }
}

void GameChoiceTableScrollPane::showZadoAllPost(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    showCommunity(zadoAllPost_, myUserEntity);
}

void GameChoiceTableScrollPane::showZadoAllTeacherPost(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    showCommunity(zadoAllTeacherPost_, myUserEntity);
}

void GameChoiceTableScrollPane::showHunYinDianTang(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    showCommunity(hunLiDianTangUI_, myUserEntity);
}

// The init runs at every showing, with the user handed in and the socket of that moment, and
// before the view is added.
void GameChoiceTableScrollPane::showCommunity(
    BuiltOnFirstUse<LobbyScreenMakers::CommunityOverlay>& overlay,
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    const auto& screen = overlay.get();
    if (screen.init) {
        screen.init(myUserEntity, gameSocket_);
    }
    addOnTop(screen.view);
}

// Kept for quickEnterGame, which reads the score when the tap comes; the show methods take their
// user as an argument.
void GameChoiceTableScrollPane::setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity) {
    myUserEntity_ = std::move(myUserEntity);
}

void GameChoiceTableScrollPane::setLobbyUserName(const std::string& userName) {
    lobbyRenWuInfoUI_->setLobbyUserName(userName);
}

void GameChoiceTableScrollPane::setLobbyGrade(double score) {
    lobbyRenWuInfoUI_->setLobbyGrade(score);
}

// With 500 set before the shop was ever opened, the info panel shows it now and money_ keeps it;
// the first showDaoJuShangCheng makes the shop, and handBeans gives it the 500. Using get() in the
// loop instead would make both overlays at the first amount.
void GameChoiceTableScrollPane::setMoneyText(double money) {
    lobbyRenWuInfoUI_->setMoneyText(money);
    money_ = money;
    for (auto* overlay : {&shop_, &wardrobe_}) {
        if (const auto* built = overlay->ifBuilt(); built && built->setMoneyText) {
            built->setMoneyText(money);
        }
    }
}

void GameChoiceTableScrollPane::setSilverText(double silver) {
    lobbyRenWuInfoUI_->setSilverText(silver);
    silver_ = silver;
    for (auto* overlay : {&shop_, &wardrobe_}) {
        if (const auto* built = overlay->ifBuilt(); built && built->setSilverText) {
            built->setSilverText(silver);
        }
    }
}

void GameChoiceTableScrollPane::setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag) {
    lobbyRenWuInfoUI_->setRenWuBG(cdnUrl, beiJingId, loadFlag);
}

void GameChoiceTableScrollPane::setRenWu(const std::string& cdnUrl,
                                         const wardrobe::RenWuUI::Parts& parts) {
    lobbyRenWuInfoUI_->setRenWu(cdnUrl, parts);
}

void GameChoiceTableScrollPane::showPetFigure(int yuanXingId, const std::string& cdnUrl,
                                              const std::string& petFigureStr) {
    LobbyPetPlacement::showPetFigure(*lobbyRenWuInfoUI_, yuanXingId, cdnUrl, petFigureStr);
}

void GameChoiceTableScrollPane::showDialogPic(const std::string& url) {
    lobbyRenWuInfoUI_->showDialogPic(url);
}

// Everything a tab may have left is taken off before the chosen one goes on, so two tabs do not
// stand together. A type that matches none of the three leaves the pane without a tab.
void GameChoiceTableScrollPane::showFunctionUI(const std::string& type) {
    removeIfShown(lobbyRenWuInfoUI_);
    removeAllXuanZeUI();
    removeDiscoverUI();
    if (type == HALL_TAB) {
        addOnTop(youXiDaTingUI_);
        woDeXingxiangFlg_ = "0";
    } else if (type == DISCOVER_TAB) {
        showDiscoverUI();
    } else if (type == PERSONAL_TAB) {
        addOnTop(lobbyRenWuInfoUI_);
        showLobbyRenWuInfoUI();
    }
}

// Does not add the info panel to the pane; it only has the panel take its figure back, so the
// caller must see to it that the panel is shown.
void GameChoiceTableScrollPane::showLobbyRenWuInfoUI() {
    lobbyRenWuInfoUI_->takeBackRenWuFigureUI();
}

void GameChoiceTableScrollPane::showDiscoverUI() {
    addOnTop(discover_);
    woDeXingxiangFlg_ = "0";
}

void GameChoiceTableScrollPane::removeDiscoverUI() {
    removeIfShown(discover_);
}

void GameChoiceTableScrollPane::showDaoJuShangCheng(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    const auto& shop = shop_.get();
    // The shelter goes on before the shop, so that it covers the tab below and not the shop
    // itself.
    addShelter();
    addOnTop(shop.view);
    woDeXingxiangFlg_ = "0";
    if (shop.init) {
        shop.init(myUserEntity);
    }
}

// A shop not made yet stays unmade: there is nothing to take off.
void GameChoiceTableScrollPane::removeDaoJuShangChengUI() {
    removeShelter();
    removeIfShownWhenBuilt(shop_);
}

void GameChoiceTableScrollPane::showWoDeXingXiang(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    const auto& wardrobe = wardrobe_.get();
    addShelter();
    addOnTop(wardrobe.view);
    // From here until the flag returns to "0", a change of suit brings the prompt of changeSuit;
    // it is set before init, so a change during init counts as well.
    woDeXingxiangFlg_ = "1";
    if (wardrobe.init) {
        wardrobe.init(myUserEntity);
    }
}

void GameChoiceTableScrollPane::removeWoDeXingXiangUI() {
    removeShelter();
    removeIfShownWhenBuilt(wardrobe_);
}

void GameChoiceTableScrollPane::closeWardrobe() {
    // Lowered before the event is raised, so a suit change set off by the close listeners brings
    // no prompt.
    woDeXingxiangFlg_ = "0";
    dispatchEvent(DefinitionEventName::CLICKMYFIGUREUICLOSEBTN);
    showLobbyRenWuInfoUI();
}

void GameChoiceTableScrollPane::showWoDeTongJi(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    addShelter();
    addOnTop(record_.view);
    woDeXingxiangFlg_ = "0";
    if (record_.init) {
        record_.init(myUserEntity);
    }
}

void GameChoiceTableScrollPane::updateWoDeTongJi(const std::string& win, const std::string& lose,
                                                 const std::string& known,
                                                 const std::string& charm) {
    // Reaches the record screen whether it is on the pane or not, as it is made with the pane.
    if (record_.updateData) {
        record_.updateData(win, lose, known, charm);
    }
}

void GameChoiceTableScrollPane::showPaiHangBang(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    // Takes off the hall, the other overlays and the shelter; the discover tab or the info panel
    // stays beneath the board.
    removeAllXuanZeUI();
    const auto& board = leaderboards_.get();
    if (board.init) {
        board.init(myUserEntity);
    }
    addOnTop(board.view);
}

// Any type but ALL_OVERLAYS changes nothing. The hall counts as an overlay here, while the
// discover tab, the info panel, the community screens and the confirm form are left in place.
void GameChoiceTableScrollPane::removeAllXuanZeUI(const std::string& type) {
    if (type != ALL_OVERLAYS) {
        return;
    }
    removeShelter();
    removeIfShown(youXiDaTingUI_);
    removeIfShownWhenBuilt(shop_);
    removeIfShownWhenBuilt(wardrobe_);
    removeIfShown(record_.view);
    removeIfShownWhenBuilt(leaderboards_);
}

void GameChoiceTableScrollPane::setMessage(std::string_view mess) {
    common::PublicCommonUICollection::setPrompt(mess);
}

void GameChoiceTableScrollPane::setGameAllTableMessageInfo(
    int tableCount, const GameLobbyTableInfoRealListUI::ChairStatusData& data,
    const std::string& requestURL) {
    youXiDaTingUI_->setGameAllTableMessageInfo(tableCount, data, requestURL);
}

void GameChoiceTableScrollPane::setTableChoiceMessageInfo(int tableId,
                                                          std::string_view tableChoiceMessage) {
    youXiDaTingUI_->setGameTableMessageInfo(tableId, tableChoiceMessage);
}

void GameChoiceTableScrollPane::setVariant(const util::TableVariant::Traits& variant) {
    // Only the address is kept, so the traits must outlive the pane: an overlay made much later
    // still reads them.
    variant_ = &variant;
    handVariant(record_.setVariant);
    if (const auto* board = leaderboards_.ifBuilt()) {
        handVariant(board->setVariant);
    }
    if (const auto* shop = shop_.ifBuilt()) {
        handVariant(shop->setVariant);
    }
}

// Does nothing until a variant has been set, so overlays made earlier wait for setVariant.
void GameChoiceTableScrollPane::handVariant(const LobbyScreenMakers::SetVariant& setVariant) const {
    if (variant_ && setVariant) {
        setVariant(*variant_);
    }
}

// One form serves all questions, each text replacing the last; it was centred once in the
// constructor.
void GameChoiceTableScrollPane::showConfirmForm(std::string_view labelText) {
    confirmForm_->setJLabelText(labelText);
    addOnTop(confirmForm_);
}

void GameChoiceTableScrollPane::removeConfirmForm() {
    removeIfShown(confirmForm_);
}

// The flag keeps a single shelter however many overlays ask for it: with the shop open, opening
// the wardrobe adds no second one, and a single removeShelter clears it.
void GameChoiceTableScrollPane::addShelter() {
    if (showShelterFlg_) {
        return;
    }
    showShelterFlg_ = true;
    shelter_->setPosition(0, 0);
    addChild(shelter_);
    shelter_->setAlpha(kShelterAlpha);
}

void GameChoiceTableScrollPane::removeShelter() {
    if (!showShelterFlg_) {
        return;
    }
    showShelterFlg_ = false;
    removeIfShown(shelter_);
}

void GameChoiceTableScrollPane::addOnTop(const LobbyScreenMakers::View& view) {
    if (view) {
        addChild(view);
    }
}

// The parent test covers a view that was not shown or now belongs to another parent. The pane
// still holds the view after removal, so it can be added again.
void GameChoiceTableScrollPane::removeIfShown(const LobbyScreenMakers::View& view) {
    if (view && view->parent() == this) {
        removeChild(view.get());
    }
}

void GameChoiceTableScrollPane::quickEnterGame() {
    // Without a user the score counts as 0.
    const int grade = util::GradeCount::getGrade(myUserEntity_ ? myUserEntity_->getScore() : 0);
    // Table 0 is a valid find, hence the test against -1; when no table is found, no event is
    // raised.
    if (youXiDaTingUI_->getQuickEnterTableId(grade) > -1) {
        dispatchEvent(DefinitionEventName::QuickEnterGameEvent);
    }
}

// The info panel may report a change of suit at other times too; the player is prompted only while
// the wardrobe flag is "1".
void GameChoiceTableScrollPane::changeSuit() {
    if (woDeXingxiangFlg_ == "1") {
        setMessage(CHANGE_SUIT_PROMPT);
    }
}

}  // namespace zado::ui::lobby
