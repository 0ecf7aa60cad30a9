#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "zado/web/WebReply.h"

namespace zado::ui::lobby {

// A reply of the personal record's two requests. Its fields are the elements inside the root's
// children, each with its first text, in document order, so a later field of a name replaces
// an earlier one; unlike the shell's row walk an empty element is a field too, with the value
// "". A root other than "root" carries no fields. A body that is empty, breaks off or gives no
// root is unreadable.
class TongJiReply {
public:
    explicit TongJiReply(std::string text);

    bool isReadable() const { return reply_.isReadable(); }
    void forEachField(
        const std::function<void(std::string_view name, std::string_view value)>& visit) const;

private:
    web::WebReply reply_;
};

}  // namespace zado::ui::lobby
