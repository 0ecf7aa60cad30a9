/*
 * Connects the shop screen's events and controls to handlers that browse the catalogue, try items
 * on and place orders. Browsing sets the category, gender or page and then posts a catalogue
 * request; the reply replaces both item lists, from which the filtered grid is rebuilt. Buying and
 * giving start from the tapped cell, open a dialog, and on confirmation pass through send(), whose
 * reply handler reads the fields and updates the balances. Prop cards take the same route, but can
 * also change the player's name or record. The requests need the player record, so
 * initDaoJuShangCheng() has to run before anything is fetched or ordered.
 */
#include "zado/userplayer/DaoJuShangChengUI.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/ItemTypes.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"
#include "zado/userplayer/CategoryRow.h"
#include "zado/userplayer/ShopTryOn.h"
#include "zado/util/NumberText.h"
#include "zado/util/RenameWords.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/GetXmlValue.h"

namespace zado::userplayer {

using common::PublicCommonUICollection;
using entity::GameItemsEntity;
using entity::PropItemsEntity;
using ui::shop::ShopGoods;
using ui::shop::ShopScreen;
using ui::wardrobe::ChildMenuUI;
using util::NumberText;

namespace {

// An item with this body value passes the gender test for either player: with a record of 0, items
// of 0 and 2 may be bought, an item of 1 may not.
constexpr int kBodyForBoth = 2;
// The screen's price index when there is nothing to choose; the confirm handlers then send no
// order.
constexpr int kNoOption = -1;

// True only for a field that is present and has text. An absent field and "" both count as
// silence, while "0" counts as a value, so a balance that has dropped to zero still gets through.
bool says(const std::optional<std::string>& field) {
    return field && !field->empty();
}

}  // namespace

DaoJuShangChengUI::DaoJuShangChengUI(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                     const ui::shop::ShopScreenFactory& screens,
                                     web::WebRequestPoster& poster)
    : poster_(poster), screen_(screens(std::move(renWuUtil))) {
    // The screen has to exist before listenToScreen(), which asks it for its controls as well as
    // its events.
    screen_->setPosition(0, 0);
    addChild(screen_);
    listenToScreen();
}

DaoJuShangChengUI::~DaoJuShangChengUI() = default;

void DaoJuShangChengUI::listenToScreen() {
    using Column = CategoryRow::Column;
    using Events = ShopScreen::Events;
    // Static because the listeners below keep references to single rows, which must outlive this
    // call. The rows hold nothing belonging to one shop, so several instances can share them.
    static const std::vector<CategoryRow> rows = CategoryRow::withSubCategories({
        {Events::kTuiJian, TUIJIAN, Column::kPlain, ShopScreen::TUIJIAN},
        {Events::kDaoJu, DAOJU, Column::kPlain, ShopScreen::DAOJU},
        {Events::kTaoZhuang, "taozhuang", Column::kPlain, ShopScreen::TAOZHUANG},
        {Events::kFaXing, "faxing", Column::kPlain, ShopScreen::FAXING},
        {Events::kFuZhuang, "yifu", Column::kGrouped, ShopScreen::FUZHUANG},
        {Events::kWuGuan, "yanjing", Column::kGrouped, ShopScreen::WUGUAN},
        {Events::kShouShi, "erhuan", Column::kGrouped, ShopScreen::SHOUSHI},
    });
    for (const CategoryRow& row : rows) {
        // The row is captured by reference, which is sound only because the table is static and
        // never changes after it is built.
        listening_.push_back(screen_->addEventListener(row.event, [this, &row] {
            guarded("category", [this, &row] { chooseCategory(row); });
        }));
    }
    // Each entry pairs an event name with the member function that answers it, so a new event
    // without arguments needs only a new entry here. Handlers find out which cell was meant by
    // asking the screen for its clicked index.
    const std::pair<const std::string&, void (DaoJuShangChengUI::*)()> events[] = {
        {Events::kWuPinPic, &DaoJuShangChengUI::clickWuPinPic},
        {Events::kWuPinOver, &DaoJuShangChengUI::showShuoMing},
        {Events::kWuPinOut, &DaoJuShangChengUI::hideShuoMing},
        {Events::kGouMai, &DaoJuShangChengUI::clickGouMaiBtn},
        {Events::kZengSong, &DaoJuShangChengUI::clickZengSongBtn},
        {Events::kBuyProp, &DaoJuShangChengUI::clickBuyPropBtn},
        {Events::kPropBuyConfirm, &DaoJuShangChengUI::clickPropBuyQDBtnPic},
    };
    for (const auto& [name, step] : events) {
        // The member pointer is copied into the closure, since the loop variable is gone by the
        // time the event fires.
        listening_.push_back(screen_->addEventListener(
            name, [this, step = step] { guarded("event", [this, step] { (this->*step)(); }); }));
    }
    listening_.push_back(screen_->addEventListener(Events::kPropBuyCancel,
                                                   [this] { screen_->removePropBuyDiaUI(); }));
    listening_.push_back(
        screen_->addEventListener(Events::kClose, [this] { dispatchEvent(Events::kClose); }));
    const std::pair<ShopScreen::Control, void (DaoJuShangChengUI::*)()> controls[] = {
        {screen_->getXingBieQieHuanButtonPic(), &DaoJuShangChengUI::switchGender},
        {screen_->getLButtonPic(), &DaoJuShangChengUI::clickLButton},
        {screen_->getRButtonPic(), &DaoJuShangChengUI::clickRButton},
        {screen_->getGoButtonPic(), &DaoJuShangChengUI::clickGoButton},
        {screen_->getQueDing(), &DaoJuShangChengUI::clickQueDingBtn},
        {screen_->getZengSongQueDing(), &DaoJuShangChengUI::clickZengSongQueDingBtn},
    };
    for (const auto& [control, step] : controls) {
        listening_.push_back(control->onTap(
            [this, step = step] { guarded("control", [this, step] { (this->*step)(); }); }));
    }
    listening_.push_back(screen_->getQuXiao()->onTap([this] { screen_->removeOpenDialog(); }));
    listening_.push_back(
        screen_->getZengSongQuXiao()->onTap([this] { screen_->removeZengSongDialog(); }));
}

// Keeps an exception from a handler out of the screen's event dispatch and the poster's callbacks.
// Only std::exception and its descendants are caught; the label serves the log line alone.
void DaoJuShangChengUI::guarded(const char* what, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "shop: " << what << " failed: " << error.what());
    }
}

