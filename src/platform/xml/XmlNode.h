#pragma once

#include <pugixml.hpp>

#include <iterator>
#include <optional>
#include <string_view>

namespace platform {

// A read-only view of one node of a parsed XmlDocument; valid while the document lives. A
// default-constructed or missing node is empty: every query on it gives an empty answer, so
// lookups can be chained without checks.
//
// The document keeps an element's leading text inside the element (far fewer nodes to build and
// walk for the usual <name>value</name>); this view shows that text as the element's first child
// node all the same.
class XmlNode {
public:
    class Iterator;
    class Children;

    XmlNode() = default;
    explicit XmlNode(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return static_cast<bool>(node_); }
    bool isElement() const { return !leadingText_ && node_.type() == pugi::node_element; }
    // True for a text or a CDATA section.
    bool isText() const;

    // The element's name; empty for any other node. (Documents are parsed without comments,
    // processing instructions and declarations, and the other nodes have no name in pugixml.)
    std::string_view name() const { return leadingText_ ? std::string_view{} : node_.name(); }
    // The text of a text or CDATA node itself, entities resolved; empty for any other node.
    std::string_view text() const;
    // The attribute's value, entities resolved; empty when the element has no such attribute.
    std::string_view attribute(std::string_view name) const {
        return findAttribute(name).value_or("");
    }
    // The attribute's value, or nothing when the element has no such attribute, for readers
    // that tell an absent attribute from an empty one.
    std::optional<std::string_view> findAttribute(std::string_view name) const;

    bool hasChildren() const { return static_cast<bool>(firstChild()); }
    XmlNode firstChild() const;
    XmlNode nextSibling() const;
    Children children() const;

    // The first child element of that name.
    XmlNode child(std::string_view name) const;
    // The first element of that name below this node, depth first in document order.
    XmlNode firstDescendant(std::string_view name) const;

    // A field's value: the text of the first child when that child is a text or a CDATA
    // section; empty when there is no child or the first child is an element. Only the first
    // piece counts, so "a<![CDATA[b]]>" gives "a".
    std::string_view value() const;

    // Calls visit(name, value) for every element among the children of this node's children, in
    // document order, with value() of that element. One walk over the document's own nodes,
    // without a view per node: the game protocol reads every message this way.
    template <typename Visit>
    void forEachGrandchildElement(Visit&& visit) const;

    bool operator==(const XmlNode& other) const {
        return leadingText_ == other.leadingText_ && node_ == other.node_;
    }

private:
    // The leading text kept inside `element`.
    static XmlNode leadingTextOf(pugi::xml_node element);
    static std::string_view valueOfElement(pugi::xml_node element);
    bool holdsLeadingText() const;

    pugi::xml_node node_;
    // True when this view stands for the leading text of the element node_.
    bool leadingText_ = false;
};

class XmlNode::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = XmlNode;
    using difference_type = std::ptrdiff_t;
    using pointer = const XmlNode*;
    using reference = const XmlNode&;

    Iterator() = default;
    explicit Iterator(XmlNode node) : node_(node) {}
    reference operator*() const { return node_; }
    pointer operator->() const { return &node_; }
    Iterator& operator++() {
        node_ = node_.nextSibling();
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }

private:
    XmlNode node_;
};

// The child nodes of one node in document order, for range-for loops.
class XmlNode::Children {
public:
    explicit Children(XmlNode first) : first_(first) {}
    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(); }

private:
    XmlNode first_;
};

inline XmlNode::Children XmlNode::children() const {
    return Children(firstChild());
}

template <typename Visit>
void XmlNode::forEachGrandchildElement(Visit&& visit) const {
    if (leadingText_) {
        return;
    }
    // A leading text is no element and has no children, so skipping it changes nothing here.
    for (pugi::xml_node child = node_.first_child(); child; child = child.next_sibling()) {
        for (pugi::xml_node grandchild = child.first_child(); grandchild;
             grandchild = grandchild.next_sibling()) {
            // Only elements have names in these documents.
            const char* name = grandchild.name();
            if (*name != '\0') {
                visit(std::string_view(name), valueOfElement(grandchild));
            }
        }
    }
}

}  // namespace platform
