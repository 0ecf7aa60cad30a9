/*
 * Drives the family screen: its events run operations that post letters to the web service, and
 * the replies become screen updates, prompts and game socket messages. Operations on members, the
 * notice, the password and the family itself end in answer(), where a table turns the result code
 * into an Outcome; creation and applications have completion methods of their own. The position
 * and lists loaded by getMyFamilyInfo() decide what is shown and offered, and are loaded again
 * after a change. initFamilyInfo() comes first, as it supplies the account that the letters carry.
 */
#include "zado/community/FamilyUI.h"

#include <utility>

#include "platform/log/Log.h"
#include "zado/entity/FamilyPosition.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/ui/community/FamilyScreenUI.h"
#include "zado/util/NumberText.h"
#include "zado/util/StringHelper.h"
#include "zado/web/FamilyInfoReply.h"
#include "zado/web/LetterReply.h"

namespace zado::community {
namespace {

using entity::FamilyPosition;
using Events = ui::community::FamilyScreen::Events;
using MemberButtons = ui::community::FamilyScreen::MemberButtons;

// Compared with textUnits(), not with bytes: five letters are refused, while three characters
// beyond the basic plane count as six and pass.
constexpr std::size_t kMinPasswordLength = 6;
const char* const kNoRights = "您的权限不足。";
const char* const kNotInFamily = "此人不属于本家族。";
const char* const kNotOnHigher = "无法对权限大于或等于自己的成员进行操作。";
const char* const kEnterFamilyPassword = "请输入家族密码。";
const char* const kTooSimple = "您填写的密码过于简单,请不得少于6个字符。";
const char* const kNotSame = "您两次输入的密码不一致。";
const char* const kWrongPassword = "密码错误！";
// The refusal and the withdrawal are the service's to make: until it says so, the rows stay.
const char* const kRefuseFailed = "拒绝申请失败。";
const char* const kRevokeFailed = "撤销申请失败。";
// The name field takes 6 characters, and so does the check.
constexpr std::size_t kFamilyNameMaxChars = 6;
constexpr std::size_t kFamilyNicknameMaxChars = 2;

const FamilyUI::Outcome kReload{.reload = true};

// An outcome that shows a prompt and does nothing else: the dialog stays open and the lists stay
// loaded. The pointer is stored without copying the text, so the text must live as long as the
// table, as a string literal does.
constexpr FamilyUI::Outcome say(const char* prompt) {
    return {.prompt = prompt};
}

// A table pairs the service's result codes with outcomes and ends with the outcome for a code that
// has no row. Here "3" says that the member is already a vice leader, while an unlisted "9" gives
// the general failure text.
const FamilyUI::ResultTable kPromotion{{{"1", kReload},
                                        {"2", say(kNoRights)},
                                        {"3", say("要升职的人已经是副族长，不能再提升了。")},
                                        {"4", say("不能给自己升职。")},
                                        {"5", say(kNotInFamily)},
                                        {"6", say(kNotOnHigher)}},
                                       say("升职失败。")};
const FamilyUI::ResultTable kDemotion{{{"1", kReload},
                                       {"2", say(kNoRights)},
                                       {"3", say("要降职的人已经是成员，不能再降职了。")},
                                       {"4", say("不能给自己降职。")},
                                       {"5", say(kNotInFamily)},
                                       {"6", say(kNotOnHigher)}},
                                      say("降职失败。")};
// Success also has to reach the game server: field "b" of the reply holds the uid that answer()
// puts into the leave message. "3" has no row here and gives the general failure text.
const FamilyUI::ResultTable kFire{{{"1", {.reload = true, .leaveUidField = "b"}},
                                   {"2", say(kNoRights)},
                                   {"4", say("不能将自己开除。")},
                                   {"5", say(kNotInFamily)},
                                   {"6", say(kNotOnHigher)}},
                                  say("开除失败。")};
// Success keeps the edited notice through modifyNoticeComplete() instead of loading the family
// again.
const FamilyUI::ResultTable kNotice{
    {{"1", {.prompt = "修改公告成功！", .keepNotice = true}}, {"2", say(kNoRights)}},
    say("修改公告失败！")};
// Success and missing rights end the dialog, since trying again there gains nothing. The input
// errors "3" to "5" leave it open so that the player can correct the fields.
const FamilyUI::ResultTable kPassword{
    {{"1", {.prompt = "密码修改成功，请牢记您的密码。", .closeDialog = true}},
     {"2", {.prompt = "您的权限不足。      ", .closeDialog = true}},
     {"3", say("您的原始密码错误。")},
     {"4", say(kTooSimple)},
     {"5", say(kNotSame)}},
    say("修改密码失败。")};
// The reload on success is needed because the transfer changes the player's own position, on which
// the leader's buttons depend.
const FamilyUI::ResultTable kAssign{{{"1", {.closeDialog = true, .reload = true}},
                                     {"2", {.prompt = kNoRights, .closeDialog = true}},
                                     {"3", say("您要转让的人不存在。")},
                                     {"4", say("您要转让的人不是本家族的人。")},
                                     {"5", say("不能转让给自己。")},
                                     {"6", say(kWrongPassword)}},
                                    say("转让失败！")};
// The leaving uid is in field "f" here and in kQuit, but in field "b" in kFire.
const FamilyUI::ResultTable kDismiss{
    {{"1", {.closeDialog = true, .reload = true, .leaveUidField = "f"}},
     {"2", say(kNoRights)},
     {"3", say(kWrongPassword)}},
    say("解散家族失败。")};
const FamilyUI::ResultTable kQuit{
    {{"1", {.reload = true, .leaveUidField = "f"}}, {"2", say(FamilyUI::LEADER_CANNOT_QUIT_TEXT)}},
    say("退出家族失败。")};

// "3" and codes outside the table show nothing.
const FamilyUI::ResultTable kCreation{{{"2", say("您的金豆不足。")},
                                       {"4", say("此家族名称已经存在。")},
                                       {"5", say("此家族昵称已经存在。")},
                                       {"6", say("您的家族名称超过长度。")},
                                       {"7", say("您的家族昵称超过长度。")},
                                       {"8", say("您的家族名称有非法字符。")},
                                       {"9", say("您的家族昵称有非法字符。")},
                                       {"10", say("您已经加入了其他家族。")}},
                                      {}};
// "1" and "2" have no rows because applyJoinFamilyComplete() handles them before it looks here.
const FamilyUI::ResultTable kApplication{
    {{"3", say("您申请的家族不存在。")},
     {"4", say("您已经是家族成员。")},
     {"5", say("你的得分绝对值与失分绝对值总和不足50，不能申请。")}},
    say("申请失败！")};

// Lengths count 16-bit text units, as the service counts them: a character beyond the basic
// plane is two.
std::size_t textUnits(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes have the form 10xxxxxx and add nothing, so a character is counted at
        // its lead byte. "家a" is the bytes E5 AE B6 61 and gives 1 + 0 + 0 + 1 = 2. A lead byte of
        // F0 or more starts a four-byte character, which takes two 16-bit units.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace

// The first row with the code wins. The result refers into the table, so it is valid as long as
// the table is.
const FamilyUI::Outcome& FamilyUI::ResultTable::outcomeOf(std::string_view code) const {
    for (const CodeRow& row : rows) {
        if (row.code == code) {
            return row.outcome;
        }
    }
    return otherwise;
}

FamilyUI::FamilyUI(web::WebRequestPoster& poster, std::shared_ptr<Screen> screen)
    : letters_(poster), screen_(std::move(screen)) {
    // Pairs the screen's events with the methods that serve them; a new button needs a row here.
    // The names are held by pointer, so listen() receives the static string itself and its lambda
    // may keep a reference to it after this array is gone.
    const std::pair<const std::string*, void (FamilyUI::*)()> bindings[] = {
        {&Events::kNoFamilyJoin, &FamilyUI::showAllFamily},
        {&Events::kMyFamilyTab, &FamilyUI::showMyFamily},
        {&Events::kFamilyListTab, &FamilyUI::showAllFamily},
        {&Events::kClose, &FamilyUI::clickCloseBtn},
        {&Events::kFamilyMember, &FamilyUI::clickFamilyMember},
        {&Events::kModifyNotice, &FamilyUI::modifyNotice},
        {&Events::kLeaderWay, &FamilyUI::clickLeaderWayBtn},
        {&Events::kQuitFamily, &FamilyUI::clickQuitFamilyBtn},
        {&Events::kPromotion, &FamilyUI::memeberPromotion},
        {&Events::kDemotion, &FamilyUI::memeberDemotion},
        {&Events::kFire, &FamilyUI::fireMemeber},
        {&Events::kAuthority, &FamilyUI::clickAuthorityBtn},
        {&Events::kModifyPassword, &FamilyUI::clickModifyPasswordBtn},
        {&Events::kFamilyAssign, &FamilyUI::clickFamilyAssignBtn},
        {&Events::kFamilyDismiss, &FamilyUI::clickFamilyDismissBtn},
        {&Events::kConfirmModifyPassword, &FamilyUI::confirmModifyFamilyPassword},
        {&Events::kConfirmAssign, &FamilyUI::confirmAssignFamily},
        {&Events::kConfirmDismiss, &FamilyUI::confirmDismissFamily},
        {&Events::kConfirmQuit, &FamilyUI::confirmQuitFamily},
        {&Events::kQuitMess, &FamilyUI::quitFamilyMessEvent},
        {&Events::kRecruitMember, &FamilyUI::clickRecruitMemberBtn},
        {&Events::kAgreeApply, &FamilyUI::agreeApply},
        {&Events::kRefuseApply, &FamilyUI::refuseApply},
        {&Events::kVerifyApplyMess, &FamilyUI::verifyApplyMessEvent},
        {&Events::kCreateFamily, &FamilyUI::clickCreateFamilyBtn},
        {&Events::kConfirmCreateFamily, &FamilyUI::createFamily},
        {&Events::kApplyJoin, &FamilyUI::applyJoinFamily},
        {&Events::kRevokeApply, &FamilyUI::revokeApply},
    };
    for (const auto& [event, operation] : bindings) {
        listen(*event, operation);
    }
}

std::function<ui::lobby::LobbyScreenMakers::CommunityOverlay()> FamilyUI::maker(
    web::WebRequestPoster& poster, platform::EventLoop& loop) {
    // Each call builds a new screen with its own controller. The view's listeners hold a plain
    // this and do not keep the controller alive; the two callbacks below do, by sharing ownership
    // of it, and the controller in turn holds the screen. The poster and the loop are captured by
    // reference, so they must outlive the returned function and the overlays it makes.
    return [&poster, &loop] {
        auto screen = std::make_shared<ui::community::FamilyScreenUI>(loop);
        auto controller = std::make_shared<FamilyUI>(poster, screen);
        return ui::lobby::LobbyScreenMakers::CommunityOverlay{
            screen->view(),
            [controller](const ui::lobby::LobbyScreenMakers::Record& record,
                         const std::shared_ptr<socketdata::MessageSink>& gameSocket) {
                controller->initFamilyInfo(record, gameSocket);
            },
            [controller](std::function<void(double)> report) {
                controller->setMoneyReport(std::move(report));
            }};
    };
}

void FamilyUI::listen(const std::string& event, void (FamilyUI::*operation)()) {
    listening_.push_back(screen_->view()->addEventListener(event, [this, operation, &event] {
        // A standard exception from an operation ends here as a debug log line instead of reaching
        // the event dispatch. This covers the call itself; a reply handler that runs later is
        // outside the try block.
        try {
            (this->*operation)();
        } catch (const std::exception& error) {
            ZADO_LOG(Debug, "family: " << event << " failed: " << error.what());
        }
    }));
}

// Starts the first load at once. The record is shared rather than copied, so the balance that
// createFamilyComplete() sets is seen by its other holders. With a null record the lists are
// cleared and nothing is requested; with a null socket the game server messages are skipped.
void FamilyUI::initFamilyInfo(std::shared_ptr<entity::UserEntity> myUserEntity,
                              std::shared_ptr<socketdata::MessageSink> gameSocket) {
    myUserEntity_ = std::move(myUserEntity);
    gameSocket_ = std::move(gameSocket);
    getMyFamilyInfo();
}

// Begins a new letter with the player's account. Callers append their parameters with value(),
// which takes no name, so the order of those calls is what tells the parameters apart.
web::LetterEnvelope FamilyUI::letter() const {
    return web::LetterEnvelope::withAccount(myUserEntity_->getUsername(), myUserEntity_->getPwd());
}

void FamilyUI::getMyFamilyInfo() {
    // Dropped before the request leaves, so no old row can be shown or clicked while it is under
    // way: clickFamilyMember() finds no list and opens nothing. myPosition_ keeps its value until
    // the reply arrives, so the checks on rights still work meanwhile.
    myFamilyEntity_.reset();
    myFamilyMemberList_.reset();
    allFamilyList_.reset();
    if (!myUserEntity_) {
        return;
    }
    letters_.post(myUserEntity_->getUrl(), "GetMyFamilyInfo", letter(),
                  [this](const std::string& text) { getMyFamilyInfoComplete(text); });
}

void FamilyUI::getMyFamilyInfoComplete(const std::string& text) {
    // Reset before reading: when the reply cannot be read, the player counts as having no
    // position, the lists stay empty and the screen is not redrawn.
    myPosition_ = FamilyPosition::kNone;
    auto info = web::FamilyInfoReply::read(text);
    if (!info) {
        return;
    }
    myPosition_ = info->myPosition;
    myFamilyEntity_ = std::move(info->family);
    myFamilyMemberList_ = std::move(info->members);
    if (info->allFamilies) {
        // Creates the list even when the reply names no family, because showAllFamily() tells an
        // empty list, which it shows, from an absent one, which it does not.
        allFamilyList_.emplace();
        for (auto& family : *info->allFamilies) {
            allFamilyList_->push_back(
                std::make_shared<entity::ZadoFamilyEntity>(std::move(family)));
        }
    }
    showMyFamily();
}

// Has three results. Without a position the no-family view appears; with a position, a family and
// members, the family view does. With a position but no lists, as during a reload, the screen
// stays cleared until getMyFamilyInfoComplete() calls this again.
void FamilyUI::showMyFamily() {
    screen_->removeAllUI();
    if (myPosition_ == FamilyPosition::kNone) {
        screen_->showNoFamily();
    } else if (myFamilyEntity_ && myFamilyMemberList_) {
        screen_->showMyFamily(*myFamilyMemberList_, *myFamilyEntity_, myPosition_);
    }
}

void FamilyUI::showAllFamily() {
    screen_->removeAllUI();
    if (allFamilyList_) {
        screen_->showAllFamily(*allFamilyList_, myPosition_);
    }
}

void FamilyUI::clickCloseBtn() {
    screen_->removeAllUI();
    screen_->close();
}

void FamilyUI::clickFamilyMember() {
    // Done before the checks, so a click that hits no valid row still takes away the menu of the
    // member chosen earlier.
    screen_->removeFamilyMemberOptionUI();
    if (!myFamilyMemberList_) {
        return;
    }
    const int index = screen_->getChoseIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= myFamilyMemberList_->size()) {
        return;
    }
    const entity::ZadoFamilyMemberEntity& member = (*myFamilyMemberList_)[index];
    const int memberPosition = FamilyPosition::of(member.getPosition());
    MemberButtons buttons = MemberButtons::None;
    // A lower number is a higher rank, so the comparison admits just members below the player. A
    // leader who clicks a vice leader gets PromotionOff, on a plain member DemotionOff, and on a
    // rank between them All. A vice leader who clicks another vice leader gets None, though the
    // menu still opens with the uid.
    if ((myPosition_ == FamilyPosition::kLeader || myPosition_ == FamilyPosition::kViceLeader) &&
        myPosition_ < memberPosition) {
        buttons = memberPosition == FamilyPosition::kViceLeader ? MemberButtons::PromotionOff
                  : memberPosition == FamilyPosition::kMember   ? MemberButtons::DemotionOff
                                                                : MemberButtons::All;
    }
    screen_->openFamilyMemberOption(member.getUid(), buttons);
}

// Posts without an in-flight mark, so repeated clicks send repeated letters; sendOnce() is the
// variant that drops them. The table is captured by reference and read when the reply comes, so it
// must be one of the file's constants and never a local. Without a dialog, an outcome's
// closeDialog has no effect.
void FamilyUI::send(std::string_view operation, const web::LetterEnvelope& letter,
                    const ResultTable& table, std::optional<Dialog> dialog) {
    if (!myUserEntity_) {
        return;
    }
    letters_.post(myUserEntity_->getUrl(), operation, letter,
                  [this, &table, dialog](const std::string& text) { answer(text, table, dialog); });
}

void FamilyUI::sendOnce(std::string_view operation, const web::LetterEnvelope& letter,
                        const ResultTable& table, Dialog dialog) {
    sendOnce(operation, letter,
             [this, &table, dialog](const std::string& text) { answer(text, table, dialog); });
}

void FamilyUI::sendOnce(std::string_view operation, const web::LetterEnvelope& letter,
                        std::function<void(const std::string&)> onReply) {
    // A second click on the same operation is dropped while the first is pending, so a family is
    // not created twice, for example. Different operations do not block one another.
    if (!myUserEntity_ || inFlight_.contains(operation)) {
        return;
    }
    // Copied because the callbacks use the name later, when the text behind the view may be gone.
    std::string name(operation);
    inFlight_.insert(name);
    // Both callbacks take the mark away. If the second, for a failed post, did not, the operation
    // would stay blocked for as long as this object lives. The first does it before onReply, so an
    // exception there cannot leave the mark behind, and the handler may start the same operation
    // again.
    letters_.post(
        myUserEntity_->getUrl(), operation, letter,
        [this, name, onReply = std::move(onReply)](const std::string& text) {
            inFlight_.erase(name);
            onReply(text);
        },
        [this, name] { inFlight_.erase(name); });
}

// Applies the parts of an outcome in a fixed order: close the dialog, reload, keep the notice,
// prompt, tell the game server. They are independent, so one outcome may set several: success in
// kDismiss closes its dialog, reloads and sends the leave message. A reply without the family root
// changes nothing and shows no prompt.
void FamilyUI::answer(const std::string& text, const ResultTable& table,
                      std::optional<Dialog> dialog) {
    const web::LetterReply reply(text, web::LetterReply::kFamilyRoot);
    if (!reply.hasRoot()) {
        return;
    }
    const Outcome& outcome = table.outcomeOf(reply.resultCode());
    if (outcome.closeDialog && dialog) {
        screen_->closeDialog(*dialog);
    }
    if (outcome.reload) {
        getMyFamilyInfo();
    }
    if (outcome.keepNotice) {
        screen_->modifyNoticeComplete();
    }
    if (outcome.prompt != nullptr) {
        screen_->setMessage(outcome.prompt);
    }
    // The web service has made the change by now; this message passes it on to the game server.
    // The outcome names the field because the replies keep the uid in different places.
    if (outcome.leaveUidField != nullptr) {
        std::string uid;
        reply.read({{outcome.leaveUidField, &uid}});
        sendXmlToServer(socketdata::SendXmlHelper::buildLeaveFamily(uid));
    }
}

void FamilyUI::sendForMember(std::string_view operation, const ResultTable& table) {
    // Addresses the member by uid rather than by row index, so a list that was reloaded in the
    // meantime cannot turn the operation on someone else.
    send(operation, letter().value(screen_->getMemberOptionUid()), table);
}

void FamilyUI::memeberPromotion() {
    // The operation string is handed to the poster exactly as spelled here, so correcting its
    // spelling would request a different operation.
    sendForMember("MemeberPromotion", kPromotion);
}

void FamilyUI::memeberDemotion() {
    sendForMember("MemeberDemotion", kDemotion);
}

void FamilyUI::fireMemeber() {
    sendForMember("FireMemeber", kFire);
}

void FamilyUI::modifyNotice() {
    send("ModifyNotice", letter().value(screen_->getModifyNotice()), kNotice);
}

void FamilyUI::clickLeaderWayBtn() {
    // Uses the position from the last load, which may be out of date. The service judges rights
    // itself as well, which is why the tables have a row for code "2".
    if (myPosition_ == FamilyPosition::kLeader) {
        screen_->toggleLeaderWay();
    } else {
        screen_->setMessage(LEADER_ONLY_TEXT);
    }
}

void FamilyUI::openFromLeaderWay(Dialog dialog) {
    clickLeaderWayBtn();
    screen_->openDialog(dialog);
}

void FamilyUI::clickAuthorityBtn() {
    openFromLeaderWay(Dialog::Authority);
}

void FamilyUI::clickModifyPasswordBtn() {
    openFromLeaderWay(Dialog::ModifyPassword);
}

void FamilyUI::clickFamilyAssignBtn() {
    openFromLeaderWay(Dialog::Assign);
}

void FamilyUI::clickFamilyDismissBtn() {
    openFromLeaderWay(Dialog::Dismiss);
}

bool FamilyUI::passes(std::initializer_list<std::pair<bool, const char*>> refusals) {
    // Shows the prompt of the first refusal that holds and ignores the rest, so the order of the
    // list is the order of importance. The conditions are all evaluated before the call, so none
    // may rely on an earlier one having been false.
    for (const auto& [refused, prompt] : refusals) {
        if (refused) {
            screen_->setMessage(prompt);
            return false;
        }
    }
    return true;
}

void FamilyUI::confirmModifyFamilyPassword() {
    const Screen::PasswordChange change = screen_->getPasswordChange();
    // Empty fields come before the length test, or an empty new password would be called too
    // simple instead of missing. With "abc" and "abd" as the new passwords the player is told
    // about the length first, not about the difference.
    if (!passes({{change.oldPassword.empty(), "请填写原始密码。"},
                 {change.newPassword1.empty(), "请填写新密码。"},
                 {change.newPassword2.empty(), "请填写确认新密码。"},
                 {textUnits(change.newPassword1) < kMinPasswordLength, kTooSimple},
                 {change.newPassword1 != change.newPassword2, kNotSame}})) {
        return;
    }
    sendOnce(
        "ModifyFamilyPassword",
        letter().value(change.oldPassword).value(change.newPassword1).value(change.newPassword2),
        kPassword, Dialog::ModifyPassword);
}

void FamilyUI::confirmAssignFamily() {
    const std::string name = screen_->getAssignToName();
    const std::string password = screen_->getAssignPassword();
    if (!passes({{name.empty(), "用户名不能为空"}, {password.empty(), kEnterFamilyPassword}})) {
        return;
    }
    sendOnce("AssignFamily", letter().value(name).value(password), kAssign, Dialog::Assign);
}

void FamilyUI::confirmDismissFamily() {
    const std::string password = screen_->getDismissPassword();
    // The confirmation text is tested before the password, so a wrong text is reported even when
    // both are wrong. No letter is sent until both tests pass.
    if (!passes({{!screen_->isDismissQuitText(), WRONG_WORD_TEXT},
                 {password.empty(), kEnterFamilyPassword}})) {
        return;
    }
    sendOnce("DismissFamily", letter().value(password), kDismiss, Dialog::Dismiss);
}

void FamilyUI::clickQuitFamilyBtn() {
    // Refuses a leader without asking the service. If the stored position is out of date, code "2"
    // in kQuit gives the same text after the request.
    if (myPosition_ == FamilyPosition::kLeader) {
        screen_->setMessage(LEADER_CANNOT_QUIT_TEXT);
        return;
    }
    screen_->openDialog(Dialog::Quit);
}

void FamilyUI::confirmQuitFamily() {
    // Tests no typed text, unlike confirmDismissFamily(); for quitting, the screen reports a wrong
    // text with an event of its own, kQuitMess.
    sendOnce("QuitFamily", letter(), kQuit, Dialog::Quit);
}

void FamilyUI::quitFamilyMessEvent() {
    screen_->setMessage(WRONG_WORD_TEXT);
}

void FamilyUI::clickRecruitMemberBtn() {
    // Positions count upwards from the leader, so this range admits the leader down to the elite.
    // Others get the prompt and no request is made.
    if (myPosition_ < FamilyPosition::kLeader || myPosition_ > FamilyPosition::kElite) {
        screen_->setMessage(kNoRights);
        return;
    }
    if (myUserEntity_) {
        letters_.post(myUserEntity_->getUrl(), "GetApplyMember", letter(),
                      [this](const std::string& text) { getApplyMemberComplete(text); });
    }
}

void FamilyUI::getApplyMemberComplete(const std::string& text) {
    const web::LetterReply reply(text, web::LetterReply::kFamilyRoot);
    if (!reply.hasRoot()) {
        return;
    }
    const std::string code = reply.resultCode();
    if (code == "1") {
        screen_->showApplyMemberList(web::FamilyInfoReply::applicants(reply));
    } else {
        screen_->setMessage(code == "2" ? kNoRights : "取得申请信息失败。");
    }
}

void FamilyUI::agreeApply() {
    if (myUserEntity_) {
        letters_.post(myUserEntity_->getUrl(), "AgreeApply",
                      letter().value(screen_->getStrOptionUid()),
                      [this](const std::string& text) { agreeApplyComplete(text); });
    }
}

void FamilyUI::agreeApplyComplete(const std::string& text) {
    const web::LetterReply reply(text, web::LetterReply::kFamilyRoot);
    if (!reply.hasRoot()) {
        return;
    }
    const std::string code = reply.resultCode();
    // "3" is a partial success: some of the chosen players already had a family. It takes the same
    // path as "1", and the prompt at the end tells of the rest.
    if (code != "1" && code != "3") {
        screen_->setMessage(code == "2" ? kNoRights : "批准申请失败。");
        return;
    }
    std::string agreed;
    std::string familyId;
    std::string familyName;
    std::string familyNickname;
    std::string joiningUid;
    // "b" lists the applicants whose rows can go, while "f" holds those to announce to the game
    // server. The two are read separately because "f" may be empty, and then no join message is
    // sent.
    reply.read({{"b", &agreed},
                {"c", &familyId},
                {"d", &familyName},
                {"e", &familyNickname},
                {"f", &joiningUid}});
    getMyFamilyInfo();
    screen_->removeApplicants(agreed);
    if (!joiningUid.empty()) {
        sendXmlToServer(socketdata::SendXmlHelper::buildJoinFamily(joiningUid, familyId, familyName,
                                                                   familyNickname));
    }
    if (code == "3") {
        screen_->setMessage("部分玩家已经有家族了。");
    }
}

void FamilyUI::refuseApply() {
    if (!myUserEntity_) {
        return;
    }
    // Keeps the uids that were sent. The selection on the screen may change before the reply
    // comes, and the rows to remove are the ones this request was about.
    const std::string uids = screen_->getStrOptionUid();
    letters_.post(
        myUserEntity_->getUrl(), "RefuseApply", letter().value(uids),
        [this, uids](const std::string& text) { refuseApplyComplete(uids, text); },
        [this] { screen_->setMessage(kRefuseFailed); });
}

void FamilyUI::refuseApplyComplete(const std::string& uids, const std::string& text) {
    const web::LetterReply reply(text, web::LetterReply::kFamilyRoot);
    // Any code but "1" counts as a failure, so the rows go when the service has confirmed the
    // refusal and stay otherwise.
    if (reply.resultCode() == "1") {
        screen_->removeApplicants(uids);
    } else {
        screen_->setMessage(kRefuseFailed);
    }
}

void FamilyUI::verifyApplyMessEvent() {
    screen_->setMessage("请至少选择一条记录");
}

void FamilyUI::clickCreateFamilyBtn() {
    // Closes the dialog before opening it, so that a second click starts again from a newly opened
    // one.
    screen_->closeDialog(Dialog::CreateFamily);
    screen_->openDialog(Dialog::CreateFamily);
}

void FamilyUI::createFamily() {
    const Screen::FamilyCreation creation = screen_->getFamilyCreation();
    const util::StringHelper strings;
    // The limits count text units: "家族" is 2 and just fits the nickname, while three such
    // characters are refused. Lengths and characters of the names are tested first, then empty
    // names, then the passwords, from missing to too short to different.
    if (!passes({{textUnits(creation.name) > kFamilyNameMaxChars, "家族名称最多6个字符"},
                 {textUnits(creation.nickname) > kFamilyNicknameMaxChars, "家族昵称最多2个字符"},
                 {!strings.checkStrLegal(creation.name), "家族名称中含有非法字符"},
                 {!strings.checkStrLegal(creation.nickname), "家族昵称中含有非法字符"},
                 {creation.name.empty() || creation.nickname.empty(), "家族名称或家族昵称不能为空"},
                 {creation.password1.empty(), "请填写家族密码"},
                 {creation.password2.empty(), "请填写确认密码"},
                 {textUnits(creation.password1) < kMinPasswordLength,
                  "您填写的密码过于简单,请不得少于6个字符"},
                 {creation.password1 != creation.password2, "您两次输入的密码不一致"}})) {
        return;
    }
    // Uses a handler of its own because success has to read the new family and the balance from
    // the reply, which an Outcome cannot express.
    sendOnce("CreateFamily",
             letter()
                 .value(creation.name)
                 .value(creation.nickname)
                 .value(creation.password1)
                 .value(creation.password2),
             [this](const std::string& text) { createFamilyComplete(text); });
}

void FamilyUI::createFamilyComplete(const std::string& text) {
    const web::LetterReply reply(text, web::LetterReply::kFamilyRoot);
    if (!reply.hasRoot()) {
        return;
    }
    const std::string code = reply.resultCode();
    if (code != "1") {
        // The prompt is null for "3" and for codes without a row, so these failures show nothing.
        // In each failure case the dialog stays open with no change to the balance.
        if (const char* prompt = kCreation.outcomeOf(code).prompt) {
            screen_->setMessage(prompt);
        }
        return;
    }
    std::string familyId;
    std::string familyName;
    std::string familyNickname;
    std::string balance;
    reply.read({{"b", &familyId}, {"c", &familyName}, {"d", &familyNickname}, {"e", &balance}});
    // The reply carries the new balance, not the price, so it replaces the old amount.
    // moneyReport_ gets it first, and during that call the record still holds the old amount.
    const double money = util::NumberText::toReal(balance);
    if (moneyReport_) {
        moneyReport_(money);
    }
    myUserEntity_->setMoney(money);
    screen_->closeDialog(Dialog::CreateFamily);
    getMyFamilyInfo();
    // The founder joins the new family on the game server too. Id, name and nickname come from the
    // service's reply rather than from the typed fields.
    sendXmlToServer(socketdata::SendXmlHelper::buildJoinFamily(
        std::to_string(myUserEntity_->getUid()), familyId, familyName, familyNickname));
}

void FamilyUI::applyJoinFamily() {
    if (myUserEntity_) {
        letters_.post(myUserEntity_->getUrl(), "ApplyJoinFamily",
                      letter().value(screen_->getOptionFid()),
                      [this](const std::string& text) { applyJoinFamilyComplete(text); });
    }
}

void FamilyUI::applyJoinFamilyComplete(const std::string& text) {
    const web::LetterReply reply(text, web::LetterReply::kFamilyRoot);
    if (!reply.hasRoot()) {
        return;
    }
    const std::string code = reply.resultCode();
    // Both codes leave the application standing, so the family's button changes to the revoking
    // one. "1" asks for that state and revokeApplyComplete() passes "0" to go back.
    if (code == "1" || code == "2") {
        std::string fid;
        reply.read({{"b", &fid}});
        screen_->showApplyOrRevokeBtn("1", fid);
        return;
    }
    // Needs no null check, unlike the creation prompt: the rows of kApplication and its fallback
    // all carry a text.
    screen_->setMessage(kApplication.outcomeOf(code).prompt);
}

void FamilyUI::revokeApply() {
    if (!myUserEntity_) {
        return;
    }
    // Captured with the request, so that the reply changes the button of this family even if
    // another one has been chosen since.
    const std::string fid = screen_->getOptionFid();
    letters_.post(
        myUserEntity_->getUrl(), "RevokeApply", letter().value(fid),
        [this, fid](const std::string& text) { revokeApplyComplete(fid, text); },
        [this] { screen_->setMessage(kRevokeFailed); });
}

void FamilyUI::revokeApplyComplete(const std::string& fid, const std::string& text) {
    if (web::LetterReply(text, web::LetterReply::kFamilyRoot).resultCode() == "1") {
        screen_->showApplyOrRevokeBtn("0", fid);
    } else {
        screen_->setMessage(kRevokeFailed);
    }
}

void FamilyUI::sendXmlToServer(const std::string& xml) {
    // Without a game socket the message is dropped silently; what the web service has already done
    // stands.
    if (gameSocket_) {
        gameSocket_->sendXmlToServer(xml);
    }
}

}  // namespace zado::community
