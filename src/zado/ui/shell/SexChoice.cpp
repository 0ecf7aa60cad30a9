/*
 * Keeps two pairs of looks in step with one stored choice: taps on the unselected looks and the
 * constructor all go through select, which sets the value and the four visibilities together.
 */
#include "zado/ui/shell/SexChoice.h"

#include <utility>

#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::shell {

SexChoice::SexChoice(platform::DisplayObjectContainer& parent, const Looks& looks, double maleX,
                     double femaleX, double y, std::string startSex)
    : male_(NamedSymbol::place(parent, looks.male, maleX, y)),
      maleSelected_(NamedSymbol::place(parent, looks.maleSelected, maleX, y)),
      female_(NamedSymbol::place(parent, looks.female, femaleX, y)),
      femaleSelected_(NamedSymbol::place(parent, looks.femaleSelected, femaleX, y)) {
    // Only the unselected looks listen: a tap on the selected look changes nothing.
    maleTap_ = male_->onTap([this] { select(kMale); });
    femaleTap_ = female_->onTap([this] { select(kFemale); });
    select(std::move(startSex));
}

void SexChoice::select(const std::string& sex) {
    // Anything other than "3" counts as female, so a start value of "1" is stored as "2" and sex_
    // holds one of the two constants.
    sex_ = sex == kMale ? kMale : kFemale;
    const bool male = sex_ == kMale;
    male_->setVisible(!male);
    maleSelected_->setVisible(male);
    female_->setVisible(male);
    femaleSelected_->setVisible(!male);
}

}  // namespace zado::ui::shell
