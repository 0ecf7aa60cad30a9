#include "zado/userplayer/TableSeats.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/socketdata/TableSnapshot.h"
#include "zado/util/GradeCount.h"
#include "zado/util/NumberText.h"
#include "zado/util/SaveData.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {
namespace {

using entity::UserTableEntity;
using socketdata::ParsedMessage;

constexpr int kSeats = UserTableEntity::SEATS;

// The sit-down message's fields.
enum SitDown : std::size_t {
    kSitUid = 2,
    kSitSeat,
    kSitName,
    kSitWins,
    kSitLosses,
    kSitEscapes,
    kSitOut,
    kSitFigure,
    kSitCharm,
    kSitBigPicture,
    kSitFamily,
    kSitSpouse,
    kSitSpectators,
    kSitOwner,
    kSitModerator = 17,
};

// The leaving messages' fields.
constexpr std::size_t kLeftUid = 2;
constexpr std::size_t kLeftSpectators = 4;
constexpr std::size_t kLeftOwner = 5;
constexpr std::size_t kSpectatorsOnly = 2;

int baseFigure(std::string_view figure) {
    return util::NumberText::leadingInt(figure.substr(0, figure.find(';')));
}

int gradeOf(int wins, int losses) {
    return util::GradeCount::getGrade(static_cast<double>(wins) - losses);
}

std::string seatLabel(int seat) {
    return std::to_string(seat + 1) + "号";
}

}  // namespace

TableSeats::TableSeats(UserTableEntity& table, const entity::GameSyncEntity& syncTokens,
                       const std::shared_ptr<entity::UserEntity>& me,
                       const std::shared_ptr<ui::table::TableScreen>& screen, Send send)
    : table_(table), syncTokens_(syncTokens), me_(me), screen_(screen), send_(std::move(send)) {}

ui::table::TableScreen& TableSeats::screen() const {
    if (!screen_) {
        throw std::logic_error("the table screen was not built");
    }
    return *screen_;
}

std::string TableSeats::myUidText() const {
    return me_ ? std::to_string(me_->getUid()) : std::string();
}

void TableSeats::applySnapshot(const ParsedMessage& message) {
    const auto snapshot = socketdata::TableSnapshot::from(message);
    auto& pane = screen();
    if (snapshot.gameRunning) {
        pane.showQieMaiSelPic();
        pane.showKickPlayerUnableBtn();
        pane.showMoFaDisabledPic();
        if (util::TableVariant::current().ownerStarts) {
            pane.removeStartGameBtn();
            pane.removeStartGameDisableBtn();
        }
    } else {
        pane.showMoFaPic();
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        table_.setUidByChairId(seat, util::NumberText::leadingInt(snapshot.userIds[seat]));
    }
    const int speaker = util::NumberText::leadingInt(snapshot.speakerUserId);
    table_.setSayPlayerName(snapshot.speakerName);
    table_.setSayUserId(speaker);
    table_.setSayPlayer(speaker);
    table_.setGameStart(snapshot.gameRunning ? 1 : 0);
    table_.setTianShu(snapshot.day);
    const int ownSeatIndex = me_ ? table_.getChairIdByUid(me_->getUid()) : -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (snapshot.occupied(seat)) {
            fillSeat(*snapshot.records[seat], seat, snapshot.userIds[seat] == myUidText(),
                     ownSeatIndex);
        } else {
            emptySeat(seat);
        }
    }
    if (snapshot.gameRunning) {
        for (int seat = 0; seat < kSeats; ++seat) {
            if (table_.getUidByChairId(seat) == 0) {
                pane.setChairBG(seat);
            }
        }
    }
    revealCards();
    rosterRefresh(snapshot.spectatorField);
    dealFangZhuInfo(snapshot.ownerSeat);
}

