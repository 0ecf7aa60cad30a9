/*
 * Searches a name for each entry of a fixed list and stops at the first one found.
 */
#include "zado/util/RenameWords.h"

#include <algorithm>

namespace zado::util {

// The size must match the entries: a missing one leaves an empty view, which find locates in every
// name.
const std::array<std::string_view, 45> RenameWords::kWords = {
    "fuck", "sb2",        "操你", "傻逼", "他妈的", "混蛋",   "贱人",   "王八蛋", "滚蛋",
    "婊子", "你妈",       "你爸", "祖宗", "十八代", "奶奶的", "老子",   "死全家", "去死",
    "找死", "尸体",       "屎",   "粪",   "尿",     "屁眼",   "做爱",   "强奸",   "妓女",
    "鸡巴", "阴道",       "杀人", "砍死", "炸弹",   "枪杀",   "畜生",   "狗日",   "法轮功",
    "自焚", "打倒共产党", "反共", "台独", "藏独",   "习近平", "毛泽东", "江泽民", "胡锦涛"};

bool RenameWords::containsBannedWord(std::string_view name) {
    return std::any_of(kWords.begin(), kWords.end(), [name](std::string_view word) {
        return name.find(word) != std::string_view::npos;
    });
}

}  // namespace zado::util
