/*
 * Runs the wardrobe screen: it lists the player's owned items by category and page, tries them on
 * and saves the result. initWoDeXingXiang must come first, as it sets the record, the working copy
 * and the lobby panel, then requests the owned items. Category and page events choose what
 * showList draws; an item click changes only the working copy and the lobby panel. The record
 * takes the new look once the save request is answered, and the game server is told after that.
 */
#include "zado/userplayer/WoDeXingXiangUI.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/entity/ItemTypes.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/wardrobe/ChildMenuUI.h"
#include "zado/userplayer/CategoryRow.h"
#include "zado/userplayer/WardrobeTryOn.h"
#include "zado/util/NumberText.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/GeRenXingXiangReader.h"
#include "zado/web/NamedEnvelope.h"

namespace zado::userplayer {

using entity::GeRenXingXiangEntity;
using ui::wardrobe::ChildMenuUI;
using ui::wardrobe::WardrobeScreen;

namespace {

// The body number of items that fit either figure.
constexpr int kBodyForBoth = 2;

}  // namespace

WoDeXingXiangUI::WoDeXingXiangUI(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                 const ui::wardrobe::WardrobeScreenFactory& screens,
                                 web::WebRequestPoster& poster)
    : poster_(poster), screen_(screens(std::move(renWuUtil))) {
    screen_->setPosition(0, 0);
    addChild(screen_);
    listenToScreen();
}

WoDeXingXiangUI::~WoDeXingXiangUI() = default;

void WoDeXingXiangUI::listenToScreen() {
    using Column = CategoryRow::Column;
    using Events = WardrobeScreen::Events;
    // Static, because the listeners below keep references to these rows and run long after this
    // call has returned.
    static const std::vector<CategoryRow> rows = CategoryRow::withSubCategories({
        {Events::kQuanBu, QUANBU, Column::kPlain, WardrobeScreen::QUANBU},
        {Events::kTaoZhuang, "taozhuang", Column::kPlain, WardrobeScreen::TAOZHUANG},
        {Events::kFaXing, "faxing", Column::kPlain, WardrobeScreen::FAXING},
        {Events::kFuZhuang, "yifu", Column::kGrouped, WardrobeScreen::FUZHUANG},
        {Events::kWuGuan, "yanjing", Column::kGrouped, WardrobeScreen::WUGUAN},
        {Events::kShouShi, "erhuan", Column::kGrouped, WardrobeScreen::SHOUSHI},
    });
    for (const CategoryRow& row : rows) {
        listening_.push_back(screen_->addEventListener(
            row.event, [this, &row] { guarded("category", [this, &row] { showCategory(row); }); }));
    }
    listening_.push_back(screen_->addEventListener(
        Events::kClickWuPin, [this] { guarded("try-on", [this] { clickWuPin(); }); }));
    listening_.push_back(screen_->addEventListener(
        Events::kClose, [this] { guarded("close", [this] { dispatchEvent(Events::kClose); }); }));
    const std::pair<WardrobeScreen::Control, void (WoDeXingXiangUI::*)()> controls[] = {
        {screen_->getBaoCunXingXiangButtonPic(), &WoDeXingXiangUI::save},
        {screen_->getLButtonPic(), &WoDeXingXiangUI::previousPage},
        {screen_->getRButtonPic(), &WoDeXingXiangUI::nextPage},
        {screen_->getGoButtonPic(), &WoDeXingXiangUI::goToPage},
    };
    for (const auto& [control, step] : controls) {
        // The step is copied into the handler, since the array it comes from ends with this
        // function.
        listening_.push_back(control->onTap(
            [this, step = step] { guarded("control", [this, step] { (this->*step)(); }); }));
    }
}

// Screen events and web replies run through here, so a standard exception is logged and ends only
// that action instead of passing into the caller that raised the event.
void WoDeXingXiangUI::guarded(const char* what, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "wardrobe: " << what << " failed: " << error.what());
    }
}

void WoDeXingXiangUI::setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket) {
    gameSocket_ = std::move(gameSocket);
}

void WoDeXingXiangUI::setMoneyText(double money) {
    screen_->setMoneyText(money);
}

void WoDeXingXiangUI::setSilverText(double silver) {
    screen_->setSilverText(silver);
}

