/*
 * Parses a reply's text once and reads attributes from its root element; a text that yields no
 * document leaves an empty root node.
 */
#include "zado/main/WebReply.h"

#include <utility>

namespace zado::main {

WebReply::WebReply(std::string text)
    : document_(platform::XmlDocument::parseOwned(std::move(text))),
      root_(document_ ? document_.documentElement() : platform::XmlNode()) {}

// Copies the value out, and keeps an absent attribute apart from an empty one.
std::optional<std::string> WebReply::attribute(std::string_view name) const {
    if (const auto found = root_.findAttribute(name)) {
        return std::string(*found);
    }
    return std::nullopt;
}

std::string WebReply::getNodeValue(const platform::XmlNode& element) {
    return std::string(element.value());
}

}  // namespace zado::main
