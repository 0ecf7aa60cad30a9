/*
 * Builds the record view once and afterwards changes only texts, the grade and the partner
 * controls. placeValues creates one text for each entry of Value and setValue reaches it by that
 * index, so the enum order, kValueNames and the layout must agree. setAllData fills everything
 * from a TongJiRecord, while updateData rewrites six values. The divorce button opens a question
 * form; agreeing closes it and raises an event, and the request itself is left to the listener.
 */
#include "zado/ui/lobby/ShuJuTongJiPane.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {

using shell::DialogParts;
using util::DefinitionEventName;

namespace {

constexpr double kCloseRight = 20;
constexpr double kCloseTop = 20;
constexpr double kGradeTop = 90;
constexpr double kBanLvTop = 250;
constexpr double kBanLvBadgeX = 60;
constexpr double kBanLvTextX = 190;
constexpr double kLiHunBtnX = 540;
// The column of nine values, then the three rows of the role grid with a wins and a losses
// column.
constexpr double kColumnX = 400;
constexpr double kColumnTop = 330;
constexpr double kColumnStep = 56;
constexpr double kGridTop = 860;
constexpr double kGridStep = 66;
constexpr std::array<double, 2> kGridX{250, 470};

// Indexed by Value: entry 9, kPoliceWin, is "policeWinText". A new value needs its name at the
// same position, and a name left out would put a null pointer at the end of the array.
constexpr std::array<const char*, ShuJuTongJiPane::kValueCount> kValueNames{
    "winText",        "winningText", "loseText",     "losingText",    "scoreText",
    "gameNumText",    "moneyText",   "charmText",    "knownText",     "policeWinText",
    "policeLoseText", "killWinText", "killLoseText", "peopleWinText", "peopleLoseText"};

}  // namespace

ShuJuTongJiPane::ShuJuTongJiPane()
    : background_(platform::ArtLibrary::create("ShuJuTongJiBGPic")),
      closeBtn_(shell::ThreeStatusWithNoteCommonBtnUI::fromSymbols("PersonalReturnBtnNormalPic",
                                                                   "PersonalReturnBtnPressedPic")),
      banLvBadge_(platform::ArtLibrary::create("BanlvPic")),
      liHunBtn_(platform::ArtLibrary::create("TongJiLiHunBtn")) {
    // Added first so that it lies beneath the background and the controls.
    shelter_->setName("tongJiShelter");
    addChild(shelter_);
    background_->setMouseEnabled(false);
    addChild(background_);

    closeBtn_->setName("tongJiCloseBtn");
    closeBtn_->setPosition(background_->width() - closeBtn_->width() - kCloseRight, kCloseTop);
    addChild(closeBtn_);
    closeTap_ =
        closeBtn_->onTap([this] { dispatchEvent(DefinitionEventName::CLOSE_MY_RECORD_EVENT); });

    gradeUI_->setY(kGradeTop);
    addChild(gradeUI_);

    banLvBadge_->setName("banLvBadge");
    banLvBadge_->setMouseEnabled(false);
    // Centres the badge on the partner line: one 10 units lower than the line starts 5 below
    // kBanLvTop. It is placed but not added here, since only a player with a partner shows it.
    banLvBadge_->setPosition(kBanLvBadgeX,
                             kBanLvTop + (TongJiBanLvTextUI::kHeight - banLvBadge_->height()) / 2);
    banLvText_->setName("banLvText");
    banLvText_->setPosition(kBanLvTextX, kBanLvTop);
    addChild(banLvText_);
    liHunBtn_->setName("liHunBtn");
    liHunBtn_->setPosition(kLiHunBtnX,
                           kBanLvTop + (TongJiBanLvTextUI::kHeight - liHunBtn_->height()) / 2);
    liHunBtn_->setVisible(false);
    addChild(liHunBtn_);
    liHunTap_ = liHunBtn_->onTap([this] { showConfirmForm(); });

    placeValues();
}

