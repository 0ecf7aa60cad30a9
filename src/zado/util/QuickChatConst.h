/*
 * Holds a fixed compile-time table of phrases as views of string literals, so reading it allocates
 * nothing and the views stay valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>

namespace zado::util {

// The table's built-in chat phrases, in the order the picker shows them.
class QuickChatConst {
public:
    // A phrase's index is its place in this order, from 0 for "我是民,可以排水" to 19 for the last one,
    // so inserting or moving an entry shifts the index of those after it. The size is written out:
    // a twenty-first phrase does not compile until it is raised, while a removed one leaves an
    // empty view at the end. The ASCII commas belong to the phrases, so the table cannot be joined
    // and split on ",".
    static constexpr std::array<std::string_view, 20> QUICK_CHAT_TEXT{"我是民,可以排水",
                                                                      "有查验走查验",
                                                                      "没查验侦探给辩论",
                                                                      "不特的话可排水",
                                                                      "医生扎我",
                                                                      "侦探出局,准备留言",
                                                                      "我是侦探,准备给查验",
                                                                      "我是侦探,准备给辩论",
                                                                      "给2个辩论,有特说",
                                                                      "我才是侦探,没查验",
                                                                      "我才是侦探,今天出他",
                                                                      "我是卧底,准备攻击信息",
                                                                      "我是特,不能排水",
                                                                      "查验我的都不是好人",
                                                                      "我立特,不辩论",
                                                                      "有认民,就先排水",
                                                                      "我是狙击,昨晚有狙人",
                                                                      "我是医生,昨晚清针",
                                                                      "我是医生,昨晚扎倒人",
                                                                      "狙击手攻击谁了？"};
};

}  // namespace zado::util
