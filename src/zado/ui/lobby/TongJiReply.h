#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/xml/XmlDocument.h"

namespace zado::ui::lobby {

// A reply of the personal record's two requests. Its fields are the elements inside the root's
// children, each with its first text ("" for an empty element), in document order, so a later
// field of a name replaces an earlier one; a root other than "root" carries no fields. A body
// that is empty, breaks off or gives no root is unreadable.
class TongJiReply {
public:
    explicit TongJiReply(std::string text);

    bool isReadable() const { return static_cast<bool>(root_); }
    void forEachField(
        const std::function<void(std::string_view name, std::string_view value)>& visit) const;

private:
    platform::XmlDocument document_;
    platform::XmlNode root_;
};

}  // namespace zado::ui::lobby
