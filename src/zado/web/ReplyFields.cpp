/*
 * Holds a fixed set of names, each with a value or unset: the constructor makes the keys and
 * store() only fills them, so a reply cannot add a name.
 */
#include "zado/web/ReplyFields.h"

#include <utility>

namespace zado::web {

ReplyFields::ReplyFields(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        values_.emplace(name, std::nullopt);
    }
}

void ReplyFields::store(std::string_view name, std::string value) {
    if (auto found = values_.find(name); found != values_.end()) {
        found->second = std::move(value);
    }
}

std::optional<std::string> ReplyFields::get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : found->second;
}

std::string ReplyFields::valueOr(std::string_view name, std::string_view fallback) const {
    // A stored "" counts as a value, so the fallback does not replace it.
    return get(name).value_or(std::string(fallback));
}

}  // namespace zado::web
