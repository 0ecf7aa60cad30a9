#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "zado/socketdata/FieldName.h"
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
    // Where the field of that name stands in a message of the kind, counted from 1; none when
    // the kind has no such field. Inline: handlers read their fields by name.
    std::optional<std::size_t> position(const FieldName& field) const {
        if (numberedCount_ > 0) {
            const std::size_t index = field.index();
            return index < numberedCount_ ? std::optional<std::size_t>(index + 1) : std::nullopt;
        }
        return namedPosition(field.text());
    }
    bool hasChatLikeFields() const { return !chatLikeInVoice_.empty() || !chatLikeInText_.empty(); }

private:
    static std::vector<std::string_view> splitNames(std::string_view names);
    bool isNumberedField(std::string_view element) const {
        return FieldName::numberedIndex(element) < numberedCount_;
    }
    bool wantsName(std::string_view element) const;
    std::optional<std::size_t> namedPosition(std::string_view name) const;

    // Kinds that name their fields c0, c1, ...: how many they want; 0 for named fields.
    std::size_t numberedCount_ = 0;
    std::vector<std::string_view> names_;
    std::vector<std::string_view> chatLikeInVoice_;
    std::vector<std::string_view> chatLikeInText_;
};

}  // namespace zado::socketdata
