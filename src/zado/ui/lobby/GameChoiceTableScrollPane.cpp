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
    if (view) {
        view->setPosition((ZadoGameConst::OPTION_WIDTH - view->width()) / 2,
                          (ZadoGameConst::OPTION_HEIGHT - view->height()) / 2);
    }
}

template <typename Overlay>
Overlay made(const std::function<Overlay()>& maker) {
    return maker ? maker() : Overlay{};
}

}  // namespace

GameChoiceTableScrollPane::GameChoiceTableScrollPane(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                                     std::shared_ptr<GpuViewHolder> gameGpuUI,
                                                     LobbyScreenMakers makers,
                                                     platform::EventLoop& loop)
    : shelter_(std::make_shared<shell::TransparentShelterUI>()),
      lobbyRenWuInfoUI_(std::make_shared<LobbyRenWuInfoUI>(renWuUtil, loop)),
      youXiDaTingUI_(std::make_shared<YouXiDaTingUI>(std::move(gameGpuUI), loop)),
      shop_(made(makers.shop)),
      discover_(makers.discover ? makers.discover() : nullptr),
      leaderboards_(made(makers.leaderboards)),
      wardrobe_(made(makers.wardrobe)),
      record_(made(makers.record)),
      family_(made(makers.family)),
      zadoAllPost_(made(makers.zadoAllPost)),
      zadoAllTeacherPost_(made(makers.zadoAllTeacherPost)),
      hunLiDianTangUI_(made(makers.hunLiDianTang)),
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
    listen(youXiDaTingUI_, DefinitionEventName::QuickEnterGameEvent, [this] { quickEnterGame(); });

    centre(shop_.view);
    listen(shop_.view, DefinitionEventName::CLICKSHOPUICLOSEBTN, [this] {
        dispatchEvent(DefinitionEventName::CLICKSHOPUICLOSEBTN);
        showLobbyRenWuInfoUI();
    });
    listen(shop_.view, DefinitionEventName::PROPBUYSUCCESS, [this] {
        // Read at once: the shop empties its flag once the event has been raised.
        propFlg_ = shop_.propFlg ? shop_.propFlg() : std::string();
        dispatchEvent(DefinitionEventName::PROPBUYSUCCESS);
    });
    centre(discover_);
    relay(discover_, LobbyShell::Events::kSelectGame);
    relay(discover_, LobbyShell::Events::kLeaderboards);
    for (const std::string& event :
         {DefinitionEventName::CLICKFAMILYBTN, DefinitionEventName::CLICKFRIENDCENTERBTN,
          DefinitionEventName::CLICKSHITUXINXIBTN, DefinitionEventName::CLICKHUNLIDIANTANGBTN}) {
        relay(discover_, event);
    }
    centre(leaderboards_.view);
    listen(leaderboards_.view, PaiHangBangUI::CLOSE_PAI_HANG_BANG_EVENT,
           [this] { removeIfShown(leaderboards_.view); });
    centre(wardrobe_.view);
    listen(wardrobe_.view, DefinitionEventName::CLICKMYFIGUREUICLOSEBTN,
           [this] { closeWardrobe(); });
    relay(record_.view, DefinitionEventName::KILLGAMELIHUNSUCCESS);
    listen(record_.view, DefinitionEventName::CLOSE_MY_RECORD_EVENT, [this] {
        removeShelter();
        removeIfShown(record_.view);
    });
    for (const LobbyScreenMakers::CommunityOverlay* screen :
         {&family_, &zadoAllPost_, &zadoAllTeacherPost_, &hunLiDianTangUI_}) {
        if (screen->reportMoneyTo) {
            screen->reportMoneyTo([this](double money) { setMoneyText(money); });
        }
    }
    shell::DialogParts::centreOnDesignArea(*confirmForm_);
}

void GameChoiceTableScrollPane::relay(const LobbyScreenMakers::View& source,
                                      const std::string& event) {
    listen(source, event, [this, event] { dispatchEvent(event); });
}

void GameChoiceTableScrollPane::listen(const LobbyScreenMakers::View& source,
                                       const std::string& event, std::function<void()> handler) {
    if (source) {
        listening_.push_back(source->addEventListener(event, std::move(handler)));
    }
}

void GameChoiceTableScrollPane::setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) {
    gameSocket_ = gameSocket;
    if (wardrobe_.setGameSocket) {
        wardrobe_.setGameSocket(std::move(gameSocket));
    }
}

