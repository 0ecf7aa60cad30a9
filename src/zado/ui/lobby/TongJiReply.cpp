/*
 * Passes a reply's fields on to a visitor, which is not called at all unless the root is named
 * "root".
 */
#include "zado/ui/lobby/TongJiReply.h"

#include <utility>

namespace zado::ui::lobby {

TongJiReply::TongJiReply(std::string text) : reply_(std::move(text)) {}

void TongJiReply::forEachField(
    const std::function<void(std::string_view name, std::string_view value)>& visit) const {
    if (reply_.rootName() == "root") {
        reply_.root().forEachGrandchildElement(visit);
    }
}

}  // namespace zado::ui::lobby