// Without a record nothing changes, and a look already loaded stays.
void WoDeXingXiangUI::initWoDeXingXiang(std::shared_ptr<entity::UserEntity> record) {
    if (!record) {
        return;
    }
    record_ = std::move(record);
    yuanXing_ = record_->getYuanXing();
    // Try-ons change this copy, so the record keeps the saved look until saved() writes it back.
    itemEntity_ = entity::ItemEntity::fromRecord(*record_);
    // A common panel of another type gives an empty pointer here; the wardrobe then works without
    // showing the figure.
    lobbyPanel_ = std::dynamic_pointer_cast<ui::lobby::LobbyRenWuInfoUI>(
        common::PublicCommonUICollection::getCommonRenWuInfoUI());
    if (const auto panel = lobbyPanel()) {
        screen_->showPlayerInfo(panel->getRenWuFigureUI());
    }
    web::NamedEnvelope envelope(GROUP);
    envelope.text("uid", record_->getUid());
    // The reply may arrive after this object is gone. The weak pointer lets the callback find that
    // out before it touches any member.
    const std::weak_ptr<bool> alive = alive_;
    poster_.post(record_->getUrl(), kOwnedItemsPath, envelope,
                 [this, alive](const std::string& reply) {
                     if (alive.expired()) {
                         return;
                     }
                     guarded("owned items", [this, &reply] {
                         ownedItems_ = getRespondXML(reply);
                         // The listed pointers refer to elements of the list just replaced, so
                         // they are dropped before the first category fills them again.
                         listed_.clear();
                         showCategory({WardrobeScreen::Events::kQuanBu, QUANBU,
                                       CategoryRow::Column::kPlain, WardrobeScreen::QUANBU});
                     });
                 });
}

std::vector<GeRenXingXiangEntity> WoDeXingXiangUI::getRespondXML(const std::string& reply) {
    return web::GeRenXingXiangReader::read(reply);
}

// For a figure with body 1, the full list takes items of body 1 and 2, a category such as "yifu"
// only body 1, and backgrounds only body 2. An unknown category gives an empty list. The pointers
// returned are good only until the owned items are replaced.
std::vector<const GeRenXingXiangEntity*> WoDeXingXiangUI::getAllWuPinByType(
    std::string_view category) const {
    std::vector<const GeRenXingXiangEntity*> found;
    const bool all = category == QUANBU;
    const bool backgrounds = category == entity::ItemTypes::word(entity::kBeiJing);
    if (!all && !entity::ItemTypes::slotOf(category)) {
        return found;
    }
    for (const GeRenXingXiangEntity& item : ownedItems_) {
        const int body = item.getYuanXing();
        const bool fits = all ? (body == yuanXing_ || body == kBodyForBoth)
                              : item.getItemType() == category &&
                                    body == (backgrounds ? kBodyForBoth : yuanXing_);
        if (fits) {
            found.push_back(&item);
        }
    }
    return found;
}

const GeRenXingXiangEntity* WoDeXingXiangUI::getGeRenXingXiangEntityById(int id) const {
    const auto found =
        std::find_if(ownedItems_.begin(), ownedItems_.end(),
                     [id](const GeRenXingXiangEntity& item) { return item.getId() == id; });
    return found == ownedItems_.end() ? nullptr : &*found;
}

void WoDeXingXiangUI::showCategory(const CategoryRow& row) {
    // A new category starts on its first page, as the old page number may lie beyond the new list.
    page_ = 1;
    category_ = row.itemType;
    row.showOn(*screen_);
    listed_ = getAllWuPinByType(category_);
    showList();
}

void WoDeXingXiangUI::showList() {
    const int count = static_cast<int>(listed_.size());
    // An empty list still counts as one page, so the page text reads "1/1".
    pageCount_ = std::max(1, util::ZadoGameConst::pageCount(count));
    std::optional<WardrobeScreen::ItemPage> shown;
    if (page_ >= 1) {
        const std::size_t size = util::ZadoGameConst::ITEM_MAX_COUNT;
        // Both ends are clamped to the list. If a page held 10 items, 23 items would put page 3 at
        // 20 with min(10, 3) = 3 items, and a page past the end would give an empty span instead
        // of reading outside the list.
        const std::size_t begin =
            std::min(listed_.size(), static_cast<std::size_t>(page_ - 1) * size);
        shown = WardrobeScreen::ItemPage(listed_).subspan(begin,
                                                          std::min(size, listed_.size() - begin));
    }
    screen_->setPageValue(std::to_string(page_) + "/" + std::to_string(pageCount_));
    screen_->setWuPinList(shown, cdnUrl());
}

