#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zado::socketdata {

// Which emotes a player may send and what is shown instead. Emote names also name the downloaded
// animations, so a name from the server is played only when it is one of these.
class EmoteRules {
public:
    static constexpr std::string_view NOT_SEATED = "您必须坐下后，才能使用表情。";
    static constexpr std::string_view MAGIC_LACKS_BEANS = "您的金豆不足2，不能发送魔法表情。";
    static constexpr double MAGIC_COST = 2;

    enum class Decision {
        SendPlain,    // `ClientBiaoQing`
        SendMagic,    // `ClientMoFaBiaoQing`
        NotSeated,    // prompt NOT_SEATED
        LacksBeans,   // prompt MAGIC_LACKS_BEANS
        GradeTooLow,  // nothing happens
        Unknown,      // no such emote: nothing happens
    };

    static bool isKnown(std::string_view name);
    static bool isMagic(std::string_view name);
    // The grade that a free emote's player must be above; nothing for a paid or unknown one.
    static std::optional<std::int32_t> gradeAbove(std::string_view name);
    static Decision decide(std::string_view name, bool seated, std::int32_t grade,
                           double goldBeans);
};

}  // namespace zado::socketdata
