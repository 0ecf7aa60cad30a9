#include "zado/socketdata/ParsedMessage.h"

#include <stdexcept>
#include <string>

#include "zado/socketdata/MessageKind.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/NumberText.h"

namespace zado::socketdata {

ParsedMessage::ParsedMessage(std::string_view kind, std::size_t expectedFields,
                             std::size_t expectedBytes, const MessageKind* catalogued)
    : catalogued_(catalogued) {
    texts_.reserve(kind.size() + expectedBytes);
    ends_.reserve(expectedFields + 1);
    append(kind);
}

ParsedMessage::ParsedMessage(const std::vector<std::string>& items) {
    for (const std::string& text : items) {
        append(text);
    }
}

void ParsedMessage::appendTreated(std::string_view shown, std::string_view asSent) {
    append(shown);
    if (shown != asSent) {
        asSent_.emplace_back(fieldCount(), asSent);
    }
}

std::string_view ParsedMessage::rawField(std::size_t position) const {
    for (const auto& [at, text] : asSent_) {
        if (at == position) {
            return text;
        }
    }
    return field(position);
}

std::size_t ParsedMessage::positionOf(const FieldName& name) const {
    const std::optional<std::size_t> position = catalogued_ != nullptr
                                                    ? catalogued_->position(name)
                                                    : XmlDataHelper::fieldPosition(kind(), name);
    if (!position) {
        throw std::logic_error(std::string(kind()) + " has no field " + std::string(name.text()));
    }
    return *position;
}

std::string_view ParsedMessage::item(std::size_t index) const {
    if (index >= ends_.size()) {
        return {};
    }
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(texts_).substr(begin, ends_[index] - begin);
}

std::int32_t ParsedMessage::wholeNumber(std::size_t position) const {
    return util::NumberText::leadingInt(field(position));
}

double ParsedMessage::number(std::size_t position) const {
    return util::NumberText::toReal(field(position));
}

std::vector<std::string> ParsedMessage::items() const {
    std::vector<std::string> all;
    all.reserve(ends_.size());
    for (std::size_t index = 0; index < ends_.size(); ++index) {
        all.emplace_back(item(index));
    }
    return all;
}

}  // namespace zado::socketdata