void DaoJuShangChengUI::setMoneyText(double money) {
    screen_->setMoneyText(money);
}

void DaoJuShangChengUI::setSilverText(double silver) {
    screen_->setSilverText(silver);
}

// A null record leaves the shop exactly as it was. Otherwise the working copy is rebuilt from the
// record, so outfits tried on during an earlier opening are dropped, and the browsing gender
// returns to the player's own.
void DaoJuShangChengUI::initDaoJuShangCheng(std::shared_ptr<entity::UserEntity> myUserEntity) {
    if (!myUserEntity) {
        return;
    }
    myUserEntity_ = std::move(myUserEntity);
    yuanXing_ = myUserEntity_->getYuanXing();
    itemEntity_ = entity::ItemEntity::fromRecord(*myUserEntity_);
    // The cast gives null when the common panel is of another type, and the member is a weak
    // pointer, so the shop never keeps the lobby's panel alive. Code that uses it goes through
    // lobbyPanel() and must accept null.
    lobbyRenWuInfoUI_ = std::dynamic_pointer_cast<ui::lobby::LobbyRenWuInfoUI>(
        PublicCommonUICollection::getCommonRenWuInfoUI());
    if (const auto panel = lobbyPanel()) {
        screen_->showPlayerInfo(panel->getRenWuFigureUI());
    }
    openRecommended();
}

void DaoJuShangChengUI::openRecommended() {
    chooseCategory(
        {ShopScreen::Events::kTuiJian, TUIJIAN, CategoryRow::Column::kPlain, ShopScreen::TUIJIAN});
}

