#include "zado/socketdata/ParsedMessage.h"

#include "zado/util/NumberText.h"

namespace zado::socketdata {
namespace {

const std::string kAbsent;

}  // namespace

const std::string& ParsedMessage::kind() const {
    return items_.empty() ? kAbsent : items_.front();
}

const std::string& ParsedMessage::field(std::size_t position) const {
    return position >= 1 && position < items_.size() ? items_[position] : kAbsent;
}

std::int32_t ParsedMessage::wholeNumber(std::size_t position) const {
    return util::NumberText::leadingInt(field(position));
}

double ParsedMessage::number(std::size_t position) const {
    return util::NumberText::toReal(field(position));
}

}  // namespace zado::socketdata
