/*
 * Runs both paid loudspeakers through one pair of steps, check and confirm, with the differences
 * kept in a Speaker record for each. A request that passes the check parks its text and opens a
 * box; the tap on that box builds the message from the parked text and sends it. The two speakers
 * share that one text, so a later request replaces an earlier one.
 */
#include "zado/userplayer/TableSpeakers.h"

#include <stdexcept>
#include <utility>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

// The price limit, texts and box functions of one speaker. The openBox and closeBox of a record
// must handle the same dialog, since confirm closes what check opened.
struct TableSpeakers::Speaker {
    double leastBalance;
    std::string (*tooFewBeans)(double balance);
    void (*openBox)(ui::table::TableScreen& screen);
    void (*closeBox)(ui::table::TableScreen& screen);
    const char* tooFewAtConfirm;
};

namespace {

constexpr const char* kNoText = "没有输入消息内容，无法使用喇叭功能。";
constexpr const char* kTooFast = "您说话太快了，稍微慢点哦!";

// The record is a function-local static of captureless lambdas, so the returned pointer stays
// valid for the whole run.
const TableSpeakers::Speaker* smallSpeaker() {
    static const TableSpeakers::Speaker speaker{
        10, [](double) { return std::string("您目前的金豆数量不足10金豆，无法使用喇叭功能。"); },
        [](ui::table::TableScreen& screen) {
            screen.showLaBaMsgDiaUI(
                "小喇叭全服喊话，每次消费10个金豆。<br/>大喇叭跨区喊话，每次消费15个金豆。");
        },
        [](ui::table::TableScreen& screen) { screen.removeLaBaMsgDiaUI(); },
        "您目前的金豆数量不足10金豆，无法使用小喇叭功能。"};
    return &speaker;
}

const TableSpeakers::Speaker* bigSpeaker() {
    static const TableSpeakers::Speaker speaker{
        15,
        [](double balance) {
            return "15个金豆以上才能使用大喇叭功能。您目前的金豆数量为“" +
                   util::NumberText::plainDecimal(balance) + "”，无法使用大喇叭功能。";
        },
        [](ui::table::TableScreen& screen) {
            screen.showMsgDiaUI(0, "大喇叭跨区喊话，每次消费15个金豆。");
        },
        [](ui::table::TableScreen& screen) { screen.removeMsgDiaUI(); },
        "您目前的金豆数量不足15个金豆，无法使用大喇叭功能。"};
    return &speaker;
}

}  // namespace

TableSpeakers::TableSpeakers(entity::UserTableEntity& table,
                             const std::shared_ptr<entity::UserEntity>& me,
                             const std::shared_ptr<ui::table::TableScreen>& screen,
                             PhaseClocks& clocks, Send send, Prompt prompt)
    : table_(table),
      me_(me),
      screen_(screen),
      clocks_(clocks),
      send_(std::move(send)),
      prompt_(std::move(prompt)) {}

ui::table::TableScreen& TableSpeakers::screen() const {
    if (!screen_) {
        throw std::logic_error("the table screen was not built");
    }
    return *screen_;
}

// An unknown player counts as having no beans, which fails the limit of either speaker.
double TableSpeakers::balance() const {
    return me_ ? me_->getMoney() : 0;
}

// The first failing test decides the prompt, so an empty text is reported even if beans are short
// too. The limit itself passes: exactly 10 beans are enough for the small speaker, 9.5 are not.
bool TableSpeakers::check(const Speaker& speaker, const std::string& text) {
    if (text.empty()) {
        prompt_(kNoText);
    } else if (balance() < speaker.leastBalance) {
        prompt_(speaker.tooFewBeans(balance()));
    } else if (!table_.getChatFlag()) {
        prompt_(kTooFast);
    } else {
        // Parked before the box opens, because the tap on OK reads it from here.
        laBaChatStr_ = text;
        speaker.openBox(screen());
        return true;
    }
    return false;
}

void TableSpeakers::sendXiaoLaBaInfo(const std::string& text) {
    check(*smallSpeaker(), text);
}

void TableSpeakers::sendDaLaBaInfo(const std::string& text) {
    check(*bigSpeaker(), text);
}

void TableSpeakers::awaitSmallSpeakerConfirm(const std::string& text) {
    laBaChatStr_ = text;
    screen().showLaBaMsgDiaUI("小喇叭全服喊话，每次消费10个金豆。");
}

// The caller has already built the message; it is dropped if the beans no longer suffice. The box
// closes first, so it goes away on a refusal too.
void TableSpeakers::confirm(const Speaker& speaker, const std::string& message) {
    auto& pane = screen();
    speaker.closeBox(pane);
    // The balance may have dropped since the request; the chat rate is not asked again.
    if (balance() < speaker.leastBalance) {
        prompt_(speaker.tooFewAtConfirm);
        return;
    }
    // A loudspeaker line uses up the chat rate like a chat line: the flag blocks the next request
    // in check, and the clock is started along with it.
    table_.setChatFlag(false);
    clocks_.startChatTimerHandler();
    pane.initInputChatText();
    // With no parked text nothing is sent, although the input is cleared and the chat clock runs.
    if (!laBaChatStr_.empty()) {
        send_(message);
    }
}

// Identifies the sender by user id, whereas the big speaker's message carries the user name and
// password.
void TableSpeakers::clickDiaXiaoLaBaBtnPic() {
    confirm(*smallSpeaker(), socketdata::SendXmlHelper::buildClientLaBaXml(
                                 me_ ? std::to_string(me_->getUid()) : "", laBaChatStr_));
}

void TableSpeakers::clickDiaDaLaBaBtnPic() {
    confirm(*bigSpeaker(),
            socketdata::SendXmlHelper::buildClientDaLaBaXml(
                me_ ? me_->getUsername() : "", me_ ? me_->getPwd() : "", laBaChatStr_));
}

}  // namespace zado::userplayer
