#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "zado/util/TableVariant.h"

namespace zado::socketdata {

// Which field elements one incoming kind wants and which of them are chat-like, that is, pass
// through the chat treatment before any handler sees them. Chat-like fields may differ between
// the voice and the text variant.
class MessageKind {
public:
    // `fields` is either a numbered range "c0-c39" or element names separated by blanks; the
    // chat-like fields are names separated by blanks.
    MessageKind(std::string_view fields, std::string_view chatLikeInVoice,
                std::string_view chatLikeInText);

    // Inline: it runs for every field of every message.
    bool wants(std::string_view element) const {
        return numberedCount_ > 0 ? isNumberedField(element) : wantsName(element);
    }
    // How many fields a complete message of the kind has.
    std::size_t fieldCount() const { return numberedCount_ > 0 ? numberedCount_ : names_.size(); }
    bool isChatLike(std::string_view element, util::TableVariant::Catalogue catalogue) const;
    bool hasChatLikeFields() const { return !chatLikeInVoice_.empty() || !chatLikeInText_.empty(); }

private:
    static std::vector<std::string_view> splitNames(std::string_view names);
    bool isNumberedField(std::string_view element) const {
        // Exactly "c" and a decimal index without leading zeros: "c05" is no field.
        if (element.size() < 2 || element.size() > 4 || element.front() != 'c' ||
            (element[1] == '0' && element.size() > 2)) {
            return false;
        }
        std::size_t index = 0;
        for (const char digit : element.substr(1)) {
            if (digit < '0' || digit > '9') {
                return false;
            }
            index = index * 10 + static_cast<std::size_t>(digit - '0');
        }
        return index < numberedCount_;
    }
    bool wantsName(std::string_view element) const;

    // Kinds that name their fields c0, c1, ...: how many they want; 0 for named fields.
    std::size_t numberedCount_ = 0;
    std::vector<std::string_view> names_;
    std::vector<std::string_view> chatLikeInVoice_;
    std::vector<std::string_view> chatLikeInText_;
};

}  // namespace zado::socketdata