// Flips the browsing gender only; the player's record keeps its own, and clickGouMaiBtn() checks
// against the record. A player of gender 0 can therefore browse items of gender 1 but gets the
// gender prompt on trying to buy one. Any value other than 0 flips to 0.
void DaoJuShangChengUI::switchGender() {
    yuanXing_ = yuanXing_ == 0 ? 1 : 0;
    openRecommended();
}

void DaoJuShangChengUI::chooseCategory(const CategoryRow& row) {
    row.showOn(*screen_);
    // Page and category must both be set before the request, which is built from these members.
    // Without the reset, moving from page 4 of one category would ask for page 4 of the next.
    pageNum_ = 1;
    itemtype_ = row.itemType;
    sendXMLToServerRead();
}

void DaoJuShangChengUI::sendXMLToServerRead() {
    if (!myUserEntity_) {
        return;
    }
    PublicCommonUICollection::setSysMessage(LOADING);
    const ShopRequest request = ShopRequests::catalogue(yuanXing_, itemtype_, pageNum_, showCount_);
    // The callbacks can outlast the shop, so they hold a weak reference and test it before
    // touching any member. Capturing the shared pointer itself would keep it from ever expiring
    // and defeat the test.
    const std::weak_ptr<bool> alive = alive_;
    poster_.post(
        myUserEntity_->getUrl(), request.path, request.envelope,
        [this, alive](const std::string& reply) {
            if (!alive.expired()) {
                guarded("catalogue", [this, &reply] { catalogueArrived(reply); });
            }
        },
        [this, alive] {
            if (alive.expired()) {
                return;
            }
            PublicCommonUICollection::removeSysMessage();
            // The page on show stays the current one, so that paging goes on from it.
            pageNum_ = shownPage_;
            screen_->setMessage(LOAD_FAILED);
        });
}

void DaoJuShangChengUI::catalogueArrived(const std::string& reply) {
    if (auto catalogue = web::GetXmlValue::dataHelper(reply)) {
        // Replacing the lists invalidates the pointers in shown_ and any taken from the lookup
        // methods, so the grid has to be rebuilt before shown_ is read again; showWuPinList() does
        // that below.
        gameItemsList_ = std::move(catalogue->gameItems);
        propDataList_ = std::move(catalogue->propItems);
        // Never below 1, so that the counter reads at least "1/1" and the clamp on the next lines
        // has a valid upper end.
        totalPage_ = std::max(1, NumberText::toWhole(catalogue->totalPage));
        const int current = NumberText::toWhole(catalogue->current);
        // Brings the server's page into 1..totalPage_: with 5 pages, a current of 9 becomes 5 and
        // a current of 0 becomes 1.
        pageNum_ = current <= 1 ? 1 : std::min(current, totalPage_);
    }
    // Records the page now on show, which a later failed request falls back to.
    shownPage_ = pageNum_;
    screen_->setPageValue(std::to_string(pageNum_) + "/" + std::to_string(totalPage_));
    PublicCommonUICollection::removeSysMessage();
    showWuPinList();
}

// Filters the loaded page without asking the server. The recommended category mixes flagged items
// that fit the browsing gender with flagged cards, items first; DAOJU takes every card and no
// items; any other category takes items of exactly that type. The results point into the two lists
// and are good only until the next catalogue reply.
std::vector<ShopGoods> DaoJuShangChengUI::getAllTypeWuPin() const {
    std::vector<ShopGoods> found;
    const bool recommended = itemtype_ == TUIJIAN;
    if (itemtype_ == DAOJU || recommended) {
        for (const GameItemsEntity& item : gameItemsList_) {
            const int body = item.getYuanXing();
            // For DAOJU, recommended is false, so this test fails for every item and only cards
            // are collected.
            if (recommended && item.getTuijianflg() == 1 &&
                (body == kBodyForBoth || body == yuanXing_)) {
                found.emplace_back(&item);
            }
        }
        for (const PropItemsEntity& card : propDataList_) {
            if (!recommended || card.getTuiJian() == 1) {
                found.emplace_back(&card);
            }
        }
        return found;
    }
    const auto slot = entity::ItemTypes::slotOf(itemtype_);
    // A category that maps to no slot gives an empty grid.
    if (!slot) {
        return found;
    }
    // Items of the kBeiJing slot must carry the shared body value 2; those of other slots must
    // equal the browsing gender. With yuanXing_ at 1, a kBeiJing item needs 2 and any other item
    // needs 1.
    const int body = slot == entity::kBeiJing ? kBodyForBoth : yuanXing_;
    for (const GameItemsEntity& item : gameItemsList_) {
        if (item.getYuanXing() == body && item.getItemType() == itemtype_) {
            found.emplace_back(&item);
        }
    }
    return found;
}

