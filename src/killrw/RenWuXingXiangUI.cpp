/*
 * Composes a figure from built-in body views and loaded part pictures, following a plan worked out
 * anew for each createRenWu call. The constructor creates the views once, hidden; a call clears
 * the previous figure, shows the body views the plan asks for and starts the planned loads. The
 * holders report through one shared answer(), which counts reports against loads started, and
 * complete() then has the holders add their images and calls the owner's callback.
 */
#include "killrw/RenWuXingXiangUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"

namespace killrw {

namespace {

struct BodySymbol {
    const char* name;
    double x;
    double y;
};

// Per body model, male first.
constexpr std::array<BodySymbol, 2> kDownBody = {
    {{"DownBody0RW0", 0, 73}, {"DownBody1RW0", 16, 61.4}}};
constexpr std::array<BodySymbol, 2> kUpBody = {
    {{"UpBody0RW0", 7.2, 32.7}, {"UpBody1RW0", 5.2, 30.2}}};
constexpr std::array<BodySymbol, 2> kHead = {{{"Head0RW0", 25.4, 0}, {"Head1RW0", 27.4, 0}}};
constexpr std::array<double, 2> kWidth = {83.3, 84.25};
constexpr std::array<double, 2> kHeight = {244.95, 217.5};

std::shared_ptr<platform::DisplayObject> bodySymbol(const BodySymbol& symbol) {
    auto view = platform::ArtLibrary::create(symbol.name);
    view->setName(symbol.name);
    view->setPosition(symbol.x, symbol.y);
    view->setVisible(false);
    return view;
}

// Guards the index into the two-entry tables: another value, such as -1, shows no body symbol and
// measures 0 by 0.
bool isBodyModel(int yuanXing) {
    return yuanXing == 0 || yuanXing == 1;
}

}  // namespace

RenWuXingXiangUI::RenWuXingXiangUI(const RenWuUtil& renWuUtil,
                                   std::function<void()> loadCompleteFunc,
                                   platform::EventLoop& loop)
    : planner_(renWuUtil), loadCompleteFunc_(std::move(loadCompleteFunc)) {
    setName("renWuXingXiangUI");
    // The order of adding is the stacking order: lower bodies, then upper bodies and heads, then
    // the part holders.
    for (std::size_t model = 0; model < 2; ++model) {
        downBody_[model] = addChild(bodySymbol(kDownBody[model]));
    }
    for (std::size_t model = 0; model < 2; ++model) {
        upBody_[model] = addChild(bodySymbol(kUpBody[model]));
        head_[model] = addChild(bodySymbol(kHead[model]));
    }
    // A holder's index is its PartHolder value, so createRenWu can index by load.holder: kYiFu is
    // holders_[7]. The enum's order and kPartHolderCount must stay in step with this.
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        auto& holder = holders_[i];
        holder = addChild(std::make_shared<LoadRenWuMCUI>([this] { answer(); }, loop));
        holder->setName(partWordOf(static_cast<PartHolder>(i)));
        holder->setVisible(false);
    }
}

void RenWuXingXiangUI::createRenWu(const std::string& cdnUrl,
                                   const zado::entity::FigureParts& parts) {
    complete_ = false;
    started_ = 0;
    answers_ = 0;
    for (const auto* group : {&downBody_, &upBody_, &head_}) {
        for (const auto& symbol : *group) {
            symbol->setVisible(false);
        }
    }
    for (const auto& holder : holders_) {
        holder->removeImage();
        holder->setVisible(false);
    }
    cdnUrl_ = cdnUrl;
    yuanXing_ = parts[zado::entity::kYuanXing];

    const RenWuPlan plan = planner_.plan(cdnUrl, parts);
    if (plan.changedSuit) {
        dispatchEvent(IS_CHANGE_SUIT_EVENT);
    }
    if (isBodyModel(yuanXing_)) {
        const auto model = static_cast<std::size_t>(yuanXing_);
        downBody_[model]->setVisible(plan.downBody);
        upBody_[model]->setVisible(plan.upBody);
        head_[model]->setVisible(plan.head);
    }
    for (const PartLoad& load : plan.loads) {
        ++started_;
        LoadRenWuMCUI& holder = *holders_[static_cast<std::size_t>(load.holder)];
        holder.showImage(load.url, load.resourceName);
        holder.setPosition(load.x, load.y);
        holder.setVisible(true);
    }
    // With nothing to load no answer will come, so the figure completes here and the callback runs
    // before this call returns.
    if (started_ == 0) {
        complete();
    }
}

double RenWuXingXiangUI::getRenWuWidth() const {
    return isBodyModel(yuanXing_) ? kWidth[static_cast<std::size_t>(yuanXing_)] : 0;
}

double RenWuXingXiangUI::getRenWuHeight() const {
    return isBodyModel(yuanXing_) ? kHeight[static_cast<std::size_t>(yuanXing_)] : 0;
}

void RenWuXingXiangUI::answer() {
    if (complete_) {
        return;
    }
    // With three loads started, the first two answers only count and the third completes; later
    // ones stop at the test above.
    if (++answers_ >= started_) {
        complete();
    }
}

void RenWuXingXiangUI::complete() {
    complete_ = true;
    for (const auto& holder : holders_) {
        holder->addImage();
    }
    // Called last, with complete_ already set, so a createRenWu made from the callback is not
    // overwritten by the rest of this one.
    if (loadCompleteFunc_) {
        loadCompleteFunc_();
    }
}

}  // namespace killrw
