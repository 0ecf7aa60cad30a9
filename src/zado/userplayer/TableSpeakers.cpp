#include "zado/userplayer/TableSpeakers.h"

#include <stdexcept>
#include <utility>

#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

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

TableSpeakers::TableSpeakers(TableContext& context) : context_(context) {}

double TableSpeakers::balance() const {
    return context_.me() ? context_.me()->getMoney() : 0;
}

bool TableSpeakers::check(const Speaker& speaker, const std::string& text) {
    if (text.empty()) {
        context_.prompt(kNoText);
    } else if (balance() < speaker.leastBalance) {
        context_.prompt(speaker.tooFewBeans(balance()));
    } else if (!context_.table().getChatFlag()) {
        context_.prompt(kTooFast);
    } else {
        laBaChatStr_ = text;
        speaker.openBox(context_.screen());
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
    context_.screen().showLaBaMsgDiaUI("小喇叭全服喊话，每次消费10个金豆。");
}

void TableSpeakers::confirm(const Speaker& speaker, const std::string& message) {
    auto& pane = context_.screen();
    speaker.closeBox(pane);
    // The balance may have dropped since the request; the chat rate is not asked again.
    if (balance() < speaker.leastBalance) {
        context_.prompt(speaker.tooFewAtConfirm);
        return;
    }
    context_.table().setChatFlag(false);
    context_.clocks().startChatTimerHandler();
    pane.initInputChatText();
    if (!laBaChatStr_.empty()) {
        context_.send(message);
    }
}

void TableSpeakers::clickDiaXiaoLaBaBtnPic() {
    confirm(*smallSpeaker(),
            socketdata::SendXmlHelper::buildClientLaBaXml(
                context_.me() ? std::to_string(context_.me()->getUid()) : "", laBaChatStr_));
}

void TableSpeakers::clickDiaDaLaBaBtnPic() {
    confirm(*bigSpeaker(), socketdata::SendXmlHelper::buildClientDaLaBaXml(
                               context_.me() ? context_.me()->getUsername() : "",
                               context_.me() ? context_.me()->getPwd() : "", laBaChatStr_));
}

}  // namespace zado::userplayer