void DaoJuShangChengUI::showWuPinList() {
    shown_ = getAllTypeWuPin();
    screen_->setWuPinList(shown_, cdnUrl());
}

// Searches the loaded page only, so an id from another page gives null. The pointer refers to an
// element of the list and must not be kept across a catalogue reply.
const GameItemsEntity* DaoJuShangChengUI::getGameItemsEntityById(int id) const {
    const auto found =
        std::find_if(gameItemsList_.begin(), gameItemsList_.end(),
                     [id](const GameItemsEntity& item) { return item.getId() == id; });
    return found == gameItemsList_.end() ? nullptr : &*found;
}

const PropItemsEntity* DaoJuShangChengUI::getPropItemsEntityById(int id) const {
    const auto found =
        std::find_if(propDataList_.begin(), propDataList_.end(),
                     [id](const PropItemsEntity& card) { return card.getId() == id; });
    return found == propDataList_.end() ? nullptr : &*found;
}

// On the first page this only prompts and sends nothing. Otherwise the number is lowered before
// the reply is known, and the failure callback puts it back to the shown page.
void DaoJuShangChengUI::clickLButton() {
    if (pageNum_ <= 1) {
        pageNum_ = 1;
        screen_->setMessage(FIRST_PAGE_PROMPT);
        return;
    }
    --pageNum_;
    sendXMLToServerRead();
}

void DaoJuShangChengUI::clickRButton() {
    // With totalPage_ at 5, page 4 moves on to 5 and sends a request, while page 5 stays and shows
    // the prompt.
    if (pageNum_ < totalPage_) {
        ++pageNum_;
        sendXMLToServerRead();
        return;
    }
    pageNum_ = totalPage_;
    screen_->setMessage(LAST_PAGE_PROMPT);
}

void DaoJuShangChengUI::clickGoButton() {
    const int wanted = NumberText::toWhole(screen_->getPageValue());
    // Out-of-range input leaves pageNum_ untouched, so the arrows carry on from the page they were
    // on. With 5 pages, 0 and 6 are both refused.
    if (wanted < 1 || wanted > totalPage_) {
        screen_->setMessage(NO_SUCH_PAGE_PROMPT);
        return;
    }
    pageNum_ = wanted;
    sendXMLToServerRead();
}

// Gives null for a cell without a positive id and for an id that is not among the loaded items, so
// callers need a single check.
const GameItemsEntity* DaoJuShangChengUI::itemInCell(int index) const {
    const int id = screen_->getBiaoId(index);
    return id > 0 ? getGameItemsEntityById(id) : nullptr;
}

void DaoJuShangChengUI::clickWuPinPic() {
    const int index = screen_->clickedIndex();
    if (screen_->getBiaoId(index) <= 0) {
        return;
    }
    // A filled cell whose id matches no loaded item skips the try-on but is still marked as
    // pressed below.
    if (const GameItemsEntity* item = itemInCell(index)) {
        changeItemByEntity(*item);
    }
    screen_->showItemPressedBGPic(index);
}

void DaoJuShangChengUI::changeItemByEntity(const GameItemsEntity& item) {
    const auto look = ShopTryOn::changeItemByEntity(itemEntity_, item);
    if (!look) {
        screen_->setMessage(TRY_ON_GENDER_PROMPT);
        return;
    }
    // The try-on has already run against the working copy by now; a missing panel only means that
    // nothing is displayed.
    if (const auto panel = lobbyPanel()) {
        WardrobeTryOn::showOn(*panel, *look, itemEntity_, cdnUrl());
    }
}

