/*
 * Builds team chat labels and cuts such values apart again, each cut falling on the first
 * separator found. The cutting half returns views into its argument, so the caller must keep that
 * text alive.
 */
#include "zado/socketdata/TeamChatLabel.h"

namespace zado::socketdata {

std::string TeamChatLabel::voice(int seat) {
    return std::to_string(seat + 1) + "号";
}

std::string TeamChatLabel::textSeated(int seat, std::string_view name) {
    return "(" + voice(seat) + ")" + std::string(name);
}

std::string TeamChatLabel::textSpectator(std::string_view name) {
    return "(旁观)" + std::string(name);
}

std::string TeamChatLabel::compose(std::string_view label, std::string_view typed) {
    return std::string(label) + ":" + std::string(typed);
}

TeamChatLabel::Parts TeamChatLabel::split(std::string_view value) {
    // "3号:a:b" gives "3号" and "a:b", so colons the player typed stay in the text.
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) {
        return {{}, value};
    }
    return {value.substr(0, colon), value.substr(colon + 1)};
}

TeamChatLabel::LabelParts TeamChatLabel::splitLabel(std::string_view label) {
    const std::size_t close = label.find(')');
    if (close == std::string_view::npos) {
        return {};
    }
    // The ")" stays with the seat: "(3号)Ann" gives "(3号)" and "Ann".
    return {label.substr(0, close + 1), label.substr(close + 1)};
}

}  // namespace zado::socketdata
