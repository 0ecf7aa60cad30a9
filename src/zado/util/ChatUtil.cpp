/*
 * Cleans and classifies chat text; the functions share no state except one banned-word matcher,
 * which is built on first use and then reused. Masking and the banned-word test both go through
 * that matcher, so they work from the same list. The line-break removers are thin calls to
 * `replace`, and the mood tests are word lists handed to `containsAnyWord`. Text is handled byte
 * by byte, which suits UTF-8: the ASCII characters searched for here never occur inside a
 * multi-byte character.
 */
#include "zado/util/ChatUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "zado/util/BannedWordMatcher.h"

namespace zado::util {

namespace {

// The banned-word list chatForbidStringArray, embedded from data/banned_words.txt.
constexpr unsigned char kForbidListData[] = {
#include "zado/util/BannedWordsData.inc"
};

// One entry per line; a carriage return before the line feed is dropped and empty lines are
// skipped. Entries are not trimmed: a leading or trailing space is part of the entry.
std::vector<std::string> parseForbidList(std::string_view data) {
    // For "ab\r\n\r\ncd" the result is "ab" and "cd": the middle line is empty once its carriage
    // return is gone, and the last line needs no line feed.
    std::vector<std::string> entries;
    while (!data.empty()) {
        size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        // The empty test must come first, since `back()` on an empty view is undefined. One
        // carriage return at most is dropped, so "ab\r\r" keeps the first.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            entries.emplace_back(line);
        }
        // `end` is npos on a last line without a line feed. Adding 1 to it would wrap to 0, remove
        // nothing and loop forever, so that case consumes all that is left.
        data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    }
    return entries;
}

const BannedWordMatcher& forbidListMatcher() {
    // A function-local static is initialized once, even when several threads arrive together, so
    // the list is parsed a single time. The length comes from `sizeof`, so no terminating zero is
    // needed.
    static const BannedWordMatcher matcher(parseForbidList(
        std::string_view(reinterpret_cast<const char*>(kForbidListData), sizeof(kForbidListData))));
    return matcher;
}

// A fixed set instead of `std::isspace`: the result does not depend on the locale, negative `char`
// values are no problem, and vertical tab is not white space here.
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

}  // namespace

std::string ChatUtil::getChatToFilter(std::string_view text) {
    return forbidListMatcher().mask(text);
}

bool ChatUtil::checkFilterChat(std::string_view text) {
    return forbidListMatcher().containsAny(text);
}

std::string ChatUtil::getStarString(int count) {
    // A negative count must be raised to 0 first; converted to the unsigned size it would become
    // huge and the constructor would throw. So 3 gives "***" and -3 gives the empty text.
    return std::string(std::max(count, 0), '*');
}

std::string ChatUtil::replace(std::string_view text, std::string_view search,
                              std::string_view replacement) {
    // An empty search text is found at every position without moving `from` forward, so the loop
    // below would never end.
    if (search.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    // Replacing "aa" by "b" in "aaa" finds a match at 0, moves `from` to 2, finds no more and
    // appends the remaining "a", giving "ba". Inserted text is not searched again, so a
    // replacement may contain the search text.
    for (size_t found = text.find(search); found != std::string_view::npos;
         found = text.find(search, from)) {
        result.append(text.substr(from, found - from)).append(replacement);
        from = found + search.size();
    }
    // When the last match ends the text, `from` equals the size; `substr` accepts that and gives
    // an empty view.
    result.append(text.substr(from));
    return result;
}

std::string ChatUtil::getChatStrToHtml(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // One pass gives the same result as the five replacements in their order, "&" first.
    for (char c : text) {
        // Output is not read again, so the "&" of a new entity stays as it is. An "&" already in
        // the input is escaped whatever follows it: "&lt;" becomes "&amp;lt;", so calling this
        // twice escapes twice.
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            case '\'':
                result += "&apos;";
                break;
            default:
                result += c;
        }
    }
    return result;
}

std::string ChatUtil::ltrim(std::string_view text) {
    auto first = std::find_if_not(text.begin(), text.end(), isWhiteSpace);
    return std::string(first, text.end());
}

std::string ChatUtil::rtrim(std::string_view text) {
    // The search runs backwards, and `base()` of the reverse iterator points just past the last
    // character kept. With nothing but white space it equals `begin()`, giving the empty text.
    auto last = std::find_if_not(text.rbegin(), text.rend(), isWhiteSpace);
    return std::string(text.begin(), last.base());
}