void DaoJuShangChengUI::showShuoMing() {
    const int index = screen_->clickedIndex();
    const std::string shuoMing = screen_->getShuoMing(index);
    // The description may arrive as the literal text "null", which is treated like an empty one so
    // that no tooltip shows that word.
    if (!shuoMing.empty() && shuoMing != "null") {
        screen_->showWuPinShuoMingDiaUI(index, shuoMing);
    }
}

void DaoJuShangChengUI::hideShuoMing() {
    screen_->removeWuPinShuoMingDiaUI(screen_->clickedIndex());
}

void DaoJuShangChengUI::clickGouMaiBtn() {
    const GameItemsEntity* item = itemInCell(screen_->clickedIndex());
    if (!item || !myUserEntity_) {
        return;
    }
    const int body = item->getYuanXing();
    // Compares with the record's gender, not the browsing one, because the item is for the player.
    if (body != myUserEntity_->getYuanXing() && body != kBodyForBoth) {
        screen_->setMessage(BUY_GENDER_PROMPT);
        return;
    }
    screen_->showOpenDialog(*item, cdnUrl());
}

void DaoJuShangChengUI::clickQueDingBtn() {
    // Tested before the dialog is closed, so a second tap during a running purchase changes
    // nothing on the screen.
    if (inFlight(Order::kBuy) || !myUserEntity_) {
        return;
    }
    screen_->removeOpenDialog();
    // Read after the dialog was removed, as is the item id below, so the screen has to keep both
    // beyond the dialog's closing.
    const int jiaGe = screen_->getJiaGeIndex();
    if (jiaGe == kNoOption) {
        screen_->setMessage(NOT_FOR_SALE);
        return;
    }
    screen_->setMessage(BUYING);
    send(
        Order::kBuy, ShopRequests::buy(*myUserEntity_, variant_, screen_->getGouMaiBiaoId(), jiaGe),
        [this](const std::string& reply) { saveWuPinComplete(reply); }, BUY_FAILED);
}

// Takes the balances only when the reply counts as a purchase. A message with money "120" shows
// BOUGHT and sets 120; a message holding NOT_ENOUGH_MARK shows the short-balance text and leaves
// the balances alone, even if a money field came with it.
void DaoJuShangChengUI::saveWuPinComplete(const std::string& reply) {
    const web::ReplyFields fields = ShopRequests::readReply(reply, {"mess", "money", "silver"});
    const std::string mess = fields.valueOr("mess", "");
    const auto money = fields.get("money");
    const auto silver = fields.get("silver");
    // Only a reply with a new balance and no word of a short balance tells of a purchase.
    const bool bought =
        mess.find(NOT_ENOUGH_MARK) == std::string::npos && (says(money) || says(silver));
    if (!bought) {
        if (!mess.empty()) {
            screen_->setMessage(shownMessage(mess));
        }
        return;
    }
    if (!mess.empty()) {
        screen_->setMessage(BOUGHT);
    }
    applyMoney(money);
    applySilver(silver);
}

void DaoJuShangChengUI::clickZengSongBtn() {
    if (const GameItemsEntity* item = itemInCell(screen_->clickedIndex())) {
        screen_->showZengSongDialog(*item, cdnUrl());
    }
}

void DaoJuShangChengUI::clickZengSongQueDingBtn() {
    if (inFlight(Order::kGive) || !myUserEntity_) {
        return;
    }
    const std::string receiver = screen_->getZengSongName();
    // Checked before the dialog is removed, so the player can still fill in the name there.
    if (receiver.empty()) {
        screen_->setMessage(NO_RECEIVER);
        return;
    }
    screen_->removeZengSongDialog();
    const int jiaGe = screen_->getZengSongJiaGeIndex();
    if (jiaGe == kNoOption) {
        screen_->setMessage(NOT_FOR_SALE);
        return;
    }
    screen_->setMessage(GIVING);
    send(
        Order::kGive,
        ShopRequests::give(*myUserEntity_, variant_, receiver, screen_->getZengSongBiaoId(), jiaGe),
        [this](const std::string& reply) { zengSongWuPinComplete(reply); }, GIVE_FAILED);
}

