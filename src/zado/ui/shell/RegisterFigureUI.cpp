#include "zado/ui/shell/RegisterFigureUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/random/Random.h"
#include "zado/res/ScaleBack.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

using entity::UserEntity;
using platform::ArtLibrary;
using util::ZadoGameConst;

namespace {

constexpr double kSubmitY = 1160;
constexpr double kPreviewScale = 2.6;
constexpr double kPreviewX = 250;
constexpr double kPreviewY = 170;
constexpr double kSexTabX = 475;
constexpr double kSexTabY = 85;
constexpr double kIphone5ArrowShift = 5;

struct ArrowRow {
    const char* name;
    double leftX;
    double rightX;
    double y;
    void (UserEntity::*prev)();
    void (UserEntity::*next)();
};

constexpr ArrowRow kArrowRows[] = {
    {"faXing", 43, 252, 830, &UserEntity::faXingPrev, &UserEntity::faXingNext},
    {"yanJing", 403, 610, 830, &UserEntity::yanJingPrev, &UserEntity::yanJingNext},
    {"biZi", 43, 252, 936, &UserEntity::biZiPrev, &UserEntity::biZiNext},
    {"zui", 403, 610, 936, &UserEntity::zuiPrev, &UserEntity::zuiNext},
    {"er", 43, 252, 1042, &UserEntity::erPrev, &UserEntity::erNext},
};

bool isDeviceScreen() {
    const std::string& type = ZadoGameConst::SCREEN_TYPE;
    return type == "iphone4" || type == "iphone5" || type == "ipad";
}

// A uniform index into a list of that many suits.
int drawStarter(std::size_t count) {
    return static_cast<int>(platform::Random::next() * static_cast<double>(count));
}

}  // namespace

RegisterFigureUI::RegisterFigureUI(std::shared_ptr<UserEntity> record,
                                   std::shared_ptr<FigureView> preview)
    : record_(std::move(record)) {
    setName("registerFigureUI");
    auto background = addChild(ArtLibrary::create("RegisterFigureOptionRes"));
    background->setMouseEnabled(false);

    const double shift = ZadoGameConst::SCREEN_TYPE == "iphone5" ? kIphone5ArrowShift : 0;
    for (const ArrowRow& row : kArrowRows) {
        addArrow(std::string(row.name) + "LeftBtn", false, row.leftX, row.y + shift, row.prev);
        addArrow(std::string(row.name) + "RightBtn", true, row.rightX, row.y + shift, row.next);
    }

    submitBtn_ = addChild(ArtLibrary::create("SubmitBtn"));
    submitBtn_->setName("submitBtn");
    submitBtn_->setPosition((background->width() - submitBtn_->width()) / 2, kSubmitY);

    maleStarter_ = drawStarter(kMaleStarterSuits.size());
    femaleStarter_ = drawStarter(kFemaleStarterSuits.size());

    renWuUI_ = addChild(std::move(preview));
    renWuUI_->setScale(kPreviewScale, kPreviewScale);
    renWuUI_->setPosition(kPreviewX, kPreviewY);
    drawPreview();

    if (util::ApplicationConst::CLIENTTYPE == "mobile") {
        sexTab_ = addChild(ThreeStatusWithNoteCommonBtnUI::fromSymbols("TabSexBtnNormalPic",
                                                                       "TabSexBtnPressedPic"));
        sexTab_->setName("sexTab");
        sexTab_->setPosition(kSexTabX, kSexTabY);
        taps_.push_back(sexTab_->addEventListener(util::DefinitionEventName::CommonBtnClickEvent,
                                                  [this] { clickSexTab(); }));
    }
}

void RegisterFigureUI::addArrow(const std::string& name, bool right, double x, double y,
                                Step step) {
    const bool device = isDeviceScreen();
    auto arrow =
        addChild(ArtLibrary::create(device ? (right ? "RightIosBtn" : "LeftIosBtn")
                                           : (right ? "RegisterRightBtn" : "RegisterLeftBtn")));
    if (device) {
        arrow->setScale(ZadoGameConst::SIZE_X_IOS, ZadoGameConst::SIZE_Y_IOS);
    }
    arrow->setName(name);
    arrow->setPosition(x, y);
    taps_.push_back(arrow->onTap([this, step] {
        ((*record_).*step)();
        drawPreview();
    }));
}

void RegisterFigureUI::drawPreview() {
    UserEntity& r = *record_;
    r.setTaoZhuang(r.getYuanXing() == 0 ? kMaleStarterSuits[maleStarter_]
                                        : kFemaleStarterSuits[femaleStarter_]);
    entity::FigureValues values = r.figureValues();
    for (const auto slot :
         {entity::kErHuan, entity::kXiangLian, entity::kWeiJin, entity::kWenShen}) {
        values[slot] = -1;
    }
    renWuUI_->createRenWu(r.getCDNUrl(), entity::partsOf(values));
}

void RegisterFigureUI::clickSexTab() {
    record_->setYuanXing(record_->getYuanXing() == 1 ? 0 : 1);
    drawPreview();
}

}  // namespace zado::ui::shell
