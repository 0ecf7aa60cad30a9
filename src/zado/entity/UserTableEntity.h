#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zado::entity {

// The table engine's record of the table the player is at: the sixteen seats, the player's own
// seat, card and out flag, the game's phase and speaker, the owner, the debate seats, the
// waiting-room microphone queue and the gates that throttle the player's own requests. Numbers
// arrive already converted by the engine; the record only stores and looks up.
class UserTableEntity {
public:
    static constexpr int SEATS = 16;
    // Seat numbers from the server are trusted nowhere else: a number outside 0 to 15 reads as
    // the seat field's fallback and is ignored on write.
    static constexpr bool isSeat(int chairId) { return chairId >= 0 && chairId < SEATS; }

    int getTableId() const { return tableId_; }
    void setTableId(int tableId) { tableId_ = tableId; }
    // -1 while the player holds no seat.
    int getChairId() const { return chairId_; }
    void setChairId(int chairId) { chairId_ = chairId; }
    // "-1" no role, "0" civilian, "1" killer, "2" detective, "3" doctor, "4" sniper, "5" to "8"
    // the text variant's further roles.
    const std::string& getChairCard() const { return chairCard_; }
    void setChairCard(std::string chairCard) { chairCard_ = std::move(chairCard); }
    // The speaker's user id and name as the last table snapshot gave them.
    int getSayPlayer() const { return sayPlayer_; }
    void setSayPlayer(int sayPlayer) { sayPlayer_ = sayPlayer; }
    const std::string& getSayPlayerName() const { return sayPlayerName_; }
    void setSayPlayerName(std::string name) { sayPlayerName_ = std::move(name); }
    // 0 the table is waiting, 1 a game is running.
    int getGameStart() const { return gameStart_; }
    void setGameStart(int gameStart) { gameStart_ = gameStart; }
    // 1 while the player is out of the running game.
    int getSiWang() const { return siWang_; }
    void setSiWang(int siWang) { siWang_ = siWang; }
    int getTianShu() const { return tianShu_; }
    void setTianShu(int tianShu) { tianShu_ = tianShu; }
    // The user id of whoever has the floor now; 0 nobody.
    int getSayUserId() const { return sayUserId_; }
    void setSayUserId(int sayUserId) { sayUserId_ = sayUserId; }
    // The owner's seat; -1 none.
    int getFangZhu() const { return fangZhu_; }
    void setFangZhu(int fangZhu) { fangZhu_ = fangZhu; }
    // The stream name stem of whoever has the floor.
    const std::string& getLiveName() const { return liveName_; }
    void setLiveName(std::string liveName) { liveName_ = std::move(liveName); }
    // The debate seats as the server sent them, joined by ","; "" none.
    const std::string& getPkPlayerChairId() const { return pkPlayerChairId_; }
    void setPkPlayerChairId(std::string seats) { pkPlayerChairId_ = std::move(seats); }
    // -1 none, 0 night, 1 free speech, 2 last words, 3 debate of the others, 4 outside debate.
    int getTianFlag() const { return tianFlag_; }
    void setTianFlag(int tianFlag) { tianFlag_ = tianFlag; }

    // The request gates: each closes when the player sends and opens again when the engine's
    // cool-down clock for it ends.
    bool getChatFlag() const { return chatFlag_; }
    void setChatFlag(bool open) { chatFlag_ = open; }
    bool getQieMaiFlag() const { return qieMaiFlag_; }
    void setQieMaiFlag(bool open) { qieMaiFlag_ = open; }
    bool getKickFlag() const { return kickFlag_; }
    void setKickFlag(bool open) { kickFlag_ = open; }
    bool getMofaSendFlag() const { return mofaSendFlag_; }
    void setMofaSendFlag(bool open) { mofaSendFlag_ = open; }
    // Whether a seated, living player may chat publicly in the present day phase.
    bool getPublicChatFlag() const { return publicChatFlag_; }
    void setPublicChatFlag(bool open) { publicChatFlag_ = open; }

