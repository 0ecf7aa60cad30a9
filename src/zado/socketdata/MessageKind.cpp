/*
 * Reads the catalogue's description of a message kind once, at construction, so that later
 * questions about a field need no parsing. A kind is either numbered, with a count above 0 and no
 * names, or named, with a count of 0 and a list. The chat-like names are kept apart for the voice
 * and the text variant.
 */
#include "zado/socketdata/MessageKind.h"

#include <algorithm>
#include <charconv>

namespace zado::socketdata {
namespace {

constexpr std::string_view kRangeMark = "-c";

bool contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The lists hold views into the three arguments, so the texts must outlive the object; string
// literals do.
MessageKind::MessageKind(std::string_view fields, std::string_view chatLikeInVoice,
                         std::string_view chatLikeInText)
    : chatLikeInVoice_(splitNames(chatLikeInVoice)), chatLikeInText_(splitNames(chatLikeInText)) {
    const std::size_t range = fields.find(kRangeMark);
    if (fields.starts_with("c0") && range != std::string_view::npos) {
        // For "c0-c39" the text after the mark is "39", which gives 40 fields, c0 to c39.
        const std::string_view last = fields.substr(range + kRangeMark.size());
        std::size_t lastIndex = 0;
        std::from_chars(last.data(), last.data() + last.size(), lastIndex);
        numberedCount_ = lastIndex + 1;
    } else {
        names_ = splitNames(fields);
    }
}

std::vector<std::string_view> MessageKind::splitNames(std::string_view names) {
    std::vector<std::string_view> parts;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view part = names.substr(0, blank);
        // Blanks in a row make empty parts, which are left out so that `fieldCount` counts real
        // names only.
        if (!part.empty()) {
            parts.push_back(part);
        }
        names = blank == std::string_view::npos ? std::string_view{} : names.substr(blank + 1);
    }
    return parts;
}

bool MessageKind::wantsName(std::string_view element) const {
    return contains(names_, element);
}

bool MessageKind::isChatLike(std::string_view element,
                             util::TableVariant::Catalogue catalogue) const {
    return contains(
        catalogue == util::TableVariant::Catalogue::Voice ? chatLikeInVoice_ : chatLikeInText_,
        element);
}

}  // namespace zado::socketdata
