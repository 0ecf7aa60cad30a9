/*
 * Runs the gift dialog: fetches the catalogue, shows one category at a time and prepares the
 * chosen gift's values and preview. The reply to sendXMLToServer goes through catalogueArrived to
 * clickType, which filters the rows and hands them to the form; a tap in the form comes back
 * through clickCell. Both paths copy the form's selection into presentId_ and
 * presentMovieafterplayopt_. Types count from 1, while tabs and form keys count from 0. Closing,
 * the recipient menu and recipient choices are raised as events for the owner to handle.
 */
#include "zado/ui/tablechat/PresentOptionUI.h"

#include <algorithm>
#include <array>

#include "platform/art/ArtLibrary.h"
#include "platform/log/Log.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/TransparentShelterUI.h"
#include "zado/ui/tablechat/AnimationAddress.h"
#include "zado/ui/tablechat/PresentCatalogueReader.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"
#include "zado/util/ZadoGameConst.h"
#include "zado/web/NamedEnvelope.h"

namespace zado::ui::tablechat {
namespace {

using entity::PresentItemsEntity;
using shell::DialogParts;
using util::ZadoGameConst;

constexpr double kBackgroundY = 90;
constexpr double kAccepterBtnX = 267;
constexpr double kAccepterBtnY = 239;
constexpr double kNameLeftOfBtn = 20;
constexpr double kNameBelowBtn = 10;
constexpr double kSenderY = 400;
constexpr double kPreviewX = 82;
constexpr double kPreviewY = 214;
constexpr double kPreviewScaleX = 1.39;
constexpr double kPreviewScaleY = 1.49;
constexpr double kTabsX = 74;
constexpr double kTabsY = 558;
constexpr double kTabGap = 2;
constexpr double kFormX = 72;
constexpr double kFormY = 635;
constexpr double kZengSongY = 1033;
constexpr double kCloseX = 628;
constexpr double kCloseY = 117;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kValueSize = 20;

// The background's four value fields, in the order the values are written.
constexpr std::array<std::string_view, 4> kValueFields{"huaFei", "mingQi", "meiLi", "jinBi"};

// The order has to match PresentItemForm::kKeys, because a tab's position gives both its type and
// its key.
const std::vector<PictureTabRow::Symbols>& tabSymbols() {
    static const std::vector<PictureTabRow::Symbols> symbols{
        {"LoverBtnPic", "LoverSelBtnPic"}, {"FriendBtnPic", "FriendSelBtnPic"},
        {"FunnyBtnPic", "FunnySelBtnPic"}, {"RecommendBtnPic", "RecommendSelBtnPic"},
        {"StampBtnPic", "StampSelBtnPic"},
    };
    return symbols;
}

// A field of the background, or a stand-in when the art lacks it, so the values always have
// somewhere to go.
std::shared_ptr<platform::TextField> valueField(platform::DisplayObjectContainer* background,
                                                std::string_view name) {
    std::shared_ptr<platform::TextField> field;
    if (background != nullptr) {
        field = std::dynamic_pointer_cast<platform::TextField>(background->getChildByName(name));
    }
    if (!field) {
        field = std::make_shared<platform::TextField>();
        field->setName(std::string(name));
    }
    field->setDefaultTextFormat(DialogParts::format(kWhite, kValueSize, platform::TextAlign::Left));
    field->setSelectable(false);
    return field;
}

}  // namespace

// The order of the addChild calls is the stacking order: the shelter lies beneath everything, and
// the controls lie above the background.
PresentOptionUI::PresentOptionUI(web::WebRequestPoster& poster, platform::EventLoop& loop)
    : poster_(poster),
      preview_(std::make_shared<LoaderPresentUI>(loop)),
      tabs_(std::make_shared<PictureTabRow>(
          tabSymbols(), kTabGap,
          [this](std::size_t tab) { clickType(static_cast<int>(tab) + 1); })),
      form_(std::make_shared<PresentItemForm>(loop)),
      accepterList_(std::make_shared<ViewPresentAccepterUI>(loop)) {
    setName("presentOptionUI");
    addChild(std::make_shared<shell::TransparentShelterUI>());
    auto background = platform::ArtLibrary::create("PresentBGPic");
    background->setName("PresentBGPic");
    background->setMouseEnabled(false);
    background->setPosition((ZadoGameConst::SCREEN_USE_WIDTH - background->width()) / 2,
                            kBackgroundY);
    addChild(background);
    background_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(background);
    for (const std::string_view name : kValueFields) {
        values_.push_back(valueField(background_.get(), name));
        if (values_.back()->parent() == nullptr) {
            values_.back()->setVisible(false);
            addChild(values_.back());
        }
    }
    accepterBtn_ = place("ViewAccepterBtn", kAccepterBtnX, kAccepterBtnY);
    // Recipient and sender names share this left edge, which follows the button's real width: 267
    // + width + 20.
    const double namesX = accepterBtn_->x() + accepterBtn_->width() + kNameLeftOfBtn;
    accepterText_->setPosition(namesX, kAccepterBtnY + kNameBelowBtn);
    addChild(accepterText_);
    senderText_->setPosition(namesX, kSenderY);
    addChild(senderText_);
    preview_->setPosition(kPreviewX, kPreviewY);
    preview_->setScale(kPreviewScaleX, kPreviewScaleY);
    addChild(preview_);
    tabs_->setPosition(kTabsX, kTabsY);
    addChild(tabs_);
    form_->setPosition(kFormX, kFormY);
    addChild(form_);
    zengSongBtn_ = place("ZengSongPreBtnPic", 0, kZengSongY);
    // Centring needs the width, so the button is placed at 0 first.
    zengSongBtn_->setX((ZadoGameConst::SCREEN_USE_WIDTH - zengSongBtn_->width()) / 2);
    closeBtn_ = place("MsgConfirmCloseBtnPic", kCloseX, kCloseY);

    subscriptions_.push_back(accepterBtn_->onTap([this] { dispatchEvent(kShowAccepterMenu); }));
    subscriptions_.push_back(closeBtn_->onTap([this] {
        // Listeners hear of the closing while the dialog is still on its parent.
        dispatchEvent(kRemovePresentOptionEvent);
        DialogParts::detach(*this);
    }));
    subscriptions_.push_back(
        form_->addEventListener(PresentItemForm::kClickBtnP, [this] { clickCell(); }));
    subscriptions_.push_back(accepterList_->addEventListener(
        ViewPresentAccepterUI::kClickViewPresentAccepterCellUI,
        [this] { dispatchEvent(kClickViewPresentAccepterCellUI); }));
    initTypeBtnPic();
}

std::shared_ptr<platform::DisplayObject> PresentOptionUI::place(const std::string& symbol, double x,
                                                                double y) {
    auto view = platform::ArtLibrary::create(symbol);
    view->setName(symbol);
    view->setPosition(x, y);
    addChild(view);
    return view;
}

// Resets what belongs to one opening. The catalogue, loadFlg_ and nowType_ are kept, so
// simulateClickBtn can show the last category again without a new request.
void PresentOptionUI::initUI() {
    presentId_ = 0;
    presentMovieafterplayopt_ = PresentItemsEntity::DEFAULT_AFTER_PLAY;
    accepterText_->initNumAndName();
    senderText_->initNumAndName();
    preview_->removePresent();
    clearValues();
    removeViewPresentAccepterUI();
    form_->initForm();
    accepterList_->initSelInfo();
    initTypeBtnPic();
}

void PresentOptionUI::initTypeBtnPic() {
    // Unless hong_ is 1, the count is one short and the row's last tab stays hidden.
    tabs_->select(0, hong_ == 1 ? kTypes : kTypes - 1);
}

void PresentOptionUI::setDefaultAccepterText(const std::string& name, const std::string& seat) {
    // The name is filtered once, and the text and the list get the same result.
    const std::string masked = util::ChatUtil::getChatToFilter(name);
    accepterText_->setNameText(masked);
    accepterList_->setSelNumber(seat);
    accepterList_->setSelName(masked);
}

void PresentOptionUI::setAccepterText(const std::string& name, const std::string& /*seat*/) {
    // The recipient text names the player only; the seat is the list's.
    accepterText_->setNameText(util::ChatUtil::getChatToFilter(name));
}

void PresentOptionUI::setPresentSendUserNameTextUI(const std::string& name) {
    senderText_->setNameText(util::ChatUtil::getChatToFilter(name));
}

void PresentOptionUI::simulateClickBtn() {
    // Making the two types equal stops clickType from resetting the click index, so the gift
    // chosen before is selected again.
    preType_ = nowType_;
    clickType(nowType_);
}

void PresentOptionUI::sendXMLToServer(const std::string& webUrl) {
    // The reply may come after the dialog is gone. The weak pointer expires with alive_, so the
    // callback checks it before touching this.
    const std::weak_ptr<int> alive = alive_;
    poster_.post(webUrl, kPresentPath, web::NamedEnvelope(),
                 [this, alive](const std::string& reply) {
                     if (!alive.expired()) {
                         catalogueArrived(reply);
                     }
                 });
}

// Replaces the whole catalogue and goes to category 1, whichever tab was open. A whole reply
// without gifts also counts as loaded.
void PresentOptionUI::catalogueArrived(const std::string& reply) {
    auto catalogue = PresentCatalogueReader::read(reply);
    if (!catalogue) {
        // Not counted as loaded: the next opening asks again.
        ZADO_LOG(Debug, "gift catalogue reply is unreadable");
        return;
    }
    presentList_ = std::move(catalogue);
    loadFlg_ = true;
    nowType_ = 1;
    simulateClickBtn();
}

// Type 3 is tab 2 and key "funny". The type must lie within 1 to 5, as the key lookup throws
// beyond that.
void PresentOptionUI::clickType(int type) {
    nowType_ = type;
    // Choosing the stamp type shows the full row even when hong_ is not 1, since the chosen tab
    // would otherwise be missing.
    tabs_->select(static_cast<std::size_t>(type - 1),
                  hong_ == 1 || type == kStampType ? kTypes : kTypes - 1);
    std::vector<PresentItemsEntity> rows;
    // Before a catalogue has arrived the rows stay empty, and the form shows no cells.
    if (presentList_) {
        std::copy_if(presentList_->begin(), presentList_->end(), std::back_inserter(rows),
                     [type](const PresentItemsEntity& row) { return row.getType() == type; });
    }
    const std::string_view key = PresentItemForm::kKeys.at(static_cast<std::size_t>(type - 1));
    // The order matters here: cells are built first, then the index is settled, and last the form
    // fills the cells and selects by that index.
    form_->initPresentCellUIList(key, rows);
    if (preType_ != nowType_) {
        form_->setClickIndex(0);
    }
    form_->showPresentListContent(cdnUrl_, rows, key);
    const PresentItemsEntity& selected = form_->selection();
    presentId_ = selected.getId();
    presentMovieafterplayopt_ = selected.getMovieAfterPlayOpt();
    // Switching tabs shows the new gift's values; the preview keeps what a tap last started.
    if (presentId_ != 0) {
        showValues(selected);
    }
}

void PresentOptionUI::clickCell() {
    // The form has already updated its selection when it raises the event that leads here.
    const PresentItemsEntity& selected = form_->selection();
    presentId_ = selected.getId();
    presentMovieafterplayopt_ = selected.getMovieAfterPlayOpt();
    if (presentId_ == 0) {
        return;
    }
    showValues(selected);
    // Without an address the values still change, but the preview is left alone.
    if (const auto address = AnimationAddress::present(cdnUrl_, presentId_)) {
        preview_->showPresent(address->url, presentMovieafterplayopt_, address->storeName);
    }
}

// Writes by position, so the order follows kValueFields. A price of 100, 5 known, 3 charm and 20
// gained give "花费100金豆", "名气 5", "魅力 3" and "获得20金豆"; a gain of 0 or less leaves the last field
// empty.
void PresentOptionUI::showValues(const PresentItemsEntity& present) {
    const int32_t gained = util::NumberText::toInt32(present.getAddMoney());
    values_[0]->setText("花费" + std::to_string(util::NumberText::toInt32(present.getPrice())) +
                        "金豆");
    values_[1]->setText("名气 " + std::to_string(present.getAddKnown()));
    values_[2]->setText("魅力 " + std::to_string(present.getAddCharm()));
    values_[3]->setText(gained > 0 ? "获得" + std::to_string(gained) + "金豆" : "");
}

void PresentOptionUI::clearValues() {
    for (const auto& field : values_) {
        field->setText("");
    }
}

const platform::TextField& PresentOptionUI::valueText(std::string_view name) const {
    const auto at = std::find(kValueFields.begin(), kValueFields.end(), name);
    // An unknown name gives index 4, one past the four fields, and at() throws std::out_of_range.
    return *values_.at(static_cast<std::size_t>(at - kValueFields.begin()));
}

void PresentOptionUI::showViewPresentAccepterUI(const std::vector<std::string>& list) {
    flg_ = 1;
    accepterList_->showPlayerInfoList(list);
    // Added after the dialog's other parts, so the list opens on top of them.
    addChild(accepterList_);
}

// initUI calls this too, whether or not the list is open.
void PresentOptionUI::removeViewPresentAccepterUI() {
    flg_ = 0;
    DialogParts::detach(*accepterList_);
}

}  // namespace zado::ui::tablechat
