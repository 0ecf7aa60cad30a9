/*
 * Shows a room's occupancy by sliding a mask of the bar's size across a bar that stays put. The
 * mask starts exactly over the bar, so the whole bar shows until applyCount first runs. applyCount
 * turns the count into a step, the step into a visible width and that into the mask's x, from
 * which visibleBarWidth reads the width back.
 */
#include "zado/ui/shell/RoomTypeRow.h"

#include <algorithm>

#include "platform/art/ArtLibrary.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

namespace {

constexpr double kBarX = 220;
constexpr double kBarY = 56;
constexpr double kFullMarkX = 530;
constexpr double kFullMarkY = 40;
constexpr int kFullStep = 6;

}  // namespace

RoomTypeRow::RoomTypeRow(const std::string& name, const std::string& buttonSymbol,
                         std::function<void()> onChosen)
    : button_(platform::ArtLibrary::create(buttonSymbol)),
      bar_(platform::ArtLibrary::create("OnlineCountPic")),
      barMask_(std::make_shared<platform::Shape>()),
      fullMark_(platform::ArtLibrary::create("OnlineFullPic")) {
    setName(name + "Row");
    button_->setName(name);
    bar_->setName(name + "Bar");
    fullMark_->setName(name + "FullMark");
    bar_->setPosition(kBarX, kBarY);
    fullMark_->setPosition(kFullMarkX, kFullMarkY);

    barMask_->graphics().beginFill(0x000000);
    barMask_->graphics().drawRect(0, 0, bar_->width(), bar_->height());
    barMask_->graphics().endFill();
    barMask_->setPosition(kBarX, kBarY);

    addChild(button_);
    addChild(bar_);
    addChild(barMask_);
    bar_->setMask(barMask_);

    // The three listeners share one handler through this pointer, so copying the lambda does not
    // copy onChosen.
    auto chosen = std::make_shared<std::function<void()>>(std::move(onChosen));
    const auto choose = [chosen] { (*chosen)(); };
    buttonTap_ = button_->onTap(choose);
    barTap_ = bar_->onTap(choose);
    fullMarkTap_ = fullMark_->onTap(choose);
}

void RoomTypeRow::applyCount(int count) {
    using util::ZadoGameConst;
    const int step = ZadoGameConst::onlineCountStep(count);
    const double shown =
        std::min<double>(ZadoGameConst::ONLINE_COUNT_STATE_PIC_X[step], bar_->width());
    // With a bar 300 wide at x 220 and 120 to show, the mask moves to 40 and ends at 340, which
    // leaves 220 to 340 in view.
    barMask_->setX(bar_->x() - bar_->width() + shown);
    // Taken off first so that a count below the top step clears an earlier mark; fullMark_ keeps
    // the object for its return.
    removeChild(fullMark_.get());
    if (step == kFullStep) {
        addChild(fullMark_);
    }
    count_ = count;
}

double RoomTypeRow::visibleBarWidth() const {
    return std::clamp(barMask_->x() + bar_->width() - bar_->x(), 0.0, bar_->width());
}

}  // namespace zado::ui::shell
