/*
 * Wraps a single input text field in a sprite, so that dialogs position the wrapper and read or
 * fill the field through it.
 */
#include "zado/ui/community/FamilyInputTextUI.h"

#include <utility>

#include "zado/ui/community/FamilyArt.h"

namespace zado::ui::community {

FamilyInputTextUI::FamilyInputTextUI(std::string name, std::size_t maxChars, bool masked)
    : field_(FamilyArt::inputText(std::move(name), kWidth, maxChars, masked)) {
    addChild(field_);
}

}  // namespace zado::ui::community