// A reply without a message is ignored as a whole, its money field included.
void DaoJuShangChengUI::zengSongWuPinComplete(const std::string& reply) {
    const web::ReplyFields fields = ShopRequests::readReply(reply, {"mess", "money"});
    const std::string mess = fields.valueOr("mess", "");
    if (mess.empty()) {
        return;
    }
    applyMoney(fields.get("money"));
    screen_->setMessage(shownMessage(mess));
}

void DaoJuShangChengUI::clickBuyPropBtn() {
    const int id = screen_->getPropIdByIndex(screen_->getBuyIndex());
    const PropItemsEntity* card = id > 0 ? getPropItemsEntityById(id) : nullptr;
    if (!card) {
        return;
    }
    // Kept because the card's type decides on confirmation whether the screen's price option
    // applies.
    shownCardType_ = card->getPropType();
    screen_->showPropBuyDiaUI(*card, cdnUrl());
}

void DaoJuShangChengUI::clickPropBuyQDBtnPic() {
    if (inFlight(Order::kCard)) {
        return;
    }
    const int cardId = screen_->getPropBuyId();
    if (cardId <= 0) {
        return;
    }
    // Only the rename card needs a name. It is checked here so that an empty or banned one is
    // refused before any order is sent, with the dialog left open.
    if (cardId == ShopRequests::kRenameCard) {
        const std::string newName = screen_->getNewName();
        if (newName.empty()) {
            screen_->setMessage(NO_NEW_NAME);
            return;
        }
        if (util::RenameWords::containsBannedWord(newName)) {
            screen_->setMessage(BANNED_NAME);
            return;
        }
    }
    sendBuyPropXMLToServer(cardId);
}

void DaoJuShangChengUI::sendBuyPropXMLToServer(int cardId) {
    if (!myUserEntity_) {
        return;
    }
    screen_->setMessage(BUYING_CARD);
    // A card sold without options has its gold price alone, whatever an earlier dialog chose.
    const int jiaGe = shownCardType_ == 1 ? screen_->getCardJiaGe() : kCardWithoutOptions;
    auto request =
        ShopRequests::card(*myUserEntity_, variant_, cardId, screen_->getNewName(), jiaGe);
    // No request could be built, so nothing is posted and the card slot in inFlight_ stays free
    // for another attempt.
    if (!request) {
        screen_->setMessage(CARD_FAILED);
        return;
    }
    send(
        Order::kCard, std::move(*request),
        [this](const std::string& reply) { sendBuyPropXMLToServerComplete(reply); }, CARD_FAILED);
}

// A positive flag means the card took effect: the dialog closes, balances are applied and the
// event goes out. Flag "1" also renames the player and "2" also zeroes wins, losses and escapes,
// in the record and on the lobby panel. Another positive flag, such as "3", does only the common
// steps. With a flag of zero or less, the message is all the player sees.
void DaoJuShangChengUI::sendBuyPropXMLToServerComplete(const std::string& reply) {
    const web::ReplyFields fields =
        ShopRequests::readReply(reply, {"mess", "money", "name", "propFlg", "silver"});
    if (const auto flag = fields.get("propFlg")) {
        propFlg_ = *flag;
    }
    const std::string mess = fields.valueOr("mess", "");
    if (!mess.empty()) {
        screen_->setMessage(shownMessage(mess));
    }
    if (propFlg_.empty() || NumberText::toWhole(propFlg_) <= 0) {
        return;
    }
    screen_->removePropBuyDiaUI();
    applyMoney(fields.get("money"));
    applySilver(fields.get("silver"));
    const auto panel = lobbyPanel();
    const std::string name = fields.valueOr("name", "");
    // The name comes from the reply, not from the text typed; if the reply has none, the record
    // keeps the old name.
    if (propFlg_ == "1" && !name.empty() && myUserEntity_) {
        myUserEntity_->setUsername(name);
        if (panel) {
            panel->setLobbyUserName(name);
        }
    }
    if (propFlg_ == "2" && myUserEntity_) {
        myUserEntity_->setWin(0);
        myUserEntity_->setLose(0);
        myUserEntity_->setEscapeNum(0);
        if (panel) {
            panel->setLobbyGrade(0);
        }
    }
    dispatchEvent(PROP_BUY_SUCCESS);
    // Cleared only after the event, because listeners read the flag through getPropFlg(). Left in
    // place, it would make a later reply without a propFlg field look like another success.
    propFlg_.clear();
}