void WoDeXingXiangUI::previousPage() {
    if (page_ <= 1) {
        page_ = 1;
        screen_->setMessage(FIRST_PAGE_PROMPT);
        return;
    }
    --page_;
    showList();
}

void WoDeXingXiangUI::nextPage() {
    const int last = std::max(1, util::ZadoGameConst::pageCount(static_cast<int>(listed_.size())));
    if (page_ < last) {
        ++page_;
        showList();
        return;
    }
    // On the last page the list is not redrawn; only the prompt appears.
    page_ = last;
    screen_->setMessage(LAST_PAGE_PROMPT);
}

void WoDeXingXiangUI::goToPage() {
    const int wanted =
        util::NumberText::toInt32(util::NumberText::toNumber(screen_->getPageValue()));
    // Checked against the count from the latest showList. A refused number leaves the current page
    // and list as they are.
    if (wanted < 1 || wanted > pageCount_) {
        screen_->setMessage(NO_SUCH_PAGE_PROMPT);
        return;
    }
    page_ = wanted;
    showList();
}

void WoDeXingXiangUI::clickWuPin() {
    const int id = screen_->getWpId(screen_->clickWuPinEvent().getIndex());
    // Ids start at 1 here, so zero or less is treated as a click on no item.
    if (id <= 0) {
        return;
    }
    if (const GeRenXingXiangEntity* item = getGeRenXingXiangEntityById(id)) {
        changeItemByEntity(*item);
    }
}

void WoDeXingXiangUI::changeItemByEntity(const GeRenXingXiangEntity& item) {
    // The copy changes even when the lobby panel is gone, so a later save still includes this
    // choice.
    const WardrobeTryOn::Look look = WardrobeTryOn::changeItemByEntity(itemEntity_, item);
    if (const auto panel = lobbyPanel()) {
        WardrobeTryOn::showOn(*panel, look, itemEntity_, cdnUrl());
    }
}

void WoDeXingXiangUI::save() {
    if (!record_) {
        return;
    }
    web::NamedEnvelope envelope(GROUP);
    envelope.text("uid", record_->getUid());
    // The values come from the working copy, not the record, which still holds the previous look
    // at this point.
    for (const entity::NamedSlot& named : entity::FigureCarriers::kWebSave) {
        envelope.text(named.name, itemEntity_.get(named.slot));
    }
    // The reply carries nothing to read: its arrival is the save's success, and a failed
    // request shows nothing.
    const std::weak_ptr<bool> alive = alive_;
    poster_.post(record_->getUrl(), kSavePath, envelope, [this, alive](const std::string&) {
        if (!alive.expired()) {
            guarded("save", [this] { saved(); });
        }
    });
}

void WoDeXingXiangUI::saved() {
    // This must precede the notice, which reads the figure from the record and would otherwise
    // send the old look.
    itemEntity_.copyWornTo(*record_);
    sendSaveNotice();
    screen_->setMessage(SAVED_PROMPT);
}

void WoDeXingXiangUI::sendSaveNotice() const {
    // Without a game socket only the notice is skipped; the record is already updated and the
    // prompt still appears.
    if (!gameSocket_) {
        return;
    }
    gameSocket_->sendXmlToServer(socketdata::SendXmlHelper::buildClientWoDeXingXiangXml(
        record_->getUid(), record_->figureValues()));
}

// The panel is not owned here, so callers lock it for each use and must expect null.
std::shared_ptr<ui::lobby::LobbyRenWuInfoUI> WoDeXingXiangUI::lobbyPanel() const {
    return lobbyPanel_.lock();
}

const std::string& WoDeXingXiangUI::cdnUrl() const {
    // Gives the returned reference something lasting to point at while there is no record.
    static const std::string none;
    return record_ ? record_->getCDNUrl() : none;
}

}  // namespace zado::userplayer
