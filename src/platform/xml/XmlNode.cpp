#include "platform/xml/XmlNode.h"

namespace platform {

std::optional<std::string_view> XmlNode::findAttribute(std::string_view name) const {
    for (pugi::xml_attribute attr = node_.first_attribute(); attr; attr = attr.next_attribute()) {
        if (name == attr.name()) {
            return std::string_view(attr.value());
        }
    }
    return std::nullopt;
}

XmlNode XmlNode::child(std::string_view name) const {
    for (XmlNode node : children()) {
        if (node.isElement() && node.name() == name) {
            return node;
        }
    }
    return {};
}

XmlNode XmlNode::firstDescendant(std::string_view name) const {
    // Iterative walk: a hostile reply nested thousands deep must not exhaust the stack.
    pugi::xml_node current = node_.first_child();
    while (current) {
        if (current.type() == pugi::node_element && name == current.name()) {
            return XmlNode(current);
        }
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current && !current.next_sibling()) {
            current = current.parent();
            if (current == node_) {
                return {};
            }
        }
        if (current) {
            current = current.next_sibling();
        }
    }
    return {};
}

}  // namespace platform
