/*
 * Lays out the lobby's personal panel and passes player data on to the child views that show it.
 * The constructor adds the children from back to front, so its sequence decides what covers what.
 * Button taps and the figure widget's suit change are raised again as events of the panel itself.
 * The panel keeps its pointer to the figure widget while another view shows it, so figure and pet
 * calls still reach the widget.
 */
#include "zado/ui/lobby/LobbyRenWuInfoUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "platform/display/DisplayObjectContainer.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {
namespace {

using shell::ThreeStatusWithNoteCommonBtnUI;
using util::DefinitionEventName;

constexpr double kButtonX = 535;
constexpr double kPhotoScale = 1.65;
constexpr double kLightY = 106;

// Returns the view with its own type, so that it can be created, placed and added in one
// expression and still be stored in a typed member.
template <typename View>
std::shared_ptr<View> placed(std::shared_ptr<View> view, double x, double y) {
    view->setPosition(x, y);
    return view;
}

}  // namespace

LobbyRenWuInfoUI::LobbyRenWuInfoUI(std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                                   platform::EventLoop& loop) {
    addChild(platform::ArtLibrary::create("LobbyRenWuInfoPic"));
    userName_ = addChild(placed(std::make_shared<LobbyUserNameUI>(), 35, 870));
    renWuFigureUI_ =
        addChild(placed(std::make_shared<wardrobe::LobbyRenWuFigureUI>(std::move(renWuUtil), loop),
                        kFigureX, kFigureY));
    // Background, name and figure are in by now, which gives index 2. It must be read before more
    // children are added, as takeBackRenWuFigureUI needs it to restore the depth.
    renWuFigureIndex_ = numChildren() - 1;
    changeSuit_ = renWuFigureUI_->addEventListener(
        wardrobe::LobbyRenWuFigureUI::IS_CHANGE_SUIT_EVENT,
        [this] { dispatchEvent(wardrobe::LobbyRenWuFigureUI::IS_CHANGE_SUIT_EVENT); });
    addButton(0, "shopBtn", "ShopBtnNormalPic", "ShopBtnPressedPic", 140,
              DefinitionEventName::CLICKDAOJUSHANGCHENGBTN);
    addButton(1, "myFigureBtn", "MyFigureBtnNormalPic", "MyFigureBtnPressedPic", 334,
              DefinitionEventName::CLICKWODEXINGXIANGBTN);
    addButton(2, "myRecordBtn", "MyRoomBtnNormalPic", "MyRoomBtnPressedPic", 502,
              DefinitionEventName::CLICKWODETONGJIBTN);
    photo_ = addChild(placed(std::make_shared<shell::LoaderBigImages>(loop), 186, 1058));
    photo_->setScale(kPhotoScale, kPhotoScale);
    grade_ = addChild(placed(std::make_shared<LobbyGradeUI>(), 485, 834));
    score_ = addChild(placed(std::make_shared<LobbyScoreUI>(), 485, 895));
    money_ = addChild(placed(std::make_shared<LobbyMoneyUI>(), 490, 1001));
    silver_ = addChild(placed(std::make_shared<LobbySilverUI>(), 490, 1081));

    // The light lies over everything and lets every touch through to what is beneath.
    auto light = addChild(placed(platform::ArtLibrary::create("LightPic"), 0, kLightY));
    light->setMouseEnabled(false);
    // Switching off the light's own mouse input does not cover children inside it, so a container
    // needs the second switch; for other art the cast gives null and the step is skipped.
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(light.get())) {
        container->setMouseChildren(false);
    }
}

// The slot must be 0 to 2 and differ for each button, because storing a second subscription in a
// slot replaces the first. The listener captures eventName by value since it runs after this call
// has returned.
void LobbyRenWuInfoUI::addButton(std::size_t slot, const char* name, const char* normal,
                                 const char* pressed, double y, const std::string& eventName) {
    auto button = addChild(ThreeStatusWithNoteCommonBtnUI::fromSymbols(normal, pressed));
    button->setName(name);
    button->setPosition(kButtonX, y);
    buttonTaps_[slot] = button->addEventListener(DefinitionEventName::CommonBtnClickEvent,
                                                 [this, eventName] { dispatchEvent(eventName); });
}

// Position and scale are reset because a borrower may have changed them. While the widget is away,
// the children above it move down by one, so inserting at the old index puts it back between the
// name and the first button.
void LobbyRenWuInfoUI::takeBackRenWuFigureUI() {
    renWuFigureUI_->setPosition(kFigureX, kFigureY);
    renWuFigureUI_->setScale(1, 1);
    addChildAt(renWuFigureUI_, renWuFigureIndex_);
}

void LobbyRenWuInfoUI::setLobbyUserName(const std::string& userName) {
    userName_->setUserNameText(util::ChatUtil::getChatToFilter(userName));
}

// One score feeds both views; setScore alone leaves the title as it was.
void LobbyRenWuInfoUI::setLobbyGrade(double score) {
    grade_->setGrade(score);
    setScore(score);
}

void LobbyRenWuInfoUI::setScore(double score) {
    score_->setScoreText(LobbyCounterUI::numberText(score));
}

void LobbyRenWuInfoUI::setMoneyText(double money) {
    money_->setMoneyText(LobbyCounterUI::numberText(money));
}

void LobbyRenWuInfoUI::setSilverText(double silver) {
    silver_->setSilverText(LobbyCounterUI::numberText(silver));
}

void LobbyRenWuInfoUI::setRenWuBG(const std::string& cdnUrl, int beiJingId, int loadFlag) {
    renWuFigureUI_->setRenWuBG(cdnUrl, beiJingId, loadFlag);
}

void LobbyRenWuInfoUI::removeRenWuBG() {
    renWuFigureUI_->removeRenWuBG();
}

void LobbyRenWuInfoUI::setRenWu(const std::string& cdnUrl, const wardrobe::RenWuUI::Parts& parts) {
    renWuFigureUI_->setRenWu(cdnUrl, parts);
}

// The pet belongs to the figure widget, so its position is set there and not on the panel.
void LobbyRenWuInfoUI::setPetLocal(double lx, double ly) {
    renWuFigureUI_->pet().setPetLocal(lx, ly);
}

void LobbyRenWuInfoUI::setPetScale(double xValue, double yValue) {
    renWuFigureUI_->pet().setPetScale(xValue, yValue);
}

void LobbyRenWuInfoUI::loadPetFigure(const std::string& cdnUrl, const std::string& petFigureStr,
                                     int motionType, int motionNumber, int playType) {
    renWuFigureUI_->pet().loadPetFigure(cdnUrl, petFigureStr, motionType, motionNumber, playType);
}

void LobbyRenWuInfoUI::removePetFigure() {
    renWuFigureUI_->pet().removePetFigure();
}

void LobbyRenWuInfoUI::showDialogPic(const std::string& url) {
    photo_->showImage(url);
}

}  // namespace zado::ui::lobby
