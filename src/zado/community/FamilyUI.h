#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/entity/ZadoFamilyEntity.h"
#include "zado/entity/ZadoFamilyMemberEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/ui/community/FamilyScreen.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/web/LetterEnvelope.h"
#include "zado/web/LetterPoster.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::community {

// The family screen's controller: it keeps the player's family as the last family information
// reply gave it, sends the family requests and answers their replies with the screen's prompt,
// a reload and, where a player leaves a family, SendLeaveFamily on the game socket. The
// client's rights checks only spare the player a request: the service checks the rights again
// and its result codes decide. While a password change, transfer, dismissal or quit is in
// flight, its confirm does nothing.
class FamilyUI {
public:
    using Screen = ui::community::FamilyScreen;
    using Dialog = Screen::Dialog;
    using Members = Screen::Members;

    static constexpr const char* LEADER_ONLY_TEXT = "只有族长才可以使用此功能！";
    static constexpr const char* LEADER_CANNOT_QUIT_TEXT = "请先撤销您的族长身份再退出。";
    static constexpr const char* WRONG_WORD_TEXT = "输入错误！";

    FamilyUI(web::WebRequestPoster& poster, std::shared_ptr<Screen> screen);
    FamilyUI(const FamilyUI&) = delete;
    FamilyUI& operator=(const FamilyUI&) = delete;

    // The lobby shell's family slot: the real screen on the loop, with its controller.
    static std::function<ui::lobby::LobbyScreenMakers::CommunityOverlay()> maker(
        web::WebRequestPoster& poster, platform::EventLoop& loop);

    // The entry: keeps the record and the game socket and asks for the family information.
    void initFamilyInfo(std::shared_ptr<entity::UserEntity> myUserEntity,
                        std::shared_ptr<socketdata::MessageSink> gameSocket);
    // Drops the family data and asks for it again; its reply shows the my-family tab.
    void getMyFamilyInfo();

    int myPosition() const { return myPosition_; }
    const std::optional<entity::ZadoFamilyEntity>& myFamilyEntity() const {
        return myFamilyEntity_;
    }
    const std::optional<Members>& myFamilyMemberList() const { return myFamilyMemberList_; }

    void showMyFamily();
    void showAllFamily();
    void clickFamilyMember();
    void clickCloseBtn();

    void memeberPromotion();
    void memeberDemotion();
    void fireMemeber();
    void modifyNotice();
    void clickLeaderWayBtn();
    void clickAuthorityBtn();
    void clickModifyPasswordBtn();
    void clickFamilyAssignBtn();
    void clickFamilyDismissBtn();
    void confirmModifyFamilyPassword();
    void confirmAssignFamily();
    void confirmDismissFamily();
    void clickQuitFamilyBtn();
    void confirmQuitFamily();
    void quitFamilyMessEvent();
    void clickRecruitMemberBtn();
    void agreeApply();
    void refuseApply();
    void verifyApplyMessEvent();
    void clickCreateFamilyBtn();
    void createFamily();
    void applyJoinFamily();
    void revokeApply();
    // Where a new gold-bean balance goes: the lobby's counters.
    void setMoneyReport(std::function<void(double)> report) { moneyReport_ = std::move(report); }

    // What a reply's result code leads to, in this order: the dialog closed, the reload, the
    // notice kept, the prompt, SendLeaveFamily with the uid of the named reply field.
    struct Outcome {
        const char* prompt = nullptr;
        bool closeDialog = false;
        bool reload = false;
        bool keepNotice = false;
        const char* leaveUidField = nullptr;
    };
    struct CodeRow {
        std::string_view code;
        Outcome outcome;
    };
    struct ResultTable {
        std::vector<CodeRow> rows;
        Outcome otherwise;
        const Outcome& outcomeOf(std::string_view code) const;
    };

private:
    void listen(const std::string& event, void (FamilyUI::*operation)());
    web::LetterEnvelope letter() const;
    // Posts the operation; the reply goes through the table, closing the dialog where it says.
    void send(std::string_view operation, const web::LetterEnvelope& letter,
              const ResultTable& table, std::optional<Dialog> dialog = std::nullopt);
    // The same, refused while the same operation is still in flight.
    void sendOnce(std::string_view operation, const web::LetterEnvelope& letter,
                  const ResultTable& table, Dialog dialog);
    void sendOnce(std::string_view operation, const web::LetterEnvelope& letter,
                  std::function<void(const std::string&)> onReply);
    void sendForMember(std::string_view operation, const ResultTable& table);
    void answer(const std::string& text, const ResultTable& table, std::optional<Dialog> dialog);
    void getMyFamilyInfoComplete(const std::string& text);
    void getApplyMemberComplete(const std::string& text);
    void agreeApplyComplete(const std::string& text);
    void refuseApplyComplete(const std::string& uids, const std::string& text);
    void createFamilyComplete(const std::string& text);
    void applyJoinFamilyComplete(const std::string& text);
    void revokeApplyComplete(const std::string& fid, const std::string& text);
    void openFromLeaderWay(Dialog dialog);
    void sendXmlToServer(const std::string& xml);
    // The first failing check's prompt; true when all pass.
    bool passes(std::initializer_list<std::pair<bool, const char*>> refusals);

    web::LetterPoster letters_;
    std::shared_ptr<Screen> screen_;
    std::shared_ptr<entity::UserEntity> myUserEntity_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    int myPosition_ = 0;
    std::optional<entity::ZadoFamilyEntity> myFamilyEntity_;
    std::optional<Members> myFamilyMemberList_;
    std::optional<Screen::Families> allFamilyList_;
    std::function<void(double)> moneyReport_;
    std::set<std::string, std::less<>> inFlight_;
    std::vector<platform::Subscription> listening_;
};

}  // namespace zado::community
