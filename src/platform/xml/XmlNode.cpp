/*
 * Shows pugixml's tree as a uniform list of child nodes. With embedded text parsing an element can
 * carry its first text as its own value, and a view with leadingText_ set stands for that text.
 * firstChild() hands out such a view first and nextSibling() steps from it to the element's stored
 * children, so child() and the header's iterator need no special case. value() and
 * firstDescendant() read pugixml's nodes directly.
 */
#include "platform/xml/XmlNode.h"

namespace platform {

XmlNode XmlNode::leadingTextOf(pugi::xml_node element) {
    XmlNode text(element);
    text.leadingText_ = true;
    return text;
}

bool XmlNode::holdsLeadingText() const {
    // A view that already stands for the text answers false, so the text is not found twice. The
    // type test excludes text nodes, whose value is their own.
    return !leadingText_ && *node_.value() != '\0' && node_.type() == pugi::node_element;
}

bool XmlNode::isText() const {
    if (leadingText_) {
        return true;
    }
    const pugi::xml_node_type type = node_.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

std::string_view XmlNode::text() const {
    return isText() ? node_.value() : std::string_view{};
}

XmlNode XmlNode::firstChild() const {
    if (leadingText_) {
        return {};
    }
    return holdsLeadingText() ? leadingTextOf(node_) : XmlNode(node_.first_child());
}

XmlNode XmlNode::nextSibling() const {
    // When element a holds text x and then element b, firstChild() of a is the view of x, and the
    // sibling of that view is a's first stored node, b.
    return leadingText_ ? XmlNode(node_.first_child()) : XmlNode(node_.next_sibling());
}

std::string_view XmlNode::value() const {
    if (leadingText_) {
        return {};
    }
    if (node_.type() == pugi::node_element) {
        return valueOfElement(node_);
    }
    // A text's own value is no child's; other nodes may still have a text as first child.
    return *node_.value() != '\0' ? std::string_view{} : XmlNode(node_.first_child()).text();
}

std::string_view XmlNode::valueOfElement(pugi::xml_node element) {
    // The usual field, <name>value</name>, answers from the element itself.
    const char* own = element.value();
    if (*own != '\0') {
        return own;
    }
    return XmlNode(element.first_child()).text();
}

std::optional<std::string_view> XmlNode::findAttribute(std::string_view name) const {
    if (leadingText_) {
        return std::nullopt;
    }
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
    if (leadingText_) {
        return {};
    }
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
        // Climbs until a node has a next sibling. Reaching node_ means its subtree is used up;
        // without that test the walk would run on into the siblings of node_.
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
