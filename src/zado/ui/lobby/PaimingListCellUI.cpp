/*
 * Builds all parts of a leaderboard row once and then refills them in place. The constructor lays
 * out the columns and prepares the medals and the highlight without attaching them. setText then
 * swaps either a medal or the rank text into the first column, and addBG and removeBG attach and
 * detach the highlight.
 */
#include "zado/ui/lobby/PaimingListCellUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::lobby {
namespace {

constexpr std::array<const char*, PaimingListCellUI::kMedalCount> kMedalSymbols{
    "Num1Pic", "Num2Pic", "Num3Pic"};
constexpr std::array<const char*, PaimingListCellUI::kColumnCount> kColumnNames{
    "mingci", "yonghuming", "jifen", "defen", "shifen"};

}  // namespace

PaimingListCellUI::PaimingListCellUI() {
    double left = 0;
    for (int i = 0; i < kColumnCount; ++i) {
        columns_[i] = std::make_shared<PaimingListTextUI>(kColumnWidths[i]);
        columns_[i]->setName(kColumnNames[i]);
        // Each column starts where the one before ends: 0, 98, 265, 394 and 521.
        columns_[i]->setX(left);
        left += kColumnWidths[i];
        addChild(columns_[i]);
    }
    for (int i = 0; i < kMedalCount; ++i) {
        medals_[i] = platform::ArtLibrary::create(kMedalSymbols[i]);
        // Centred on the rank column's line.
        medals_[i]->setPosition((kColumnWidths[kMingci] - medals_[i]->width()) / 2,
                                (PaimingListTextUI::kHeight - medals_[i]->height()) / 2);
    }
    bg_ = platform::ArtLibrary::create("PaihangBGPic");
    // The row is the target of every touch on its parts.
    setMouseChildren(false);
}

void PaimingListCellUI::setText(int number, const std::string& paiMing, const std::string& username,
                                const std::string& score, const std::string& win,
                                const std::string& lose) {
    // A reused row may still hold a medal or the rank text from its last filling, so both are
    // taken off before one is put back.
    for (const auto& medal : medals_) {
        removeChild(medal.get());
    }
    removeChild(columns_[kMingci].get());
    // Position decides even with ties: a fourth row (number 3) sharing rank 1 gets the plain
    // colour and no medal.
    const bool medalled = number >= 0 && number < kMedalCount;
    const uint32_t color = medalled ? kMedalColors[number] : kPlainColor;
    if (medalled) {
        addChild(medals_[number]);
    } else {
        // Index 0 returns the rank text to the bottom of the child order, where the constructor
        // first put it.
        addChildAt(columns_[kMingci], 0);
    }
    columns_[kMingci]->setText(paiMing, color);
    columns_[kYonghuming]->setText(util::ChatUtil::getChatToFilter(username), color);
    columns_[kJifen]->setText(score, color);
    columns_[kDefen]->setText(win, color);
    columns_[kShifen]->setText(lose, color);
}

void PaimingListCellUI::addBG() {
    bg_->setPosition(0, 0);
    // Adding the highlight last puts it above the texts and the medal.
    addChild(bg_);
    bgShown_ = true;
}

void PaimingListCellUI::removeBG() {
    removeChild(bg_.get());
    bgShown_ = false;
}

const platform::DisplayObject* PaimingListCellUI::shownMedal() const {
    // The medal on view is found by its parent, so no separate record has to be kept in step with
    // setText.
    for (const auto& medal : medals_) {
        if (medal->parent() == this) {
            return medal.get();
        }
    }
    return nullptr;
}

}  // namespace zado::ui::lobby
