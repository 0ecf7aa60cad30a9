#include "zado/ui/lobby/TongJiReply.h"

#include <utility>

namespace zado::ui::lobby {

TongJiReply::TongJiReply(std::string text)
    : document_(platform::XmlDocument::parseOwned(std::move(text))),
      root_(document_ ? document_.documentElement() : platform::XmlNode()) {}

void TongJiReply::forEachField(
    const std::function<void(std::string_view name, std::string_view value)>& visit) const {
    if (root_.name() == "root") {
        root_.forEachGrandchildElement(visit);
    }
}

}  // namespace zado::ui::lobby