// Callers test inFlight() and the player record beforehand; neither is checked here. Each kind has
// its own slot, so a running purchase does not hold up a gift or a card.
void DaoJuShangChengUI::send(Order order, ShopRequest request,
                             std::function<void(const std::string&)> onReply,
                             std::string failurePrompt) {
    const auto kind = static_cast<std::size_t>(order);
    const std::weak_ptr<bool> alive = alive_;
    // Shared by the poster's failure callback and the catch below. It is handed to post() as a
    // copy, so it can still be called here after post() throws.
    const auto failed = [this, alive, kind, failurePrompt = std::move(failurePrompt)] {
        if (!alive.expired()) {
            inFlight_[kind] = false;
            screen_->setMessage(failurePrompt);
        }
    };
    // Set before posting: if the poster answered within post() itself, setting it afterwards would
    // mark a finished order as running and block its kind for good.
    inFlight_[kind] = true;
    try {
        poster_.post(
            myUserEntity_->getUrl(), request.path, request.envelope,
            [this, alive, kind, onReply = std::move(onReply)](const std::string& reply) {
                if (!alive.expired()) {
                    // Freed before the handler runs, so a handler that throws cannot leave the
                    // confirm blocked.
                    inFlight_[kind] = false;
                    guarded("purchase reply", [&onReply, &reply] { onReply(reply); });
                }
            },
            failed);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "shop: request not sent: " << error.what());
        failed();
    }
}

bool DaoJuShangChengUI::inFlight(Order order) const {
    return inFlight_[static_cast<std::size_t>(order)];
}

void DaoJuShangChengUI::applyMoney(const std::optional<std::string>& money) {
    applyBalance(money, &entity::UserEntity::setMoney, &ui::lobby::LobbyRenWuInfoUI::setMoneyText,
                 &ShopScreen::setMoneyText);
}

void DaoJuShangChengUI::applySilver(const std::optional<std::string>& silver) {
    applyBalance(silver, &entity::UserEntity::setSilver,
                 &ui::lobby::LobbyRenWuInfoUI::setSilverText, &ShopScreen::setSilverText);
}

// One routine serves both currencies, with the three setters passed as member pointers, so record,
// panel and counter are given the same number. A missing or empty text changes nothing, which
// keeps a reply without a balance from being shown as zero.
void DaoJuShangChengUI::applyBalance(const std::optional<std::string>& text,
                                     void (entity::UserEntity::*toRecord)(double),
                                     void (ui::lobby::LobbyRenWuInfoUI::*toPanel)(double),
                                     void (ShopScreen::*toCounter)(double)) {
    if (!says(text) || !myUserEntity_) {
        return;
    }
    const double value = NumberText::toReal(*text);
    ((*myUserEntity_).*toRecord)(value);
    // The panel may be gone while the shop is open; the record and the shop's own counter are
    // updated regardless.
    if (const auto panel = lobbyPanel()) {
        ((*panel).*toPanel)(value);
    }
    ((*screen_).*toCounter)(value);
}

std::string DaoJuShangChengUI::shownMessage(const std::string& mess) {
    // The mark may stand anywhere in the text, and the whole message is then replaced, not just
    // the matching part.
    return mess.find(NOT_ENOUGH_MARK) == std::string::npos ? mess : NOT_ENOUGH_BEANS;
}

std::shared_ptr<ui::lobby::LobbyRenWuInfoUI> DaoJuShangChengUI::lobbyPanel() const {
    // Locking yields an owning pointer, so the panel cannot vanish while a caller is using it;
    // null means that it no longer exists or was never found.
    return lobbyRenWuInfoUI_.lock();
}

const std::string& DaoJuShangChengUI::cdnUrl() const {
    // A reference is returned, so the case without a record needs a string that outlives the call.
    static const std::string none;
    return myUserEntity_ ? myUserEntity_->getCDNUrl() : none;
}

}  // namespace zado::userplayer