void ShuJuTongJiPane::placeValues() {
    for (std::size_t index = 0; index < values_.size(); ++index) {
        auto text = std::make_shared<TongJiTextUI>();
        text->setName(kValueNames[index]);
        // Values up to kKnown run down the column: kScore has index 4 and lies at y = 330 + 56 * 4
        // = 554.
        if (index <= kKnown) {
            text->setPosition(kColumnX, kColumnTop + kColumnStep * static_cast<double>(index));
        } else {
            // The rest fill the grid two to a row, wins on the left: kKillLose has index 12, so
            // cell 3, which gives x = 470 and y = 860 + 66 = 926.
            const std::size_t cell = index - kPoliceWin;
            text->setPosition(kGridX[cell % 2],
                              kGridTop + kGridStep * static_cast<double>(cell / 2));
        }
        addChild(text);
        values_[index] = std::move(text);
    }
}

void ShuJuTongJiPane::setValue(Value value, std::string_view text) {
    values_[value]->setText(text);
}

void ShuJuTongJiPane::setAllData(const TongJiRecord& record) {
    gradeUI_->setGrade(record.grade(), record.gradeName());
    liHunBtn_->setVisible(false);

    setValue(kWin, record.win);
    setValue(kWinning, record.winning());
    setValue(kLose, record.lose);
    setValue(kLosing, record.losing());
    setValue(kScore, std::to_string(record.score()));
    setValue(kGameNumber, std::to_string(record.gameNumber()));
    setValue(kMoney, record.money);
    setValue(kCharm, record.charm);
    setValue(kKnown, record.known);
    setValue(kPoliceWin, record.policewin);
    setValue(kPoliceLose, record.policelose);
    setValue(kKillWin, record.killwin);
    setValue(kKillLose, record.killlose);
    setValue(kPeopleWin, record.peoplewin);
    setValue(kPeopleLose, record.peoplelose);

    if (!record.hasPartner()) {
        showNoPartner();
        return;
    }
    // Puts back the badge that showNoPartner may have detached for an earlier record.
    addChild(banLvBadge_);
    // The partner's name goes through the chat filter before it is displayed.
    banLvText_->setBanLv(util::ChatUtil::getChatToFilter(record.zadoSpouseName));
    liHunBtn_->setVisible(true);
}

void ShuJuTongJiPane::updateData(std::string_view win, std::string_view lose,
                                 std::string_view known, std::string_view charm) {
    // The lose count serves only to work out both rates and the score; the text of the losses is
    // not rewritten.
    setValue(kWin, win);
    setValue(kCharm, charm);
    setValue(kWinning, TongJiRecord::winningOf(win, lose));
    setValue(kLosing, TongJiRecord::losingOf(win, lose));
    setValue(kKnown, known);
    setValue(kScore, std::to_string(TongJiRecord::scoreOf(win, lose)));
}

void ShuJuTongJiPane::showNoPartner() {
    // The badge is detached, not hidden, which is why setAllData adds it again; the button stays a
    // child and only its visibility changes.
    DialogParts::detach(*banLvBadge_);
    banLvText_->setBanLv(kNoPartnerText);
    liHunBtn_->setVisible(false);
}

void ShuJuTongJiPane::showConfirmForm() {
    // The form is built at the first tap and then reused, so its agree button gets one listener
    // and one agreement raises one event. The addChild after this block runs at each tap and
    // brings the form back.
    if (!confirmForm_) {
        confirmForm_ = std::make_shared<shell::ConfirmForm>();
        confirmForm_->setJLabelText(kLiHunQuestion);
        DialogParts::centreOnDesignArea(*confirmForm_);
        agreeTap_ = confirmForm_->getAgreeBtn()->onTap([this] { confirmLiHun(); });
    }
    addChild(confirmForm_);
}

void ShuJuTongJiPane::confirmLiHun() {
    // The form is closed before the event goes out, so listeners run with the question already
    // dealt with.
    confirmForm_->closeConfirm();
    dispatchEvent(DefinitionEventName::CLICKTONGJILIHUNBTN);
}

}  // namespace zado::ui::lobby