void TableSeats::fillSeat(const socketdata::SeatRecord& record, int seat, bool own,
                          int ownSeatIndex) {
    table_.setUserNameByChairId(seat, record.name);
    table_.setWinByChairId(seat, record.wins);
    table_.setLoseByChairId(seat, record.losses);
    table_.setCharmByChairId(seat, record.charm);
    table_.setLagerPicByChairId(seat, record.bigPicture);
    table_.setFamilyNicknameByChairId(seat, record.familyNickname);
    table_.setSpouseNameByChairId(seat, record.spouseName);
    table_.setYuanXingByChairId(baseFigure(record.figure), seat);
    auto& pane = screen();
    pane.setRenWuMessage(me_ ? me_->getCDNUrl() : std::string(), seat, record.name, record.roleCard,
                         record.out ? 1 : 0, record.figure, gradeOf(record.wins, record.losses),
                         record.familyNickname, record.moderatorMark, ownSeatIndex);
    if (own) {
        table_.setChairId(seat);
        table_.setSiWang(record.out ? 1 : 0);
        table_.setChairCard(record.roleCard);
        pane.showShenFen(record.roleCard);
    }
}

void TableSeats::emptySeat(int seat) {
    table_.setUserNameByChairId(seat, std::nullopt);
    auto& pane = screen();
    pane.setInitRenWuByIndex(seat);
    pane.removePresent(seat);
    if (table_.getGameStart() == 1) {
        pane.removeRenWuChairByIndex(seat);
    }
}

void TableSeats::revealCards() {
    const std::string& card = table_.getChairCard();
    if ((card == "0" || card == "3" || card == "4") &&
        UserTableEntity::isSeat(table_.getChairId())) {
        screen().showCard(table_.getChairId(), false);
    } else if (card == "1" || card == "2") {
        screen().showAllCard(card, false);
    }
}

void TableSeats::rosterRefresh(std::string_view spectators) {
    // Runs on every sit-down and leaving: each entry is built in place, with no temporaries.
    const auto addName = [](std::string& names, std::string_view name) {
        if (!names.empty()) {
            names += ',';
        }
        names += name;
    };
    std::vector<std::string> kickList;
    kickList.reserve(kSeats);
    std::string names;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (table_.getUidByChairId(seat) == 0) {
            continue;
        }
        const std::optional<std::string> name = table_.getUserNameByChairId(seat);
        const std::string_view shown = name ? std::string_view(*name) : std::string_view();
        std::string& entry = kickList.emplace_back(table_.getFamilyNicknameByChairId(seat));
        entry.append(",").append(shown).append(",").append(seatLabel(seat));
        addName(names, shown);
    }
    const std::string_view spectatorNames = spectators.substr(0, spectators.find(':'));
    if (!spectators.empty()) {
        addName(names, spectatorNames);
    }
    util::SaveData::userNameList = names;
    auto& pane = screen();
    pane.setFZKickList(kickList, std::string(spectators));
    pane.setPangGuanZheList(std::string(spectatorNames));
}

bool TableSeats::checkFangZhuInfo(int ownerSeat) const {
    return waiting() && ownerSeat != -1 && table_.getChairId() == ownerSeat;
}

bool TableSeats::dealFangZhuInfo(int ownerSeat) {
    table_.setFangZhu(ownerSeat);
    auto& pane = screen();
    if (waiting() && UserTableEntity::isSeat(ownerSeat)) {
        pane.showFangZhuByIndex(ownerSeat);
    } else {
        pane.removeAllFangZhu();
    }
    const bool owner = checkFangZhuInfo(ownerSeat);
    if (owner) {
        pane.showFangZhuKickPic();
        if (util::TableVariant::current().ownerStarts) {
            pane.showStartGameBtnPic();
        }
    } else {
        pane.showFangZhuKickSelPic();
        if (util::TableVariant::current().ownerStarts && waiting()) {
            pane.showStartGameDisBtnPic();
        } else if (util::TableVariant::current().ownerStarts) {
            pane.removeStartGameBtn();
            pane.removeStartGameDisableBtn();
        }
    }
    return owner;
}