void GameChoiceTableScrollPane::showFamilyBtn(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    initFamilyInfo(myUserEntity);
    addOnTop(family_.view);
}

void GameChoiceTableScrollPane::initFamilyInfo(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    if (family_.init) {
        family_.init(myUserEntity, gameSocket_);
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

void GameChoiceTableScrollPane::showCommunity(
    const LobbyScreenMakers::CommunityOverlay& screen,
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    if (screen.init) {
        screen.init(myUserEntity, gameSocket_);
    }
    addOnTop(screen.view);
}

void GameChoiceTableScrollPane::setMyUserEntity(std::shared_ptr<entity::UserEntity> myUserEntity) {
    myUserEntity_ = std::move(myUserEntity);
}

void GameChoiceTableScrollPane::setLobbyUserName(const std::string& userName) {
    lobbyRenWuInfoUI_->setLobbyUserName(userName);
}

void GameChoiceTableScrollPane::setLobbyGrade(double score) {
    lobbyRenWuInfoUI_->setLobbyGrade(score);
}

void GameChoiceTableScrollPane::setMoneyText(double money) {
    lobbyRenWuInfoUI_->setMoneyText(money);
    for (const auto* overlay : {&shop_, &wardrobe_}) {
        if (overlay->setMoneyText) {
            overlay->setMoneyText(money);
        }
    }
}

void GameChoiceTableScrollPane::setSilverText(double silver) {
    lobbyRenWuInfoUI_->setSilverText(silver);
    for (const auto* overlay : {&shop_, &wardrobe_}) {
        if (overlay->setSilverText) {
            overlay->setSilverText(silver);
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
    addShelter();
    addOnTop(shop_.view);
    woDeXingxiangFlg_ = "0";
    if (shop_.init) {
        shop_.init(myUserEntity);
    }
}

void GameChoiceTableScrollPane::removeDaoJuShangChengUI() {
    removeShelter();
    removeIfShown(shop_.view);
}

void GameChoiceTableScrollPane::showWoDeXingXiang(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    addShelter();
    addOnTop(wardrobe_.view);
    woDeXingxiangFlg_ = "1";
    if (wardrobe_.init) {
        wardrobe_.init(myUserEntity);
    }
}

void GameChoiceTableScrollPane::removeWoDeXingXiangUI() {
    removeShelter();
    removeIfShown(wardrobe_.view);
}

void GameChoiceTableScrollPane::closeWardrobe() {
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
    if (record_.updateData) {
        record_.updateData(win, lose, known, charm);
    }
}

void GameChoiceTableScrollPane::showPaiHangBang(
    const std::shared_ptr<entity::UserEntity>& myUserEntity) {
    removeAllXuanZeUI();
    if (leaderboards_.init) {
        leaderboards_.init(myUserEntity);
    }
    addOnTop(leaderboards_.view);
}

void GameChoiceTableScrollPane::removeAllXuanZeUI(const std::string& type) {
    if (type != ALL_OVERLAYS) {
        return;
    }
    removeShelter();
    for (const LobbyScreenMakers::View& view : {LobbyScreenMakers::View(youXiDaTingUI_), shop_.view,
                                                wardrobe_.view, record_.view, leaderboards_.view}) {
        removeIfShown(view);
    }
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
    for (const LobbyScreenMakers::SetVariant* handTo :
         {&record_.setVariant, &leaderboards_.setVariant, &shop_.setVariant}) {
        if (*handTo) {
            (*handTo)(variant);
        }
    }
}

void GameChoiceTableScrollPane::showConfirmForm(std::string_view labelText) {
    confirmForm_->setJLabelText(labelText);
    addOnTop(confirmForm_);
}

void GameChoiceTableScrollPane::removeConfirmForm() {
    removeIfShown(confirmForm_);
}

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

void GameChoiceTableScrollPane::removeIfShown(const LobbyScreenMakers::View& view) {
    if (view && view->parent() == this) {
        removeChild(view.get());
    }
}

void GameChoiceTableScrollPane::quickEnterGame() {
    const int grade = util::GradeCount::getGrade(myUserEntity_ ? myUserEntity_->getScore() : 0);
    if (youXiDaTingUI_->getQuickEnterTableId(grade) > -1) {
        dispatchEvent(DefinitionEventName::QuickEnterGameEvent);
    }
}

void GameChoiceTableScrollPane::changeSuit() {
    if (woDeXingxiangFlg_ == "1") {
        setMessage(CHANGE_SUIT_PROMPT);
    }
}

}  // namespace zado::ui::lobby
