/*
 * Words the notices for loudspeaker calls, family changes, proposals and marriages, and joins a
 * pet's id and clothing into one string. Each function depends on its arguments alone and returns
 * the finished text. Only the proposal and the marriage line go through the chat filter here; the
 * loudspeaker lines are put in as they come.
 */
#include "zado/socketdata/LobbyNotices.h"

#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"

namespace zado::socketdata {

std::string LobbyNotices::smallLoudspeaker(std::string_view line, std::string_view familyNickname) {
    std::string text = "【小喇叭】";
    if (!familyNickname.empty()) {
        text += familyNickname;
        text += "-";
    }
    text += line;
    return text;
}

std::string LobbyNotices::bigLoudspeakerBanner(std::string_view line) {
    return "【大喇叭】" + std::string(line);
}

std::string LobbyNotices::bigLoudspeakerTableLine(std::string_view line) {
    return "大喇叭--【" + std::string(line) + "】";
}

std::string_view LobbyNotices::familyChange(std::string_view flag) {
    return flag == "-1" ? "您已经离开了家族。" : "您已经加入了家族。";
}

std::optional<std::string> LobbyNotices::petString(std::string_view petId,
                                                   std::string_view clothing) {
    // The number is only tested. The string below is made from the id's own text, so "12" with
    // clothing "3" becomes "12:3" and without clothing stays "12".
    if (petId.empty() || util::NumberText::leadingInt(petId) <= 0) {
        return std::nullopt;
    }
    std::string pet(petId);
    if (!clothing.empty()) {
        pet += ":";
        pet += clothing;
    }
    return pet;
}

std::string LobbyNotices::proposal(std::string_view proposerName) {
    // Only the name is filtered; the fixed question is added afterwards and stays as written.
    return util::ChatUtil::getChatToFilter(proposerName) + " 已经向您求婚，你是否愿意接受？";
}

std::string LobbyNotices::marriage(std::string_view firstName, std::string_view secondName,
                                   std::string_view ownName) {
    std::string sentence;
    // The names are compared unescaped and unfiltered, as they came. Escaping or masking them
    // earlier could make a spouse's own name miss and show the line meant for onlookers.
    if (ownName == firstName) {
        sentence = "您已经成功与 " + std::string(secondName) + " 成为了夫妻！";
    } else if (ownName == secondName) {
        sentence = "您已经成功与 " + std::string(firstName) + " 成为了夫妻！";
    } else {
        sentence = std::string(firstName) + " 与 " + std::string(secondName) +
                   " 已经结为了夫妻！快到婚礼殿堂为他们送上祝福吧！";
    }
    // The escaping runs first and the filter works on its result; the prefix passes through
    // neither.
    return "【消息】:" +
           util::ChatUtil::getChatToFilter(util::ChatUtil::getChatStrToHtml(sentence));
}

}  // namespace zado::socketdata
