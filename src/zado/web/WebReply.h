#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlNode.h"

namespace zado::web {

// A reply of the web service, parsed: white-space-only text is dropped, all other text is read
// exactly, entities and CDATA resolved. A body that is empty or gives no root is unreadable,
// and every query on it gives an empty answer.
class WebReply {
public:
    using OnBreak = platform::XmlDocument::OnBreak;

    // A body that breaks off part-way is unreadable, unless the reader asks to keep what was
    // read before the break.
    explicit WebReply(std::string text, OnBreak onBreak = OnBreak::KeepNothing);
    WebReply(const WebReply&) = delete;
    WebReply& operator=(const WebReply&) = delete;

    bool isReadable() const { return static_cast<bool>(root_); }
    // False for a body that broke off part-way, also when what was read before is kept.
    bool isWhole() const { return static_cast<bool>(document_); }
    platform::XmlNode root() const { return root_; }
    std::string_view rootName() const { return root_.name(); }
    // Absent when the root has no such attribute; absent compares unequal to every text.
    std::optional<std::string> attribute(std::string_view name) const;

    // The text of the element's first child (text or CDATA), or "" when it has none. Only the
    // first child counts.
    static std::string getNodeValue(const platform::XmlNode& element);
    // Calls store(name, value) for every element child of a row, in document order, with
    // getNodeValue of that child.
    template <typename Store>
    static void forEachField(const platform::XmlNode& row, Store&& store) {
        for (const platform::XmlNode& field : row.children()) {
            if (field.isElement()) {
                store(field.name(), getNodeValue(field));
            }
        }
    }

private:
    platform::XmlDocument document_;
    platform::XmlNode root_;
};

}  // namespace zado::web
