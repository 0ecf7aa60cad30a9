#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zado::util {

// The treatment of text written by other players before it is shown: banned-word masking,
// escaping for the HTML text displays and trimming, plus a few small text helpers.
// Received text is escaped first and masked second.
class ChatUtil {
public:
    // Every occurrence of each banned word, the words taken in list order, becomes as many "*"
    // as the word has characters; the result keeps the input's length in characters.
    static std::string getChatToFilter(std::string_view text);
    // True when the text holds at least one banned word.
    static bool checkFilterChat(std::string_view text);

    static std::string getStarString(int count);
    // Replaces every occurrence of `search` (taken literally), scanning left to right and
    // resuming after each one. An empty search text leaves the text unchanged.
    static std::string replace(std::string_view text, std::string_view search,
                               std::string_view replacement);

    // "&", "<", ">", the double quote and "'" become entities, "&" first so that the entities
    // written later are not escaped again.
    static std::string getChatStrToHtml(std::string_view text);

    // White space: space, tab, line feed, form feed and carriage return.
    static std::string ltrim(std::string_view text);
    static std::string rtrim(std::string_view text);
    static std::string trim(std::string_view text);
    // The same trimming as a view into the text, for callers that copy at most once.
    static std::string_view trimView(std::string_view text);

    static std::string getIconStr(std::string_view text, std::string_view address);
    static std::string chatToNoEnterAndChangeKey(std::string_view text);
    static std::string chatToNoChangeKey(std::string_view text);
    static std::string chatToNoEnterKey(std::string_view text);
    static std::string chatToNoNKey(std::string_view text);

    // Mood tests: true when the text holds one of the mood's words. Latin words are looked for
    // in the text in lower case, the others as they stand.
    static bool checkKiss(std::string_view text);
    static bool checkKu(std::string_view text);
    static bool checkLove(std::string_view text);
    static bool checkXiao(std::string_view text);
    static bool checkDaZhaoHu(std::string_view text);
    static bool checkFahuo(std::string_view text);
    static bool checkHaixiu(std::string_view text);
    static bool checkJingya(std::string_view text);
    static bool checkTiaopi(std::string_view text);
    static bool checkYun(std::string_view text);

private:
    static bool containsAnyWord(std::string_view text, const std::vector<std::string_view>& words);
};

}  // namespace zado::util
