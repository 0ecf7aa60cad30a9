/*
 * Parses a reply once and answers from the resulting tree. document_ is declared before root_, so
 * it is built first and root_ can be taken from it.
 */
#include "zado/web/WebReply.h"

#include <utility>

namespace zado::web {

WebReply::WebReply(std::string text, OnBreak onBreak)
    : document_(platform::XmlDocument::parseOwned(std::move(text), onBreak)),
      root_(document_.documentElement()) {}

std::optional<std::string> WebReply::attribute(std::string_view name) const {
    if (const auto found = root_.findAttribute(name)) {
        // The value is copied, so the result may outlive the reply.
        return std::string(*found);
    }
    return std::nullopt;
}

std::string WebReply::getNodeValue(const platform::XmlNode& element) {
    return std::string(element.value());
}

}  // namespace zado::web
