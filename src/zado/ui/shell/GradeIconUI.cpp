#include "zado/ui/shell/GradeIconUI.h"

#include <string>

#include "platform/art/ArtLibrary.h"

namespace zado::ui::shell {
namespace {

struct Band {
    const char* picture;
    double digitX;
    double digitY;
};

constexpr std::array<Band, 7> kBands = {{
    {"StarPic", 16, 9.8},
    {"MoonPic", 17.6, 10.4},
    {"SunPic", 14.6, 10.4},
    {"SupSunPic", 17.6, 7.4},
    {"TaiJiPic", 19, 8},
    {"ZuanShiPic", 17.6, 12.4},
    {"HuangGuanPic", 21.6, 10.4},
}};
static_assert(kBands.size() == GradeIconUI::kBandCount);

}  // namespace

GradeIconUI::GradeIconUI() {
    setMouseEnabled(false);
    setMouseChildren(false);
    gradeSmallUI_->setMouseEnabled(false);
}

std::size_t GradeIconUI::bandOf(int32_t grade) {
    if (grade <= 5) {
        return 0;
    }
    if (grade > 30) {
        return kBandCount - 1;
    }
    return static_cast<std::size_t>((grade - 1) / 5);
}

void GradeIconUI::showIcon(int32_t grade) {
    // The remainder keeps the sign of grade - 1, so grade 0 shows 0 and lower grades their
    // negative remainder. Computed in 64 bits: the lowest grade must not overflow.
    const int64_t digit = (static_cast<int64_t>(grade) - 1) % 5 + 1;
    const std::size_t band = bandOf(grade);
    auto& picture = bandPictures_[band];
    if (!picture) {
        picture = platform::ArtLibrary::create(kBands[band].picture);
        picture->setPosition(0, 0);
    }
    // Every seat fill shows the grade again: a badge that shows the band already keeps its
    // two parts on the stage and only its digit is set.
    const bool bandShown =
        numChildren() == 2 && getChildAt(0) == picture && getChildAt(1) == gradeSmallUI_;
    if (!bandShown) {
        removeAllPic();
        addChild(picture);
        addChild(gradeSmallUI_);
    }
    gradeSmallUI_->setPosition(kBands[band].digitX, kBands[band].digitY);
    gradeSmallUI_->setUIText(std::to_string(digit));
}

}  // namespace zado::ui::shell