    // The seats. An empty seat has user id 0 and no name; its other fields mean nothing.
    int getUidByChairId(int chairId) const { return seatField(chairId, &Seat::uid, 0); }
    void setUidByChairId(int chairId, int uid) { setRosterField(chairId, &Seat::uid, uid); }
    int getYuanXingByChairId(int chairId) const { return seatField(chairId, &Seat::yuanXing, 0); }
    void setYuanXingByChairId(int yuanXing, int chairId) {
        setSeatField(chairId, &Seat::yuanXing, yuanXing);
    }
    std::optional<std::string> getUserNameByChairId(int chairId) const {
        return seatField(chairId, &Seat::userName, std::optional<std::string>(""));
    }
    void setUserNameByChairId(int chairId, std::optional<std::string> userName) {
        setRosterField(chairId, &Seat::userName, std::move(userName));
    }
    // The seat's name as stored, copying nothing: "" for a seat without one or outside the
    // table. For the reads that run on every sit-down and leaving.
    std::string_view userNameAt(int chairId) const {
        const std::optional<std::string>* name = seatAt(chairId, &Seat::userName);
        return name != nullptr && *name ? std::string_view(**name) : std::string_view();
    }
    int getWinByChairId(int chairId) const { return seatField(chairId, &Seat::win, 0); }
    void setWinByChairId(int chairId, int win) { setSeatField(chairId, &Seat::win, win); }
    int getLoseByChairId(int chairId) const { return seatField(chairId, &Seat::lose, 0); }
    void setLoseByChairId(int chairId, int lose) { setSeatField(chairId, &Seat::lose, lose); }
    int getEscapeByChairId(int chairId) const { return seatField(chairId, &Seat::escape, 0); }
    void setEscapeByChairId(int chairId, int escape) {
        setSeatField(chairId, &Seat::escape, escape);
    }
    int getCharmByChairId(int chairId) const { return seatField(chairId, &Seat::charm, 0); }
    void setCharmByChairId(int chairId, int charm) { setSeatField(chairId, &Seat::charm, charm); }
    std::string getLagerPicByChairId(int chairId) const {
        return seatField(chairId, &Seat::lagerPic, std::string("0"));
    }
    void setLagerPicByChairId(int chairId, std::string lagerPic) {
        setSeatField(chairId, &Seat::lagerPic, std::move(lagerPic));
    }
    std::string getFamilyNicknameByChairId(int chairId) const {
        return seatField(chairId, &Seat::familyNickname, std::string());
    }
    // The same as stored, copying nothing; "" outside the table.
    std::string_view familyNicknameAt(int chairId) const {
        const std::string* nickname = seatAt(chairId, &Seat::familyNickname);
        return nickname != nullptr ? std::string_view(*nickname) : std::string_view();
    }
    void setFamilyNicknameByChairId(int chairId, std::string nickname) {
        setRosterField(chairId, &Seat::familyNickname, std::move(nickname));
    }
    // Counts the writes of the seat's user id, name and family nickname, table entry included,
    // so that the lists built from them on every sit-down and leaving write again only the
    // seats that changed; 0 outside the table.
    std::uint32_t rosterRevisionAt(int chairId) const {
        return seatField(chairId, &Seat::rosterRevision, std::uint32_t{0});
    }
    std::string getSpouseNameByChairId(int chairId) const {
        return seatField(chairId, &Seat::spouseName, std::string());
    }
    void setSpouseNameByChairId(int chairId, std::string spouseName) {
        setSeatField(chairId, &Seat::spouseName, std::move(spouseName));
    }

// The engine names a seat in the accessor itself (getUid3, setLagerPic8); each such form is the
// by-seat one with that seat; the closing check keeps the seat numbers inside the table.
// clang-format off
#define ZADO_SEAT_FORMS(n)                                                                         \
    int getUid##n() const { return getUidByChairId(n); }                                           \
    void setUid##n(int uid) { setUidByChairId(n, uid); }                                           \
    std::optional<std::string> getUserName##n() const { return getUserNameByChairId(n); }          \
    void setUserName##n(std::optional<std::string> s) { setUserNameByChairId(n, std::move(s)); }   \
    int getWin##n() const { return getWinByChairId(n); }                                           \
    void setWin##n(int win) { setWinByChairId(n, win); }                                           \
    int getLose##n() const { return getLoseByChairId(n); }                                         \
    void setLose##n(int lose) { setLoseByChairId(n, lose); }                                       \
    int getEscape##n() const { return getEscapeByChairId(n); }                                     \
    void setEscape##n(int escape) { setEscapeByChairId(n, escape); }                               \
    std::string getFamilyNickname##n() const { return getFamilyNicknameByChairId(n); }             \
    void setFamilyNickname##n(std::string s) { setFamilyNicknameByChairId(n, std::move(s)); }      \
    std::string getSpouseName##n() const { return getSpouseNameByChairId(n); }                     \
    void setSpouseName##n(std::string s) { setSpouseNameByChairId(n, std::move(s)); }              \
    void setLagerPic##n(std::string s) { setLagerPicByChairId(n, std::move(s)); }                  \
    void setCharm##n(int charm) { setCharmByChairId(n, charm); }                                   \
    static_assert((n) >= 0 && (n) < SEATS)
    // clang-format on