std::string ChatUtil::trim(std::string_view text) {
    return std::string(trimView(text));
}

// The result points into the caller's characters, so it must not outlive them. The empty tests
// guard `front()` and `back()` and end both loops on a text of white space only.
std::string_view ChatUtil::trimView(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Returns the text unchanged; the address has no effect.
std::string ChatUtil::getIconStr(std::string_view text, std::string_view /*address*/) {
    return std::string(text);
}

std::string ChatUtil::chatToNoEnterAndChangeKey(std::string_view text) {
    // The order matters: a backslash, a carriage return and an "n" become an adjacent backslash
    // and "n" after the first step, and the last step then removes the pair.
    return chatToNoNKey(chatToNoEnterKey(chatToNoChangeKey(text)));
}

std::string ChatUtil::chatToNoChangeKey(std::string_view text) {
    return replace(text, "\r", "");
}

std::string ChatUtil::chatToNoEnterKey(std::string_view text) {
    return replace(text, "\n", "");
}

std::string ChatUtil::chatToNoNKey(std::string_view text) {
    // The search text is two characters, a backslash and the letter "n", not a line feed.
    return replace(text, "\\n", "");
}

// Words match anywhere, also inside longer ones: "hi" is found in "this". An empty list gives
// false.
bool ChatUtil::containsAnyWord(std::string_view text, const std::vector<std::string_view>& words) {
    // Every Latin word is in lower case and no other word holds a Latin letter, so looking for
    // all of them in the lower-cased text compares each as it should be.
    std::string lower(text);
    // The lambda takes `unsigned char` because `std::tolower` is undefined for negative values,
    // which bytes of Chinese text can be where `char` is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(
        words, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

bool ChatUtil::checkKiss(std::string_view text) {
    return containsAnyWord(text, {"kiss", "吻", "色色", "亲一下", "亲亲", "亲你"});
}

bool ChatUtil::checkKu(std::string_view text) {
    // "5555" needs four fives in a row; "555" does not match.
    return containsAnyWord(
        text, {"cry", "失望", "悲哀", "呜呜", "哭", "5555", "对不起", "sorry", "伤心", "难过"});
}

bool ChatUtil::checkLove(std::string_view text) {
    return containsAnyWord(text, {"love", "爱", "喜欢"});
}

bool ChatUtil::checkXiao(std::string_view text) {
    // Repeated characters count: a single "呵" matches, but "哈" must come twice.
    return containsAnyWord(text, {"laugh", "血逗", "高兴", "爽", "乐死我了", "笑", "哈哈", "呵",
                                  "嘻嘻", "hoho", "嘎嘎", "嘿嘿"});
}

bool ChatUtil::checkDaZhaoHu(std::string_view text) {
    return containsAnyWord(
        text, {"hello", "你们好", "大家好", "你好", "您好", "hi", "早呀", "来了", "欢迎"});
}

bool ChatUtil::checkFahuo(std::string_view text) {
    return containsAnyWord(
        text, {"怒", "上网不花钱呀", "花都谢", "快点吧", "生气", "惹我", "气死我", "气人", "拼了",
               "火大", "发火", "发脾气", "气愤", "郁闷", "憋屈"});
}

bool ChatUtil::checkHaixiu(std::string_view text) {
    return containsAnyWord(text, {"害羞", "不好意思", "你真坏", "啊哦", "别看我", "惭愧", "漂亮",
                                  "真美", "我真厉害", "shy"});
}

bool ChatUtil::checkJingya(std::string_view text) {
    return containsAnyWord(text, {"惊讶", "哎呀", "妈呀", "唉呦", "啊啊啊", "天呀", "哇", "吓唬",
                                  "吃惊", "不可能", "怎么会呢", "surprise"});
}

bool ChatUtil::checkTiaopi(std::string_view text) {
    return containsAnyWord(text, {"你不行", "逗你", "哼", "怕你呀", "小样", "瞧你", "mischievous",
                                  "淘气", "捣乱", "怎么地"});
}

bool ChatUtil::checkYun(std::string_view text) {
    return containsAnyWord(text,
                           {"晕", "你会玩吗", "玩了", "倒", "昏迷", "好多星星", "站不住", "迷糊"});
}

}  // namespace zado::util
