/*
 * Lays out the my-family tab and runs the editing of the family notice. showMyFamily either covers
 * the tab for a player with no family or fills the fields, the table and the notice, and the
 * player's position then decides whether the notice can be edited. An editable notice goes from
 * idle to changed on the first edit, and confirm or cancel brings it back to idle. myFamilyEntity_
 * holds the notice that cancel restores; a confirmed text gets there only through
 * modifyNoticeComplete.
 */
#include "zado/ui/community/MyFamilyUI.h"

#include "zado/entity/FamilyPosition.h"
#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/util/StringHelper.h"

namespace zado::ui::community {
namespace {

using Events = FamilyScreen::Events;

constexpr double kInfoLeft = 14;
constexpr double kInfoTop = 46;
constexpr double kInfoRowGap = 16;
// A caption of 52 and a value of 100 take up 152, which leaves 2 between columns.
constexpr double kInfoColumnGap = 154;
constexpr double kCaptionWidth = 52;
constexpr double kValueWidth = 100;
constexpr double kLineHeight = 16;
constexpr double kCaptionRowTop = 76;
constexpr double kNoticeLeft = 16;
// One line height below the captions at 76, so the notice and the table start right under their
// headings.
constexpr double kBodyTop = 92;
constexpr double kTableLeft = 150;
constexpr double kNoticeButtonsTop = 202;
constexpr double kConfirmLeft = 34;
constexpr double kCancelLeft = 76;
constexpr double kButtonsTop = 286;
constexpr double kButtonLeft = 16;
// Buttons 81 wide at a step of 94 leave gaps of 13, at x = 16, 110 and 204.
constexpr double kButtonStep = 94;
constexpr double kButtonWidth = 81;
constexpr double kButtonHeight = 29;
constexpr double kJoinWidth = 140;
constexpr double kJoinHeight = 48;

// The captions are ours: the service sends none.
const char* const kInfoCaptions[6] = {"家族名称", "家族昵称", "族长", "成员数", "家族排名", "实力"};
// Needs one caption for each entry of FamilyMemberCellUI::kCellWidths, because addInfoFields
// indexes both with the same counter.
const char* const kColumnCaptions[5] = {"名称", "职位", "等级", "魅力", "声望"};

void addCaption(platform::DisplayObjectContainer& parent, const char* caption, double x, double y,
                double width, platform::TextAlign align) {
    auto text = FamilyArt::lineText(FamilyArt::kWhite, align, width, kLineHeight);
    text->setText(caption);
    text->setPosition(x, y);
    parent.addChild(text);
}

}  // namespace

MyFamilyUI::MyFamilyUI(platform::EventLoop& loop)
    : table_(std::make_shared<MyFamilyTableForm>(loop)) {
    setName("myFamilyUI");
    const double bodyHeight = FamilyArt::kDesignHeight - kTop;
    FamilyArt::backing(*this, 0, kTop, FamilyArt::kDesignWidth, bodyHeight);
    FamilyArt::place(*this, "MyFamilyBGPic", 0, kTop, FamilyArt::kDesignWidth, bodyHeight);
    table_->setPosition(kTableLeft, kBodyTop);
    addChild(table_);
    // Last step of a row tap's way up: rows, table form, this tab. The chosen row and the tap
    // point are read back through the getters.
    rowTap_ = table_->addEventListener(Events::kFamilyMember,
                                       [this] { dispatchEvent(Events::kFamilyMember); });
    addInfoFields();
    notice_->setPosition(kNoticeLeft, kBodyTop);
    addChild(notice_);
    addNoticeButtons();
    addEventButton("LeaderWayBtn", kButtonLeft, kButtonsTop, Events::kLeaderWay);
    addEventButton("RecruitMemberBtn", kButtonLeft + kButtonStep, kButtonsTop,
                   Events::kRecruitMember);
    addEventButton("QuitFamilyBtn", kButtonLeft + 2 * kButtonStep, kButtonsTop,
                   Events::kQuitFamily);
    // The cover is added after everything else so that it lies on top, and its opaque panel goes
    // in before the picture and the join button. Views added later would show above it.
    noFamilyBacking_ = FamilyArt::backing(*this, 0, kTop, FamilyArt::kDesignWidth, bodyHeight);
    noFamilyPic_ =
        FamilyArt::place(*this, "NoFamilyBGPic", 0, kTop, FamilyArt::kDesignWidth, bodyHeight);
    noFamilyJoinBtn_ = FamilyArt::button(
        *this, "NoFamilyJoinBtnPic", (FamilyArt::kDesignWidth - kJoinWidth) / 2,
        kTop + (bodyHeight - kJoinHeight) / 2, [this] { dispatchEvent(Events::kNoFamilyJoin); },
        taps_.emplace_back(), kJoinWidth, kJoinHeight);
    showCover(false);
}

void MyFamilyUI::showCover(bool shown) {
    for (const View* view : {&noFamilyBacking_, &noFamilyPic_, &noFamilyJoinBtn_}) {
        (*view)->setVisible(shown);
    }
}

void MyFamilyUI::addInfoFields() {
    for (std::size_t index = 0; index < infoFields_.size(); ++index) {
        // The fields fill rows of three: index 4 is column 1 of row 1, so its caption is at x = 14
        // + 154 = 168 and y = 46 + 16 = 62, and its value starts at x = 220.
        const double x = kInfoLeft + static_cast<double>(index % 3) * kInfoColumnGap;
        const double y = kInfoTop + static_cast<double>(index / 3) * kInfoRowGap;
        addCaption(*this, kInfoCaptions[index], x, y, kCaptionWidth, platform::TextAlign::Left);
        infoFields_[index] = std::make_shared<FamilyInfoTitleTextValueUI>(kValueWidth, kLineHeight);
        infoFields_[index]->setName("familyInfoField" + std::to_string(index));
        infoFields_[index]->setPosition(x + kCaptionWidth, y);
        addChild(infoFields_[index]);
    }
    addCaption(*this, "家族公告", kNoticeLeft, kCaptionRowTop, FamilyNoticeTextUI::kWidth,
               platform::TextAlign::Left);
    // Adds up the cell widths from the table's left edge, so each heading sits over its column and
    // follows any change of the widths.
    double left = kTableLeft;
    for (std::size_t column = 0; column < FamilyMemberCellUI::kCellWidths.size(); ++column) {
        addCaption(*this, kColumnCaptions[column], left, kCaptionRowTop,
                   FamilyMemberCellUI::kCellWidths[column], platform::TextAlign::Center);
        left += FamilyMemberCellUI::kCellWidths[column];
    }
}

// The live and greyed looks of a button share one position, so at most one of the two may be
// visible. All four start hidden until showMyFamily knows the player's position.
void MyFamilyUI::addNoticeButtons() {
    confirmBtn_ = FamilyArt::button(
        *this, "ConfirmSmallBtn", kConfirmLeft, kNoticeButtonsTop, [this] { confirmNotice(); },
        taps_.emplace_back());
    confirmOff_ = FamilyArt::place(*this, "ConfirmOffBtnPic", kConfirmLeft, kNoticeButtonsTop);
    cancelBtn_ = FamilyArt::button(
        *this, "CancelSmallBtn", kCancelLeft, kNoticeButtonsTop, [this] { cancelNotice(); },
        taps_.emplace_back());
    cancelOff_ = FamilyArt::place(*this, "CancelOffBtnPic", kCancelLeft, kNoticeButtonsTop);
    for (const View* view : {&confirmBtn_, &confirmOff_, &cancelBtn_, &cancelOff_}) {
        (*view)->setVisible(false);
    }
}

// The tap handler keeps a reference to the event name, so callers must pass a string that outlives
// this view, as the Events constants do. A literal would make a temporary that is gone before the
// first tap.
MyFamilyUI::View MyFamilyUI::addEventButton(const std::string& symbol, double x, double y,
                                            const std::string& event) {
    return FamilyArt::button(
        *this, symbol, x, y, [this, &event] { dispatchEvent(event); }, taps_.emplace_back(),
        kButtonWidth, kButtonHeight);
}

void MyFamilyUI::showMyFamily(const std::vector<entity::ZadoFamilyMemberEntity>& members,
                              const entity::ZadoFamilyEntity& family, int position) {
    // Returns before anything is stored, so the fields, the table and the saved family stay as
    // they were under the cover.
    if (position == entity::FamilyPosition::kNone) {
        showNoFamily();
        return;
    }
    // Keeps a copy, because cancel needs the notice long after this call has returned.
    myFamilyEntity_ = family;
    showCover(false);
    // Must keep the order of kInfoCaptions and have one entry for each info field, since the loop
    // below pairs them by index.
    const std::string* values[] = {&family.getFamilyname(),       &family.getFamilynickname(),
                                   &family.getFamilyleadername(), &family.getMembercount(),
                                   &family.getFamilyorder(),      &family.getStrength()};
    for (std::size_t index = 0; index < infoFields_.size(); ++index) {
        infoFields_[index]->setValue(*values[index]);
    }
    table_->showTable(members);
    notice_->setValue(family.getFamilynotice());
    if (position == entity::FamilyPosition::kLeader ||
        position == entity::FamilyPosition::kViceLeader) {
        notice_->setFormatInput();
        // Comes after the text is set. If an earlier watch is still on and setting the text sets
        // it off, the buttons still end up greyed.
        noticeIdle();
    } else {
        noticeReadOnly();
    }
}

void MyFamilyUI::showNoFamily() {
    showCover(true);
}

// Makes the notice now in the field the one that cancel goes back to. Until this is called,
// cancelling a later edit restores the notice from before the confirm.
void MyFamilyUI::modifyNoticeComplete() {
    myFamilyEntity_.setFamilynotice(notice_->getValue());
}

void MyFamilyUI::noticeIdle() {
    confirmBtn_->setVisible(false);
    cancelBtn_->setVisible(false);
    confirmOff_->setVisible(true);
    cancelOff_->setVisible(true);
    // Assigning here replaces any earlier watch, so there is one watch at a time however often the
    // notice becomes idle.
    noticeWatch_ = notice_->field()->addEventListener(platform::TextField::kChangeEvent,
                                                      [this] { noticeChanged(); });
}

void MyFamilyUI::noticeChanged() {
    // Only the first change matters, so the watch ends here and further typing does no work until
    // noticeIdle starts a new one.
    noticeWatch_.reset();
    confirmOff_->setVisible(false);
    cancelOff_->setVisible(false);
    confirmBtn_->setVisible(true);
    cancelBtn_->setVisible(true);
}

void MyFamilyUI::noticeReadOnly() {
    notice_->setFormatNotInput();
    // Drops a watch left from an earlier showing in which the player could edit. Otherwise a
    // change of the text could bring the confirm and cancel buttons up again.
    noticeWatch_.reset();
    for (const View* view : {&confirmBtn_, &confirmOff_, &cancelBtn_, &cancelOff_}) {
        (*view)->setVisible(false);
    }
}

// Reached from the live button, which shows only after noticeChanged has ended the watch, so
// writing the trimmed text back does not count as a new edit. The event goes out last, when
// getModifyNotice already returns the trimmed text and the buttons are grey.
void MyFamilyUI::confirmNotice() {
    notice_->setValue(util::StringHelper().trim(notice_->getValue()));
    noticeIdle();
    dispatchEvent(Events::kModifyNotice);
}

// Restores the text before watching again, so that the restoring itself is not taken for the
// player's first change. No event is raised.
void MyFamilyUI::cancelNotice() {
    notice_->setValue(myFamilyEntity_.getFamilynotice());
    noticeIdle();
}

}  // namespace zado::ui::community