    ZADO_SEAT_FORMS(0);
    ZADO_SEAT_FORMS(1);
    ZADO_SEAT_FORMS(2);
    ZADO_SEAT_FORMS(3);
    ZADO_SEAT_FORMS(4);
    ZADO_SEAT_FORMS(5);
    ZADO_SEAT_FORMS(6);
    ZADO_SEAT_FORMS(7);
    ZADO_SEAT_FORMS(8);
    ZADO_SEAT_FORMS(9);
    ZADO_SEAT_FORMS(10);
    ZADO_SEAT_FORMS(11);
    ZADO_SEAT_FORMS(12);
    ZADO_SEAT_FORMS(13);
    ZADO_SEAT_FORMS(14);
    ZADO_SEAT_FORMS(15);
#undef ZADO_SEAT_FORMS

    // The lowest seat holding the user id, -1 when none does.
    int getChairIdByUid(int uid) const;
    // The body model of the lowest seat holding the user id, 0 when none does.
    int getYuanXingByUid(int uid) const;
    // The lowest seat whose name equals the given one exactly, -1 when none does.
    int getChairIdByUsername(std::string_view userName) const;
    // Whether a seat holds this user id, 0 never counting as a user.
    bool isWanJia(int uid) const;
    // Whether all sixteen seats are empty.
    bool isInit() const;
    // The number of seats with a name, whatever their user ids.
    int getPlayerNumber() const;

    // The microphone queue: names joined by ","; every piece is kept, empty ones included.
    void setPaiMaiNameStr(std::string_view paiMaiNameStr);
    // The player's place in the queue from 0, matched without letter case; -1 when not queued.
    int getMyPaiMaiIndex(std::string_view myUserName) const;

    // A new table or the end of a game: every seat empty, the player seatless and undealt, the
    // request gates open and a game assumed running until the server says otherwise. The table
    // id, the seats' family nicknames and spouses, the owner, the emote gate, the debate seats,
    // the queue, the public-chat gate and the phase stay.
    void initTableEntity();

private:
    struct Seat {
        int uid = 0;
        int yuanXing = -1;
        std::optional<std::string> userName;
        int win = 0;
        int lose = 0;
        int escape = 0;
        int charm = 0;
        std::string lagerPic;
        std::string familyNickname;
        std::string spouseName;
        std::uint32_t rosterRevision = 0;
    };

    template <typename T>
    const T* seatAt(int chairId, T Seat::*field) const {
        return isSeat(chairId) ? &(seats_[static_cast<std::size_t>(chairId)].*field) : nullptr;
    }
    template <typename T>
    T seatField(int chairId, T Seat::*field, T outside) const {
        return isSeat(chairId) ? seats_[static_cast<std::size_t>(chairId)].*field : outside;
    }
    template <typename T>
    void setSeatField(int chairId, T Seat::*field, T value) {
        if (isSeat(chairId)) {
            seats_[static_cast<std::size_t>(chairId)].*field = std::move(value);
        }
    }

    template <typename T>
    void setRosterField(int chairId, T Seat::*field, T value) {
        if (isSeat(chairId)) {
            Seat& seat = seats_[static_cast<std::size_t>(chairId)];
            seat.*field = std::move(value);
            ++seat.rosterRevision;
        }
    }

    int tableId_ = 0;
    int chairId_ = -1;
    std::string chairCard_ = "-1";
    int sayPlayer_ = -1;
    std::string sayPlayerName_;
    bool chatFlag_ = true;
    int gameStart_ = 0;
    int siWang_ = 0;
    int tianShu_ = 0;
    int sayUserId_ = 0;
    bool qieMaiFlag_ = true;
    bool kickFlag_ = true;
    int fangZhu_ = -1;
    std::string liveName_ = "0";
    bool mofaSendFlag_ = true;
    std::string pkPlayerChairId_;
    std::optional<std::vector<std::string>> paiMaiNameList_;
    bool publicChatFlag_ = true;
    int tianFlag_ = -1;
    std::array<Seat, SEATS> seats_{};
};

}  // namespace zado::entity
