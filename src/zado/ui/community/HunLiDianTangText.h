#pragma once

#include "zado/ui/community/ForumTextUI.h"

namespace zado::ui::community {

// The wedding hall's text views, each named after its view.
struct HunLiDianTangText {
    static const ForumTextUI::Format kPageCount;
    static const ForumTextUI::Format kUserName;
    static const ForumTextUI::Format kZFCount;
    static const ForumTextUI::Format kDate;
    static const ForumTextUI::Format kQingLvName;
    static const ForumTextUI::Format kZhuFuInput;
    static const ForumTextUI::Format kUseJinDou;

    static constexpr const char* kZhuFuHead = "祝福:";
    static constexpr const char* kJinDouTail = "金豆";
};

}  // namespace zado::ui::community