void TableSeats::playerAgreeStartGameMessage(const ParsedMessage& message) {
    const int seat = message.wholeNumber(kSitSeat);
    // A seat the table does not have gets no record and no tile and is not the player's own;
    // the lists and the owner still follow.
    if (UserTableEntity::isSeat(seat)) {
        int ownSeatIndex = -1;
        if (message.field(kSitUid) == myUidText()) {
            table_.setChairId(seat);
            ownSeatIndex = seat;
        }
        const std::string name(message.field(kSitName));
        const std::string family(message.field(kSitFamily));
        const std::string figure(message.field(kSitFigure));
        table_.setUidByChairId(seat, message.wholeNumber(kSitUid));
        table_.setUserNameByChairId(seat, name);
        table_.setWinByChairId(seat, message.wholeNumber(kSitWins));
        table_.setLoseByChairId(seat, message.wholeNumber(kSitLosses));
        table_.setEscapeByChairId(seat, message.wholeNumber(kSitEscapes));
        table_.setCharmByChairId(seat, message.wholeNumber(kSitCharm));
        table_.setLagerPicByChairId(seat, std::string(message.field(kSitBigPicture)));
        table_.setFamilyNicknameByChairId(seat, family);
        table_.setSpouseNameByChairId(seat, std::string(message.field(kSitSpouse)));
        table_.setYuanXingByChairId(baseFigure(figure), seat);
        screen().setRenWuMessageFirstSitDown(
            me_ ? me_->getCDNUrl() : std::string(), seat, name, "-1", message.wholeNumber(kSitOut),
            figure, gradeOf(message.wholeNumber(kSitWins), message.wholeNumber(kSitLosses)), family,
            std::string(message.field(kSitModerator)), ownSeatIndex);
    }
    rosterRefresh(message.field(kSitSpectators));
    dealFangZhuInfo(socketdata::TableSnapshot::ownerSeatOf(message.field(kSitOwner)));
}

void TableSeats::serverSendPangGuanZheInfoClient(const ParsedMessage& message) {
    rosterRefresh(message.field(kSpectatorsOnly));
}

void TableSeats::playerLeft(const ParsedMessage& message, bool own) {
    const int uid = message.wholeNumber(kLeftUid);
    int seat = -1;
    for (int k = 0; k < kSeats; ++k) {
        if (table_.getUidByChairId(k) == uid) {
            seat = k;
        }
    }
    if (seat != -1 && waiting()) {
        resetLeftSeat(seat);
    }
    if (own) {
        if (seat != -1) {
            table_.setUidByChairId(seat, 0);
        }
        return;
    }
    if (seat != -1 && waiting()) {
        table_.setUidByChairId(seat, 0);
    }
    rosterRefresh(message.field(kLeftSpectators));
    dealFangZhuInfo(socketdata::TableSnapshot::ownerSeatOf(message.field(kLeftOwner)));
}

void TableSeats::resetLeftSeat(int seat) {
    // A screen failing here must not keep the player's leaving from being taken.
    try {
        auto& pane = screen();
        pane.removePresent(seat);
        pane.removeRenWuBGUI(seat);
        table_.setWinByChairId(seat, 0);
        table_.setLoseByChairId(seat, 0);
        table_.setEscapeByChairId(seat, 0);
        table_.setCharmByChairId(seat, 0);
        table_.setLagerPicByChairId(seat, "");
        table_.setFamilyNicknameByChairId(seat, "");
        table_.setSpouseNameByChairId(seat, "");
        table_.setUserNameByChairId(seat, std::nullopt);
        pane.setInitRenWuByIndex(seat);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "table engine: the seat reset failed: " << error.what());
    }
}

void TableSeats::clickSitDown() {
    if (!waiting() || table_.getChairId() != -1) {
        return;
    }
    const int seat = screen().getViewChairId();
    if (!UserTableEntity::isSeat(seat)) {
        return;
    }
    send_(socketdata::SendXmlHelper::buildClientAgreeStartXml(
        std::to_string(table_.getTableId()), myUidText(), std::to_string(seat),
        entity::GameSyncEntity::written(syncTokens_.getZbSyncId())));
}

void TableSeats::clickStartGameBtn() {
    send_(socketdata::SendXmlHelper::buildClientFangZhuStartGameXml(
        std::to_string(table_.getTableId()), myUidText()));
}

}  // namespace zado::userplayer
